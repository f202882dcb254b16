#include <gtest/gtest.h>

#include <cstdlib>

#include "arena/xpAnimal.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TestApp.h"
#include "platform/loop/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "shell/WindowSystem.h"
#include "support/Png.h"
#include "support/TestWindow.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

// The result panel of a won level drawn by the real renderer: the first prize slot shows
// the coin picture, gold on the panel's dark blue.
TEST(PrizeWindowTest, TheResultPanelShowsTheCoinPictureInItsPrizeSlot) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--level", "1"});
  app.seconds(7);
  LevelObjChecker* c = LevelObjChecker::Instance;
  GameManager::CarsDestroyed = c->_carsToDestroy;
  GameManager::BuildingsDestroyed = c->_buildingsToDestroy;
  c->UpdateObjectives();
  app.seconds(9.5);
  GameUiManager* ui = GameUiManager::Instance;
  ASSERT_TRUE(ui->LevelCompletePanel->activeSelf());

  std::string error;
  auto ws = test::MakeTestWindow(1280, 720, error);
  if (!ws) GTEST_SKIP() << "no OpenGL 3.3 window here: " << error;
  WindowSystem* window = &app.AddSystem(std::move(ws));
  auto shot = app.dataFolder() / "result.png";
  window->CaptureAt(shot, Time::state().unscaledTime);
  app.frames(3);
  ASSERT_TRUE(window->captureOk());

  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(test::ReadPng(shot, w, h, px));
  ASSERT_EQ(w, Screen::width());
  Image* slot = ui->rewardPanelsprite[0].get();
  Vector2 centre = slot->GetComponent<RectTransform>()->screenCenter();
  // The coin's body, a little left of its centre (the middle carries the emblem); rows of
  // the PNG run from the top.
  const float r0 = slot->GetComponent<RectTransform>()->rect().width * 0.3f;
  int gold = 0, samples = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      int x = static_cast<int>(centre.x - r0 * 0.5f) + dx, y = h - 1 - static_cast<int>(centre.y) + dy;
      const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      ++samples;
      if (p[0] > 180 && p[1] > 140 && p[2] < 110) ++gold;
    }
  EXPECT_GT(gold, samples / 2) << "gold pixels of the coin at " << centre.x << "," << centre.y;
}

// The second after a win, over the win camera: the gold "LEVEL COMPLETE" line across the
// middle of the screen.
TEST(PrizeWindowTest, TheWinCameraShowsTheLevelCompleteBanner) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--level", "1", "--ads", "offline"});
  app.seconds(7);
  LevelObjChecker* c = LevelObjChecker::Instance;
  GameManager::CarsDestroyed = c->_carsToDestroy;
  GameManager::BuildingsDestroyed = c->_buildingsToDestroy;
  c->UpdateObjectives();
  app.seconds(1);
  std::string error;
  auto ws = test::MakeTestWindow(1280, 720, error);
  if (!ws) GTEST_SKIP() << "no OpenGL 3.3 window here: " << error;
  WindowSystem* window = &app.AddSystem(std::move(ws));
  auto shot = app.dataFolder() / "banner.png";
  window->CaptureAt(shot, Time::state().unscaledTime);
  app.frames(3);
  ASSERT_TRUE(window->captureOk());
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(test::ReadPng(shot, w, h, px));
  // The banner's band: the middle third across, a little above the centre.
  int gold = 0;
  for (int y = h / 2 - static_cast<int>(h * 0.22f); y < h / 2; ++y)
    for (int x = w / 4; x < 3 * w / 4; ++x) {
      const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (p[0] > 220 && p[1] > 180 && p[2] < 110) ++gold;
    }
  EXPECT_GT(gold, 2000) << "gold banner pixels";
}

}  // namespace
}  // namespace gs
