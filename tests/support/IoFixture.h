#pragma once
#include <gtest/gtest.h>

#include "engine/io/IoSystems.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "engine/input/InputInjector.h"

namespace gs::test {

// A headless App with the input, camera, UI and audio systems installed as the game does,
// a 1280×720 screen and an injector.
class IoTest : public ::testing::Test {
 protected:
  IoTest() : app(), io(InstallIoSystems(app)), inject(io.input) { Screen::SetSize(1280, 720); }
  ~IoTest() override { Screen::SetSize(1280, 720); }

  void frame(int n = 1) { app.frames(n); }
  // A press one frame and its release the next.
  void ClickAt(Vector2 p) {
    inject.Click(p);
    frame(2);
  }

  TestApp app;
  IoSystems io;
  InputInjector inject;
};

}  // namespace gs::test
