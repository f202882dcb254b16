#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TestApp.h"
#include "engine/input/InputInjector.h"
#include "engine/loop/Time.h"
#include "progression/SpinManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"
#include "shell/WindowSystem.h"
#include "support/Png.h"
#include "support/TestWindow.h"

namespace gs {
namespace {

// The menu in a real (hidden) window: C saves the frame with the prize wheel open into the
// data folder's screenshots, numbered from 0, and the wheel's wedges are in it.
TEST(MenuExtrasWindowTest, TheCKeySavesTheFrameWithTheWheelDrawn) {
  TestApp app;
  IoSystems io = InstallIoSystems(app);
  std::string error;
  if (!test::StartInTestWindow(app, {"--scene", "menu", "--ads", "offline"}, 640, 360, error))
    GTEST_SKIP() << "no OpenGL 3.3 window here: " << error;
  app.frames(3);
  auto* spin = GameObject::FindObjectOfType<SpinManager>();
  ASSERT_TRUE(spin);
  spin->OpenSpinPanel();
  app.frames(2);
  InputInjector(io.input).TapKey(Key::C);
  app.frames(3);
  const auto shot = app.dataFolder() / "screenshots" / "screenshot_0.png";
  ASSERT_TRUE(std::filesystem::exists(shot)) << "the window wrote the requested screenshot";
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(test::ReadPng(shot, w, h, px));
  EXPECT_EQ(w, 640);
  EXPECT_GT(test::ShareNear(px, 0xE6, 0x39, 0x46, 14), 0.01) << "red wedges of the wheel";
  EXPECT_GT(test::ShareNear(px, 0x2A, 0x9D, 0x8F, 14), 0.01) << "green wedges and the free-spin button";
}

}  // namespace
}  // namespace gs
