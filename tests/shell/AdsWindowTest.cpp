/*
 * Runs two advertisements in a hidden window and reads the result back from screenshots: an
 * interstitial brought up by the pause button, then a rewarded one that pays coins and shows a
 * notice. Pausing sets the time scale to 0, so captures are timed on the unscaled clock. The steps
 * build on each other, as the rewarded part starts from the pause panel the first part leaves
 * open.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/AdsManager.h"
#include "ads/RewardedAdManager.h"
#include "adapters/ads/LocalAdNetwork.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "play/GameUiManager.h"
#include "progression/CurrencyManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"
#include "shell/WindowSystem.h"
#include "support/Png.h"
#include "support/TestWindow.h"

namespace gs {
namespace {

// The play scene drawn in a real (hidden) window: the pause button's interstitial covers it.
TEST(AdsWindowTest, ThePauseInterstitialIsDrawnOverThePlaySceneAndRunsWhileTimeIsFrozen) {
  TestApp app;
  InstallIoSystems(app);
  std::string error;
  WindowSystem* ws =
      test::StartInTestWindow(app, {"--scene", "play", "--level", "1", "--ads", "unpaced"}, 640, 360, error,
                              GS_FIXTURE_DIR "/content");
  if (!ws) GTEST_SKIP() << "no OpenGL 3.3 window here: " << error;
  WindowSystem& window = *ws;
  app.seconds(1);
  // The interstitial must already be held when the pause button is pressed; the second run above
  // gives it time to arrive.
  ASSERT_TRUE(AdsManager::instance && AdsManager::instance->interstitialHeld());
  GameUiManager::Instance->PauseButton();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  app.frames(2);
  ASSERT_TRUE(LocalAdNetwork::current()->fullScreenShowing());
  const auto shot = app.dataFolder() / "interstitial.png";
  // Asks for a picture half a second ahead on the unscaled clock, because scaled time stands still
  // here. The one second run next carries the window past that moment.
  window.CaptureAt(shot, Time::state().unscaledTime + 0.5);
  app.seconds(1);
  ASSERT_TRUE(window.captureOk()) << window.captureError();
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(test::ReadPng(shot, w, h, px));
  // Set GS_KEEP_SHOT to a file path to keep the picture for a look by eye; an older copy is
  // replaced.
  if (const char* keep = std::getenv("GS_KEEP_SHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
  // The backdrop of the shown creative ("MOONBREW COCOA", #5A189A) fills most of the frame.
  EXPECT_GT(test::ShareNear(px, 0x5A, 0x18, 0x9A, 12), 0.6);
  // With the second already run, the advertisement has been up for a little over 3.6 s when its
  // close button is pressed.
  app.seconds(2.6);
  LocalAdNetwork::current()->PressClose();
  app.frames(2);
  EXPECT_FALSE(LocalAdNetwork::current()->fullScreenShowing()) << "closed after its countdown, at time scale 0";
  EXPECT_TRUE(GameUiManager::Instance->PausePanel->activeSelf());

  // The pause panel's free coins: a rewarded advertisement watched to its end, then its notice.
  const int coins = CurrencyManager::instance->GetCoins();
  RewardedAdManager::instance->ShowRewardedAd(5);
  app.seconds(5.1);
  LocalAdNetwork::current()->PressClose();
  app.frames(2);
  // The gain is measured against the balance read just before, so the starting coins do not
  // matter.
  EXPECT_EQ(CurrencyManager::instance->GetCoins() - coins, 1000);
  const auto notice = app.dataFolder() / "notice.png";
  // The time asked for is now, so the next frames are enough to take the picture.
  window.CaptureAt(notice, Time::state().unscaledTime);
  app.frames(2);
  ASSERT_TRUE(window.captureOk()) << window.captureError();
  ASSERT_TRUE(test::ReadPng(notice, w, h, px));
  if (const char* keep = std::getenv("GS_KEEP_NOTICE")) std::filesystem::copy_file(notice, keep, std::filesystem::copy_options::overwrite_existing);
  EXPECT_GT(test::ShareNear(px, 0x38, 0xB0, 0x00, 12), 0.05) << "the success notice is drawn";
}

}  // namespace
}  // namespace gs
