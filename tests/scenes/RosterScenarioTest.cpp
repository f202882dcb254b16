#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "platform/engine/Report.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "play/GameManager.h"
#include "progression/CurrencyManager.h"
#include "progression/PowerupManager.h"
#include "scenes/play/PlayScene.h"
#include "support/MenuFixture.h"

namespace gs {
namespace {

class RosterScenario : public test::MenuFixture {};

TEST_F(RosterScenario, ACreatureBoughtAndSelectedInTheMenuIsTheOneThatPlays) {
  LaunchMenu();
  Press("ArenaButton");
  Press("ZorboPlunkTab");
  EXPECT_EQ(GameObject::Find("CreatureName")->GetComponent<Text>()->text, "Zibbit");
  Press("NextCreature");
  EXPECT_EQ(GameObject::Find("CreatureName")->GetComponent<Text>()->text, "Plonkar");
  EXPECT_FALSE(Shown("SelectCreature"));
  EXPECT_EQ(GameObject::Find("Price")->GetComponent<Text>()->text, "500");
  Press("BuyCreature");
  EXPECT_EQ(CurrencyManager::instance->GetCoins(), 0);
  EXPECT_EQ(Report::Build()["unlockedCreatures"], nlohmann::json::parse("[[0], [0, 1]]"));
  Press("SelectCreature");
  EXPECT_EQ(Report::Build()["selectedFaction"], 1);
  EXPECT_EQ(Report::Build()["selectedCreature"], 1);
  Press("PlayFreeMode");
  ASSERT_TRUE(WaitForScene(SceneIndex::Play, 30));
  app.seconds(1.5);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->CurrentPlayer);
  EXPECT_EQ(gm->CurrentPlayer.get(), gm->_zorboPlunkPlayers[1].get());
  EXPECT_EQ(gm->CurrentPlayer->name(), "Plonkar");
}

TEST_F(RosterScenario, BoostsSwitchedOnInTheShopStartTheNextLevelBoosted) {
  LaunchMenu();
  Press("ShopButton");
  Press("UseSpeedBottle");
  Press("UseDmgBottle");
  EXPECT_EQ(Report::Build()["boosts"], nlohmann::json::parse(R"({"speed": true, "damage": true})"));
  EXPECT_EQ(Report::Build()["bottles"], nlohmann::json::parse(R"({"speed": 2, "damage": 2})"));
  Press("Back");
  Press("PlayButton");
  Press("CareerButton");
  Press("VantorCareer");
  Press("PlayLevel");
  ASSERT_TRUE(WaitForScene(SceneIndex::Play, 30));
  app.seconds(1);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->CurrentPlayer);
  auto* xp = gm->CurrentPlayer->GetComponent<xpAnimal>();
  const CreatureDef& def = PlayContent::Get()->roster.factions[0].creatures[0];
  EXPECT_GE(xp->points, 10);
  EXPECT_EQ(xp->_damage, def._damage + 3);
  EXPECT_FLOAT_EQ(xp->_speed, def._speed + 2);
  EXPECT_EQ(Prefs::GetInt("speedbottleHeld"), 0) << "the run took the bottles";
  EXPECT_EQ(Prefs::GetInt("speedbottles", 3), 2);
}

}  // namespace
}  // namespace gs
