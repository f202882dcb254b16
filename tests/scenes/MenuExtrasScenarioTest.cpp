#include <gtest/gtest.h>

#include "core/Keys.h"
#include "engine/hub/Report.h"
#include "engine/hub/WallClock.h"
#include "engine/object/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "progression/SpinManager.h"
#include "progression/SpinWheel.h"
#include "progression/SpinWheelArrow.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "support/IoFixture.h"
#include "support/UiHelpers.h"

namespace gs {
namespace {

// The menu built from the shipped content, on a fake wall clock, pressed as a player would.
class MenuExtrasScenario : public test::IoTest {
 protected:
  void SetUp() override {
    WallClock::SetSource([this] { return now; });
    // No advertisements: an app-open creative would take the presses.
    ParseResult r = ParseCommandLine({"--scene", "menu", "--ads", "offline", "--consent", "yes"});
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(SetUpGame(app, r.options), 0);
    SceneManager::LoadSceneNow(SceneIndex::Menu);
    app.seconds(1.1);  // the main panel, which holds the extras' buttons, comes up after a second
    spin = GameObject::FindObjectOfType<SpinManager>();
    ASSERT_TRUE(spin);
  }
  void Press(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    ASSERT_TRUE(g && g->activeInHierarchy()) << name;
    ClickAt(test::ScreenCentreOf(g));
  }
  int coins() const { return CurrencyManager::instance->GetCoins(); }

  uint64_t now = 638'500'000'000'000'000ULL;
  SpinManager* spin = nullptr;
};

TEST_F(MenuExtrasScenario, AFreeSpinThenItsCooldownThenAPaidSpin) {
  EXPECT_EQ(spin->MainTimeTxt->text, "SPIN NOW !");
  Press("Spin");
  ASSERT_TRUE(spin->panelOpen());
  SpinWheel* wheel = spin->_spinWheel.get();
  auto* pointer = GameObject::FindObjectOfType<SpinWheelArrow>();
  ASSERT_TRUE(pointer);

  Press("FreeSpin");
  ASSERT_TRUE(wheel->isSpinning());
  EXPECT_EQ(Prefs::GetInt(Keys::HasFreeSpin), 0);
  frame(60 * 13);
  EXPECT_FALSE(wheel->isSpinning());
  EXPECT_TRUE(wheel->rewardPanel->activeSelf());
  EXPECT_GE(pointer->ticks(), 3 * 8) << "at least three turns of eight pegs ticked past the pointer";
  EXPECT_EQ(Report::Build()["lastPrize"], wheel->rewardPaneltext->text);
  Press("Collect");

  // The cool-down is counted on the wall clock, shown on the panel.
  EXPECT_FALSE(spin->FreeSpinBtn->activeSelf());
  now += 3600ULL * 10'000'000;  // an hour on
  frame(2);
  EXPECT_EQ(spin->timeText->text, "3h 00m 00s");

  const int before = coins();
  Press("PaidSpin");
  EXPECT_TRUE(wheel->isSpinning());
  frame(60 * 13);
  const Tovi_Reward& prize = wheel->prize[static_cast<size_t>(wheel->currentItem())];
  const int paid = prize.prefsValue == Keys::CoinsFixed ? prize.value : 0;
  EXPECT_EQ(coins(), before - SpinWheel::kSpinPrice + paid);

  now += (3 * 3600ULL + 1) * 10'000'000;  // past the rest of the four hours
  frame(2);
  EXPECT_TRUE(spin->FreeSpinBtn->activeSelf()) << "a free spin again after the cool-down";
  EXPECT_EQ(spin->MainTimeTxt->text, "SPIN NOW !");
}

TEST_F(MenuExtrasScenario, APaidSpinWithoutTheCoinsShowsTheNoticeAndTurnsNothing) {
  Prefs::SetInt(Keys::CoinsFixed, 40);
  Press("Spin");
  spin->UseFreeSpin();  // spend the free one first: only the paid button is left
  frame(60 * 13);
  Press("Collect");
  const int before = coins();
  Press("PaidSpin");
  EXPECT_FALSE(spin->_spinWheel->isSpinning());
  EXPECT_EQ(coins(), before);
  EXPECT_TRUE(spin->_spinWheel->notEnoughCoins->activeInHierarchy());
}

}  // namespace
}  // namespace gs
