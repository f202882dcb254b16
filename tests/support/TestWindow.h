#pragma once
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "support/TestApp.h"
#include "engine/scene/SceneManager.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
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

// The game as its binary starts it for `args` (on `content`, or the game's own when null),
// drawing into a hidden w × h window. Null, with `error` set, when no window can be made (the
// caller skips); a game that does not set up fails the test and gives null too.
inline WindowSystem* StartInTestWindow(TestApp& app, std::vector<std::string> args, int w, int h,
                                       std::string& error, const char* content = nullptr) {
  auto ws = MakeTestWindow(w, h, error);
  if (!ws) return nullptr;
  WindowSystem* window = &app.AddSystem(std::move(ws));
  // The ads question is answered unless the test asks it (it covers the screen until then).
  if (std::find(args.begin(), args.end(), "--consent") == args.end()) args.insert(args.end(), {"--consent", "yes"});
  ParseResult r = ParseCommandLine(args);
  const int setUp = r.ok() ? SetUpGame(app, r.options, content ? content : "") : -1;
  if (setUp != 0) {
    ADD_FAILURE() << "the game did not set up: " << r.error;
    error = "the game did not set up";
    return nullptr;
  }
  SceneManager::LoadSceneNow(StartSceneFor(r.options));
  return window;
}

}  // namespace gs::test
