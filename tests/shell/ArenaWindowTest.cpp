/*
 * Drives an arena match to its results screen by calling the handlers a player's buttons would
 * reach, then checks the drawn colours in a screenshot. Each step asserts that the expected box or
 * button is up before the next handler is called, so the order of calls and waits must be kept.
 * Without a usable window the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "arena/Manager.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "play/GameManager.h"
#include "play/TimeManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"
#include "shell/WindowSystem.h"
#include "support/Png.h"
#include "support/TestWindow.h"

namespace gs {
namespace {

// An arena match in a real (hidden) window, cut short: the time runs out, the offer is
// declined, and the results screen with its rewards strip is drawn.
TEST(ArenaWindowTest, TheResultsScreenAndRewardsStripAreDrawn) {
  TestApp app;
  InstallIoSystems(app);
  std::string error;
  WindowSystem* ws =
      test::StartInTestWindow(app, {"--scene", "play", "--mode", "arena"}, 640, 360, error, GS_FIXTURE_DIR "/content");
  if (!ws) GTEST_SKIP() << "no OpenGL 3.3 window here: " << error;
  WindowSystem& window = *ws;
  app.seconds(4.5);
  Manager* m = Manager::Instance;
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->_topScores->activeInHierarchy());
  // Leaves 0.2 s on the match clock instead of playing it out; the 1.5 s run next passes the end
  // and stops at the offer, where the time scale is 0.
  TimeManager::Instance->_totalTime = 0.2f;
  app.seconds(1.5);
  ASSERT_EQ(Time::timeScale(), 0.0f) << "the extra-time offer";
  GameManager::Instance->NoThanksReviveBtn();
  app.frames(1);
  ASSERT_TRUE(m->_timeUpBox->activeSelf());
  m->PlayerKilledContinue();
  // The first button gets five seconds to appear, and the second gets two more after the first is
  // pressed.
  app.seconds(5);
  ASSERT_TRUE(m->Btn1->activeSelf());
  m->ContinueBtn1();
  app.seconds(2);
  ASSERT_TRUE(m->Btn2->activeSelf());

  const auto shot = app.dataFolder() / "arena-results.png";
  window.CaptureAt(shot, Time::state().unscaledTime);
  app.frames(2);
  ASSERT_TRUE(window.captureOk()) << window.captureError();
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(test::ReadPng(shot, w, h, px));
  if (const char* keep = std::getenv("GS_KEEP_SHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
  // The limits are shares of the picture. At 640x360, or 230400 pixels, 0.03 is about 6900 pixels
  // and 0.002 about 460, since lettering covers far less than a button.
  EXPECT_GT(test::ShareNear(px, 0x9B, 0x5D, 0xE5, 14), 0.03) << "the double-reward button";
  EXPECT_GT(test::ShareNear(px, 0x2F, 0x6F, 0xE0, 14), 0.03) << "the menu button";
  EXPECT_GT(test::ShareNear(px, 0xFF, 0xD2, 0x3F, 14), 0.002) << "the gold title and reward";
}

}  // namespace
}  // namespace gs
