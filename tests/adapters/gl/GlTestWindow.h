#pragma once
#include <cstdlib>
#include <string>

#include "adapters/sdl/Window.h"

namespace gs::test {

// A hidden window with a GL context for rendering tests. Without a display it falls back
// to SDL's offscreen driver (EGL), so the tests run on a bare CI machine with Mesa.
inline bool OpenTestWindow(Window& window, std::string& error, bool es = false) {
  WindowOptions o;
  o.hidden = true;
  o.width = 160;
  o.height = 120;
  o.vsync = false;
  o.openGlEs = es;
  if (window.Open(o, error)) return true;
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if ((display && *display) || (driver && *driver)) return false;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  bool ok = window.Open(o, error);
  unsetenv("SDL_VIDEODRIVER");
  return ok;
}

}  // namespace gs::test
