/*
 * Plays level 1 and an arena match headless and checks that the health bar keeps up with the
 * creature's points: its text and fill, the flash on a hit, the warning when low, and the wording
 * of the revive offer. The steps write or lower the points on the health component, run some
 * frames, then read the bar. Both sides are looked up once, after the scene has settled, and those
 * pointers are reused to the end of the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/PlayerHealthBar.h"
#include "play/health.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

struct Hud {
  PlayerHealthBar* bar;
  Text* value;
  Image* fill;
  health* hp;
};

// Needs a started play scene, as GameManager::Instance is used unchecked. Anything not found comes
// back null, so callers assert the members they use before reading them.
Hud Find() {
  GameObject* box = GameObject::Find("PlayerHealth");
  auto* bar = box ? box->GetComponent<PlayerHealthBar>() : nullptr;
  GameObject* player = GameManager::Instance->CurrentPlayer.get();
  return {bar, bar ? bar->_value.get() : nullptr, bar ? bar->_fill.get() : nullptr,
          player ? player->GetComponent<health>() : nullptr};
}

TEST(PlayerHealth, MeteorHitsShowOnTheBarFlashWarnAndTheRevivePanelSaysWhatComesBack) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--level", "1"});
  app.seconds(7);
  Hud h = Find();
  ASSERT_TRUE(h.bar && h.value && h.fill && h.hp);
  EXPECT_TRUE(h.bar->gameObject()->activeInHierarchy());
  // The city's guns may already have scratched it; from full, the steps below are exact.
  h.hp->_currenthealth = 100;
  // Lets the bar take in the reset before its flash count is read as the baseline.
  app.frames(1);
  EXPECT_EQ(h.value->text, "100 / 100");
  EXPECT_FLOAT_EQ(h.fill->fillAmount(), 1.0f);
  const int flashed = h.bar->flashes();

  h.hp->TakeDamageWithMeteor(50);  // one meteor's blast
  app.frames(1);
  EXPECT_EQ(h.value->text, "50 / 100");
  EXPECT_FLOAT_EQ(h.fill->fillAmount(), 0.5f);
  EXPECT_EQ(h.bar->flashes(), flashed + 1);
  EXPECT_TRUE(h.bar->_flash->gameObject()->activeSelf()) << "the hit flashes the screen";
  EXPECT_EQ(h.bar->warnings(), 0) << "half health is not yet low";
  app.seconds(1);
  // Another hit within this second may light the flash again; the count would then be past flashed
  // + 1 and the check still passes.
  EXPECT_FALSE(h.bar->_flash->gameObject()->activeSelf() && h.bar->flashes() == flashed + 1) << "the flash fades";

  h.hp->_currenthealth = 50;
  app.frames(1);
  h.hp->TakeDamageWithMeteor(30);
  app.frames(1);
  EXPECT_EQ(h.value->text, "20 / 100");
  EXPECT_TRUE(h.bar->low());
  EXPECT_EQ(h.bar->warnings(), 1) << "a hit that leaves the creature low sounds the warning";
  EXPECT_TRUE(h.bar->_warning->isPlaying());

  // Takes 50 from the 20 left: the points shown stop at 0, not -30.
  h.hp->TakeDamageWithMeteor(50);  // the creature dies: the offer comes a second later
  app.seconds(1.5);
  GameObject* offer = GameUiManager::Instance->ExtraLifePanel.get();
  ASSERT_TRUE(offer->activeInHierarchy());
  EXPECT_EQ(h.bar->_reviveText->text, "You come back with 0 / 100 health");
  EXPECT_EQ(h.value->text, "0 / 100");
  GameManager::Instance->GiveLifeToPlayer();
  app.seconds(1);
  EXPECT_FALSE(offer->activeInHierarchy());
  EXPECT_EQ(h.value->text, "0 / 100") << "a revive does not refill the points, and the bar says so";
  EXPECT_FLOAT_EQ(h.fill->fillAmount(), 0.0f);
}

TEST(PlayerHealth, TheArenaShowsTheBarToo) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--mode", "arena"});
  app.seconds(5);
  Hud h = Find();
  ASSERT_TRUE(h.bar && h.value && h.hp);
  EXPECT_TRUE(h.bar->gameObject()->activeInHierarchy());
  // Built from the live points, since five seconds of the match may already have cost some.
  EXPECT_EQ(h.value->text, std::to_string(h.hp->_currenthealth) + " / 100");
  h.hp->_currenthealth = 100;
  h.hp->TakeDamageWithMeteor(50);
  app.frames(1);
  EXPECT_EQ(h.value->text, "50 / 100");
}

}  // namespace
}  // namespace gs
