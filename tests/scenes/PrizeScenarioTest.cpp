#include <gtest/gtest.h>

#include <set>

#include "arena/xpAnimal.h"
#include "platform/engine/TestApp.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "progression/CurrencyManager.h"
#include "scenes/content/ContentLoader.h"
#include "scenes/play/PrizePictures.h"
#include "support/ContentDir.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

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
    EXPECT_EQ(slot->sprite, PrizePictures::Get(c.pictures[i])) << "slot " << i;
  }
  EXPECT_FALSE(ui->rewardPanelsprite[c.pictures.size()]->gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Shipped, PrizeScenario,
                         ::testing::Values(PrizeCase{"FirstStomp", 1, 120, 0, {"coin"}},
                                           PrizeCase{"HarbourTrouble", 5, 200, 10, {"coin", "crystal"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WonLevel, APrizeNamingTheCoinBalanceByItsFixedKeyLoadsAndPaysTheSameBalance) {
  test::ContentDir dir(ContentLoader::DefaultDir());
  dir.Set("levels.json", "/careers/0/levels/0/prizes/0/prefsValue", "coins");
  ASSERT_TRUE(ContentLoader::LoadAll(dir.path()).ok());
  Win(1, dir.path().string());
  EXPECT_EQ(CurrencyManager::instance->GetCoins() - coins, GameUiManager::Instance->TotalReward + 120);
}

TEST(PrizePictures, EveryPrizeHasAPictureOfItsOwnAndAnUnknownNameNone) {
  TestApp app;
  std::set<std::vector<uint8_t>> distinct;
  for (const char* name : {"coin", "crystal", "rage", "beam", "speedBottle", "damageBottle"}) {
    auto s = PrizePictures::Get(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s, PrizePictures::Get(name)) << "one shared picture per name";
    ASSERT_EQ(s->rgba.size(), static_cast<size_t>(s->width * s->height * 4));
    const uint8_t* centre = &s->rgba[(static_cast<size_t>(s->height / 2) * s->width + s->width / 2) * 4];
    EXPECT_EQ(centre[3], 255) << name << " is solid in the middle";
    EXPECT_EQ(s->rgba[3], 0) << name << " has a clear corner";
    distinct.insert(s->rgba);
  }
  EXPECT_EQ(distinct.size(), 6u);
  // The coin is gold in its body: red and green high, blue low.
  auto coin = PrizePictures::Get("coin");
  const uint8_t* body = &coin->rgba[(static_cast<size_t>(48) * 96 + 14) * 4];
  EXPECT_GT(body[0], 200);
  EXPECT_GT(body[1], 160);
  EXPECT_LT(body[2], 120);
  EXPECT_EQ(PrizePictures::Get("trophy"), nullptr);
}

}  // namespace
}  // namespace gs
