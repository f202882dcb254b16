#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/TestApp.h"
#include "shell/WindowSystem.h"

namespace gs::test {

// A hidden game window for GL tests, on the display when there is one, else on SDL's
// offscreen driver; null with `error` set when neither gives OpenGL 3.3.
inline std::unique_ptr<WindowSystem> MakeTestWindow(int width, int height, std::string& error) {
  WindowOptions o;
  o.hidden = true;
  o.width = width;
  o.height = height;
  o.vsync = false;
  auto ws = WindowSystem::Create(o, error);
  if (!ws && !std::getenv("DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ws = WindowSystem::Create(o, error);
    unsetenv("SDL_VIDEODRIVER");
  }
  return ws;
}

}  // namespace gs::test
