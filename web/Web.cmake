# The browser build: included by the top-level CMakeLists under Emscripten (scripts/web sets
# up the toolchain and the prefix holding SDL2, SDL2_mixer, Bullet, SQLite and Dear ImGui).

set(GS_PLATFORM_LIBS)
set(GS_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
# Content is packed into the preloaded file system at this path.
set(GS_CONTENT_DIR /content)

# libc++ 13 has the coroutine support only under <experimental/coroutine>.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

set(GS_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                 /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# gigastomp.html, .js, .wasm and .data: the page, its loader, the game, and content + fonts
# preloaded at the paths the desktop reads them from.
function(gs_web_executable target)
  set(page ${GS_WEB_DIR}/shell.html)
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    LINK_DEPENDS "${page};${GS_WEB_DIR}/link.rsp;${GS_WEB_DIR}/drawing-size.js;${content_files};${GS_WEB_FONTS}")
  # SHELL: keeps CMake from merging the repeated --preload-file options.
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content")
  foreach(font IN LISTS GS_WEB_FONTS)
    list(APPEND preload "SHELL:--preload-file ${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -lidbfs.js
    # The canvas's pixel density, capped for phones.
    "SHELL:--js-library ${GS_WEB_DIR}/drawing-size.js"
    # The $-names in a response file: shell and ninja escaping would eat the '$'.
    "@${GS_WEB_DIR}/link.rsp"
    "SHELL:--shell-file ${page}" -sMINIFY_HTML=0
    ${preload})
endfunction()
