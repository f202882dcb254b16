#include <gtest/gtest.h>

#include "core/Keys.h"
#include "engine/hub/Report.h"
#include "engine/hub/WallClock.h"
#include "engine/object/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "progression/CurrencyUi.h"
#include "progression/MenuManager.h"
#include "progression/PlayerSelManager.h"
#include "progression/SelectionManager.h"
#include "progression/SkinWearer.h"
#include "engine/render/MeshRenderer.h"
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

// The body parts of a creature model (its first part's colour at build: the ones a skin dresses).
std::shared_ptr<Material> BodyMaterial(GameObject* model) {
  auto parts = model->GetComponentsInChildren<MeshRenderer>(true);
  return parts.empty() ? nullptr : parts.front()->material;
}

// A skin bought and worn in the shop dresses the creature on the menu's stage and in the
// roster, and every coin display follows the purchase.
TEST_F(MenuExtrasScenario, ABoughtAndWornSkinDressesTheMenusCreatureAndTheCoinsFollow) {
  auto* shop = GameObject::FindObjectOfType<SelectionManager>(true);
  ASSERT_TRUE(shop);
  PlayerSelManager* roster = MenuManager::Instance->PlayerManager.get();
  GameObject* onStage = roster->ShownModel();
  ASSERT_TRUE(onStage);
  const auto own = BodyMaterial(onStage);

  Press("Skins");
  ASSERT_TRUE(shop->_skin);
  EXPECT_TRUE(shop->_skin->activeInHierarchy()) << "the first slot shows its model";
  EXPECT_EQ(shop->CarNum, 0);
  EXPECT_NE(BodyMaterial(shop->_skin.get()), nullptr);
  for (int i = 0; i < 4; ++i) Press("Next");
  ASSERT_EQ(shop->CarNum, 4);
  EXPECT_EQ(BodyMaterial(shop->_skin.get())->color, shop->_character[4]->color) << "the shop's model shows the skin on show";
  const int before = coins();
  Press("Buy");
  EXPECT_EQ(coins(), before - shop->Price[4]);
  EXPECT_EQ(shop->T_Coins->text, std::to_string(Prefs::GetInt(Keys::CoinsFixed))) << "the shop's own balance";
  Press("Wear");
  EXPECT_EQ(Prefs::GetInt(Keys::SelectedSkin), 4);
  EXPECT_EQ(BodyMaterial(onStage)->color, shop->_character[4]->color) << "the creature on the menu's stage wears it";
  EXPECT_EQ(onStage->GetComponent<SkinWearer>()->worn(), 4);
  Press("Back");
  auto* counter = GameObject::FindObjectOfType<CurrencyUi>();
  ASSERT_TRUE(counter && counter->_coinsText);
  EXPECT_EQ(counter->_coinsText->text, std::to_string(coins())) << "the main menu's counter shows the balance left";

  // Every creature of the roster wears it too; the starting skin is each one's own colours.
  roster->nextPlayer();
  EXPECT_EQ(roster->ShownModel()->GetComponent<SkinWearer>()->worn(), 4);
  roster->PreviousPlayer();
  ASSERT_EQ(roster->ShownModel(), onStage);
  Prefs::SetInt(Keys::SelectedSkin, 0);
  SkinWearer::wornChanged.Raise();
  EXPECT_EQ(BodyMaterial(onStage), own);
}

}  // namespace
}  // namespace gs
