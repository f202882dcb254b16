/*
 * Checks how stored progress decides which level buttons are open, which one is selected and which
 * prizes are shown. The fixture wires a whole panel while it is inactive; activating it reads
 * "lvlunlock0", sets the locks and selects a level. After that, a button's UpdateUI or a direct
 * Select moves the selection, and the helpers read the outcome from the active state of
 * highlights, locks and slots. Progress must therefore be stored before Build is called.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/BtnUiUpdater.h"
#include "progression/LevelSelManager.h"
#include "progression/MenuManager.h"
#include "progression/RewardUiUpdater.h"

namespace gs {
namespace {

// Makes an unnamed prize that a slot shows as its plain number, with the "coin" sprite as its
// picture.
Tovi_Reward Coins(int n) {
  Tovi_Reward r;
  r.value = n;
  r._sp = Sprite::Named("coin");
  return r;
}

// A level select of five buttons and three prize slots, built the way the menu wires it.
class LevelSelectTest : public ::testing::Test {
 protected:
  static constexpr int kButtons = 5;
  // Everything is attached before the panel is activated at the end, since activation is when the
  // manager reads progress and updates the buttons and slots.
  void Build() {
    panel = GameObject::Create("LevelSelect", nullptr, false);
    sel = panel->AddComponent<LevelSelManager>();
    for (int n = 1; n <= kButtons; ++n) {
      GameObject* b = GameObject::Create("Level " + std::to_string(n), &panel->transform());
      auto* btn = b->AddComponent<BtnUiUpdater>();
      btn->LevelNum = n;
      btn->_levelSelManager = sel;
      btn->Highlight = GameObject::Create("Highlight", &b->transform());
      btn->LevelTitleText = GameObject::Create("Title", &b->transform())->AddComponent<Text>();
      // The amounts encode their origin: 100 * n + p gives 400 for level 4's first prize and 502
      // for level 5's third, so a slot's text tells which level and position it came from.
      for (int p = 0; p < n; ++p) btn->prizes.push_back(Coins(100 * n + p));  // level n has n prizes
      sel->levelButtons.push_back(btn);
      // Lock pictures run parallel to levelButtons, so both lists must be filled in the same
      // order.
      sel->LockedImg.push_back(GameObject::Create("Lock", &b->transform()));
    }
    for (int i = 0; i < 3; ++i) {
      GameObject* s = GameObject::Create("Slot", &panel->transform());
      auto* slot = s->AddComponent<RewardUiUpdater>();
      slot->PrizeTxt = GameObject::Create("Amount", &s->transform())->AddComponent<Text>();
      slot->PrizeImg = GameObject::Create("Picture", &s->transform())->AddComponent<Image>();
      s->AddComponent<UiTween>()->playOnEnable = false;
      sel->rewardUis.push_back(slot);
    }
    play = GameObject::Create("Play", &panel->transform());
    sel->_playBtn = play;
    panel->SetActive(true);
  }
  // Levels count from 1 and the lists from 0, so level n sits at index n - 1.
  BtnUiUpdater& Button(int n) { return *sel->levelButtons[static_cast<size_t>(n - 1)].get(); }
  // Returns the level whose highlight is active, or 0 if there is none, and fails the test when a
  // second one is found.
  int Highlighted() {
    int found = 0;
    for (int n = 1; n <= kButtons; ++n)
      if (Button(n).Highlight->activeSelf()) {
        EXPECT_EQ(found, 0) << "one highlight at a time";
        found = n;
      }
    return found;
  }
  bool Locked(int n) { return sel->LockedImg[static_cast<size_t>(n - 1)]->activeSelf(); }
  bool SlotShown(int i) { return sel->rewardUis[static_cast<size_t>(i)]->gameObject()->activeSelf(); }
  std::string SlotText(int i) { return sel->rewardUis[static_cast<size_t>(i)]->PrizeTxt->text; }

  TestApp app;
  GameObject* panel = nullptr;
  GameObject* play = nullptr;
  LevelSelManager* sel = nullptr;
};

TEST_F(LevelSelectTest, FirstVisitCreatesTheProgressAndOpensLevelOne) {
  // Makes sure the key is absent, so that the 1 read afterwards can only have been written during
  // Build.
  ASSERT_FALSE(Prefs::HasKey("lvlunlock0"));
  Build();
  EXPECT_EQ(Prefs::GetInt("lvlunlock0"), 1);
  EXPECT_EQ(LevelSelManager::levelNumber, 1);
  EXPECT_EQ(Highlighted(), 1);
  EXPECT_TRUE(play->activeSelf());
  EXPECT_FALSE(Locked(1));
  for (int n = 2; n <= kButtons; ++n) EXPECT_TRUE(Locked(n)) << n;
  EXPECT_EQ(app.log().lines().back(), "1") << "the progress read is logged";
}

TEST_F(LevelSelectTest, StoredProgressOpensLevelsUpToItAndSelectsTheLast) {
  Prefs::SetInt("lvlunlock0", 3);
  Build();
  EXPECT_EQ(LevelSelManager::levelNumber, 3);
  EXPECT_EQ(Highlighted(), 3);
  for (int n = 1; n <= kButtons; ++n) EXPECT_EQ(Locked(n), n > 3) << n;
  // The lock picture and the button's own flag are separate state and have to agree.
  for (int n = 1; n <= kButtons; ++n) EXPECT_EQ(Button(n).locked, n > 3) << n;
  EXPECT_EQ(Prefs::GetInt("lvlunlock0"), 3);
}

TEST_F(LevelSelectTest, ProgressOutsideTheButtonsIsHeldToThem) {
  struct Case {
    int stored, selected, stored_after;
  };
  const Case cases[] = {
      {6, 5, 6},      // the last level won: the last button, and the progress kept
      {1000, 5, 1000},
      {std::numeric_limits<int>::max(), 5, std::numeric_limits<int>::max()},
      {0, 1, 1},      // damage: level 1 stays open and the progress heals
      {-4, 1, 1},
      {std::numeric_limits<int>::min(), 1, 1},
  };
  for (const Case& c : cases) {
    // Names the stored value in any failure, as all six cases share the same expectations below.
    SCOPED_TRACE(c.stored);
    Prefs::SetInt("lvlunlock0", c.stored);
    Build();
    EXPECT_EQ(LevelSelManager::levelNumber, c.selected);
    EXPECT_EQ(Highlighted(), c.selected);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(Locked(1));
    EXPECT_EQ(Prefs::GetInt("lvlunlock0"), c.stored_after);
    // Each case builds its own panel, so the previous one has to go at once and not live on beside
    // the next.
    DestroyImmediate(panel);
  }
}

TEST_F(LevelSelectTest, ALockedLevelIsPreviewedButNotPlayable) {
  Prefs::SetInt("lvlunlock0", 2);
  Build();
  // Level 4 is beyond the stored progress of 2: selection, highlight and prizes all move to it,
  // but the play button goes away until an open level is chosen again.
  Button(4).UpdateUI();
  EXPECT_EQ(LevelSelManager::levelNumber, 4);
  EXPECT_EQ(Highlighted(), 4);
  EXPECT_FALSE(play->activeSelf());
  EXPECT_EQ(SlotText(0), "400");
  Button(2).UpdateUI();
  EXPECT_TRUE(play->activeSelf());
  sel->Select(99);
  EXPECT_EQ(LevelSelManager::levelNumber, kButtons) << "a selection never leaves the buttons";
}

TEST_F(LevelSelectTest, PrizeSlotsShowTheLevelsPrizesAndHideTheRest) {
  Prefs::SetInt("lvlunlock0", 5);
  Build();
  // With progress 5, Build has already selected level 5 and filled all three slots, so this step
  // proves that two of them are hidden again.
  Button(1).UpdateUI();  // one prize for three slots
  EXPECT_TRUE(SlotShown(0));
  EXPECT_EQ(SlotText(0), "100");
  EXPECT_FALSE(SlotShown(1));
  EXPECT_FALSE(SlotShown(2));
  // Going back up checks that slots hidden for a short prize list reappear. Prizes 503 and 504
  // have no slot.
  Button(5).UpdateUI();  // five prizes: the first three
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(SlotShown(i));
    EXPECT_EQ(SlotText(i), std::to_string(500 + i));
  }
  EXPECT_EQ(sel->rewardUis[0]->PrizeImg->sprite->name, "coin");
}

TEST_F(LevelSelectTest, ANamedPrizeShowsItsName) {
  Build();
  Tovi_Reward skin;
  skin._name = "Golden Claws";
  // With addValue off the slot shows the name alone, so the 7 must not appear in the text.
  skin.addValue = false;
  skin.value = 7;
  sel->rewardUis[0]->UpdateRewards(skin);
  EXPECT_EQ(SlotText(0), "Golden Claws");
}

TEST_F(LevelSelectTest, ButtonsShowTheirTitleWhenShown) {
  Build();
  // Build assigns no title, so the text comes from the button itself.
  EXPECT_EQ(Button(1).LevelTitleText->text, "Plunk Crusher") << "the default title";
}

}  // namespace
}  // namespace gs
