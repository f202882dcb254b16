#pragma once
// The OpenGL entry points: through libepoxy on the desktop; in the browser, WebGL2 is
// OpenGL ES 3.0 and Emscripten binds its functions directly.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace gs::gl {

// Whether the current context is desktop OpenGL (else OpenGL ES), and its version as
// major * 10 + minor.
inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}
inline int GlVersion() {
#ifdef __EMSCRIPTEN__
  return 30;
#else
  return epoxy_gl_version();
#endif
}

}  // namespace gs::gl
