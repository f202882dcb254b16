#include <gtest/gtest.h>

#include "ads/Brax_Prromo.h"

#include <cstdlib>

#include "arena/xpAnimal.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "shell/WindowSystem.h"
#include "support/Png.h"
#include "support/TestWindow.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {
// Level 1 won at once (its objectives met as the destructions would), `after` seconds of
// the win played headless, then one frame drawn by the real renderer into `px` (rows from
// the top). False, with the reason in `skip`, where no OpenGL 3.3 window can be opened.
class WonLevelDrawn : public ::testing::Test {
 protected:
  bool WinAndDraw(float after, std::string& skip) {
    test::StartPlayScene(app, {"--scene", "play", "--level", "1", "--ads", "offline"});
    app.seconds(7);
    LevelObjChecker* c = LevelObjChecker::Instance;
    GameManager::CarsDestroyed = c->_carsToDestroy;
    GameManager::BuildingsDestroyed = c->_buildingsToDestroy;
    c->UpdateObjectives();
    app.seconds(after);
    // The promotion a won first level shows over the result is not what is looked at here.
    if (Brax_Prromo::_instance) Brax_Prromo::_instance->HideAd();
    auto ws = test::MakeTestWindow(1280, 720, skip);
    if (!ws) return false;
    WindowSystem* window = &app.AddSystem(std::move(ws));
    auto shot = app.dataFolder() / "shot.png";
    window->CaptureAt(shot, Time::state().unscaledTime);
    app.frames(3);
    EXPECT_TRUE(window->captureOk());
    EXPECT_TRUE(test::ReadPng(shot, w, h, px));
    EXPECT_EQ(w, Screen::width());
    return !px.empty();
  }
  bool Gold(int x, int y, int minRed, int minGreen) const {
    const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
    return p[0] > minRed && p[1] > minGreen && p[2] < 110;
  }
  TestApp app;
  int w = 0, h = 0;
  std::vector<uint8_t> px;
};

// The result panel: the first prize slot shows the coin picture, gold on the panel's blue.
TEST_F(WonLevelDrawn, TheResultPanelShowsTheCoinPictureInItsPrizeSlot) {
  std::string skip;
  if (!WinAndDraw(9.5f, skip)) GTEST_SKIP() << "no OpenGL 3.3 window here: " << skip;
  GameUiManager* ui = GameUiManager::Instance;
  ASSERT_TRUE(ui->LevelCompletePanel->activeSelf());
  Image* slot = ui->rewardPanelsprite[0].get();
  Vector2 centre = slot->GetComponent<RectTransform>()->screenCenter();
  // The coin's body, a little left of its centre (the middle carries the emblem).
  const float r0 = slot->GetComponent<RectTransform>()->rect().width * 0.3f;
  int gold = 0, samples = 0;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx, ++samples)
      gold += Gold(static_cast<int>(centre.x - r0 * 0.5f) + dx, h - 1 - static_cast<int>(centre.y) + dy, 180, 140);
  EXPECT_GT(gold, samples / 2) << "gold pixels of the coin at " << centre.x << "," << centre.y;
}

// The second after the win, over the win camera: the gold "LEVEL COMPLETE" line across the
// middle of the screen.
TEST_F(WonLevelDrawn, TheWinCameraShowsTheLevelCompleteBanner) {
  std::string skip;
  if (!WinAndDraw(1.0f, skip)) GTEST_SKIP() << "no OpenGL 3.3 window here: " << skip;
  int gold = 0;
  for (int y = h / 2 - static_cast<int>(h * 0.22f); y < h / 2; ++y)
    for (int x = w / 4; x < 3 * w / 4; ++x) gold += Gold(x, y, 220, 180);
  EXPECT_GT(gold, 2000) << "gold banner pixels";
}

}  // namespace
}  // namespace gs
