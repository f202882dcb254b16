# Writes the build's identity (src/engine/diag/BuildInfo.h) into OUTPUT; run by the build on
# every build, it rewrites the file only when something changed, so an unchanged commit
# compiles nothing. Packagers building outside git pass GS_GIT_COMMIT.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DNAME=... -DVERSION=... -DBUILD_TYPE=... [-DGS_GIT_COMMIT=...] -P BuildInfo.cmake
set(commit "${GS_GIT_COMMIT}")
if(commit STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(commit "")
    else()
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
                      OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT changes STREQUAL "")
        string(APPEND commit "-dirty")
      endif()
    endif()
  endif()
endif()
if(commit STREQUAL "")
  set(commit "unknown")
endif()
if(BUILD_TYPE STREQUAL "")
  set(BUILD_TYPE "unspecified")
endif()

set(text "// Written by cmake/BuildInfo.cmake at build time; do not edit.
#include \"engine/diag/BuildInfo.h\"

namespace gs {

std::string_view BuildInfo::Name() { return \"${NAME}\"; }
std::string_view BuildInfo::Version() { return \"${VERSION}\"; }
std::string_view BuildInfo::Commit() { return \"${commit}\"; }
std::string_view BuildInfo::BuildType() { return \"${BUILD_TYPE}\"; }

std::string BuildInfo::Line() {
  return std::string(Name()) + \" \" + std::string(Version()) + \" (commit \" + std::string(Commit()) + \", \" +
         std::string(BuildType()) + \" build)\";
}

}  // namespace gs
")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
