/*
 * Wins shipped levels by filling in the objective counters and checks what the win pays: coins,
 * crystals and the pictures in the result panel's slots. Win records both balances before play,
 * forces the win and waits for the panel; the tests then compare the growth since that record with
 * the level reward plus the prizes. One test edits the content first and expects the same payment.
 */
#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "progression/CurrencyManager.h"
#include "content/ContentLoader.h"
#include "content/Pictures.h"
#include "support/ContentDir.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

// One level and its expected prizes; pictures are listed in slot order, and their number is the
// number of slots expected to show.
struct PrizeCase {
  const char* label;
  int level;
  int coinPrize, crystalPrize;
  std::vector<const char*> pictures;
};

// A shipped level won (every objective met at once, as the destructions would), then the
// result panel: the balance the HUD shows rose by the level reward plus the coin prize.
class WonLevel : public ::testing::Test {
 protected:
  void Win(int level, const std::string& content = "") {
    test::StartPlayScene(app, {"--scene", "play", "--level", std::to_string(level)}, content);
    // A fatal assertion in a helper returns only from that helper, so its failure has to be looked
    // for here.
    if (HasFatalFailure()) return;
    coins = CurrencyManager::instance->GetCoins();
    gems = CurrencyManager::instance->GetGems();
    app.seconds(7);
    LevelObjChecker* c = LevelObjChecker::Instance;
    ASSERT_NE(c, nullptr);
    GameManager::CarsDestroyed = c->_carsToDestroy;
    GameManager::BuildingsDestroyed = c->_buildingsToDestroy;
    GameManager::PeopleKilled = c->_pepoleToEat;
    GameManager::BikesDestroyed = c->_BikesToDestroy;
    GameManager::HeliDestroyed = c->_heliToDestroy;
    GameManager::TanksDestroyed = c->_tanksToDestroy;
    GameManager::BoatsDestroyed = c->_boatsToDestroy;
    // Raises the level if needed but never lowers it: a target of 0 keeps the level already
    // reached.
    xpAnimal::CurrentLevel = std::max(xpAnimal::CurrentLevel, c->_levelToAchive);
    c->UpdateObjectives();
    app.seconds(9.5);
    ASSERT_TRUE(GameUiManager::Instance->LevelCompletePanel->activeSelf());
  }
  TestApp app;
  int coins = 0, gems = 0;
};

class PrizeScenario : public WonLevel, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeScenario, TheCoinPrizeReachesTheBalanceAndEverySlotShowsItsPicture) {
  const PrizeCase& c = GetParam();
  Win(c.level);
  GameUiManager* ui = GameUiManager::Instance;
  const int reward = ui->TotalReward;
  EXPECT_GT(reward, 0);
  EXPECT_EQ(CurrencyManager::instance->GetCoins() - coins, reward + c.coinPrize);
  EXPECT_EQ(CurrencyManager::instance->GetGems() - gems, c.crystalPrize);
  EXPECT_EQ(Prefs::GetInt("Coins"), 0) << "nothing paid into a balance no one shows";
  for (size_t i = 0; i < c.pictures.size(); ++i) {
    Image* slot = ui->rewardPanelsprite[i].get();
    ASSERT_TRUE(slot->gameObject()->activeInHierarchy());
    EXPECT_EQ(slot->sprite, Pictures::Get(c.pictures[i])) << "slot " << i;
  }
  // The slot just past the last picture must be hidden: slot 1 for one picture, slot 2 for two.
  EXPECT_FALSE(ui->rewardPanelsprite[c.pictures.size()]->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Shipped, PrizeScenario,
                         ::testing::Values(PrizeCase{"FirstStomp", 1, 120, 0, {"coin"}},
                                           PrizeCase{"HarbourTrouble", 5, 200, 10, {"coin", "crystal"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WonLevel, APrizeNamingTheCoinBalanceByItsFixedKeyLoadsAndPaysTheSameBalance) {
  test::ContentDir dir(ContentLoader::DefaultDir());
  dir.Set("levels.json", "/careers/0/levels/0/prizes/0/prefsValue", "coins");
  // Loaded here on its own first, so that refused content is told apart from a wrong payment.
  ASSERT_TRUE(ContentLoader::LoadAll(dir.path()).ok());
  Win(1, dir.path().string());
  EXPECT_EQ(CurrencyManager::instance->GetCoins() - coins, GameUiManager::Instance->TotalReward + 120);
}

}  // namespace
}  // namespace gs
