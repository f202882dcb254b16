#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "creature/hitBox.h"
#include "creature/PlayerController.h"
#include "opponents/CheckTrigger.h"
#include "opponents/EnemyController.h"
#include "opponents/TankController.h"
#include "shell/CommandLine.h"
#include "engine/io/IoSystems.h"
#include "engine/hub/Report.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "bots/AbilityBot.h"
#include "bots/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "play/TimeManager.h"
#include "play/health.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"
#include "scenes/play/OpponentPrefabs.h"

namespace gs {
namespace {

// Level 5 of the first career sets a level-2 boss on the player's level-1 creature; the
// city's tank guns aim at the point kept over the creature.
class OpponentsScenario : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> args) {
    InstallIoSystems(app);
    ParseResult r = ParseCommandLine(args);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(SetUpGame(app, r.options), 0);
    SceneManager::LoadSceneNow(SceneIndex::Play);
    gm = GameManager::Instance;
    ASSERT_TRUE(gm);
    gm->UseMeteor = false;  // only the opponents hurt the creature here
    app.seconds(3);
    ASSERT_TRUE(gm->CurrentPlayer);
    player = gm->CurrentPlayer.get();
    hp = player->GetComponent<health>();
    ASSERT_TRUE(hp);
  }
  // Puts `g` `ahead` units in front of the creature (negative: behind), facing it.
  void InFront(GameObject* g, float ahead) {
    const Vector3 p = player->transform().position(), f = player->transform().forward();
    g->transform().SetPosition(p + f * ahead);
    g->transform().LookAt(Vector3{p.x, g->transform().position().y, p.z});
  }
  bool OfferShown() const {
    GameUiManager* ui = GameUiManager::Instance;
    return ui && ui->ExtraLifePanel && ui->ExtraLifePanel->activeSelf();
  }

  TestApp app;
  GameManager* gm = nullptr;
  GameObject* player = nullptr;
  health* hp = nullptr;
};

TEST_F(OpponentsScenario, RocketsAndARivalsBiteWearThePlayerDownToTheSecondChanceOffer) {
  Start({"--scene", "play", "--level", "5"});
  ASSERT_EQ(LevelObjChecker::Instance->spawnedBosses().size(), 1u);
  GameObject* boss = LevelObjChecker::Instance->spawnedBosses()[0].get();
  ASSERT_TRUE(boss && boss->GetComponent<EnemyController>()) << "the boss is a rival creature";
  auto* rival = boss->GetComponent<EnemyController>();
  EXPECT_TRUE(rival->WayPointer) << "with its pointer";
  ASSERT_TRUE(TimeManager::Instance->_timeStart);
  const int full = hp->_currenthealth;

  // The rival walks into the creature, bites it (its hit volume lowers the creature's hit
  // points by its damage) and, being a level higher, defeats it: the offer comes up.
  InFront(boss, 5);
  auto* xp = boss->GetComponent<xpAnimal>();
  const int bite = xp->_damage + xp->level - 1;
  for (int f = 0; f < 60 * 5 && gm->GameStart; ++f) app.frames(1);
  EXPECT_FALSE(gm->GameStart) << "bitten by a bigger fighter";
  EXPECT_LE(hp->_currenthealth, full - bite) << "the bite lowered its hit points";
  app.seconds(1.1);
  ASSERT_TRUE(OfferShown());
  EXPECT_EQ(Time::timeScale(), 0.0f);

  // Revived (its hit points are not refilled); the rival is sent away and two guns close in.
  gm->GiveLifeToPlayer();
  // Only the two guns: helicopters' bullets passing overhead would hurt it too.
  for (GameObject* h : GameObject::FindGameObjectsWithTag("Helicopter")) h->SetActive(false);
  boss->transform().SetPosition(player->transform().position() + Vector3{0, 0, 400});
  std::vector<GameObject*> guns;
  // Guns that fire (a roaming tank's waits until a level sends it).
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Tank"))
    if (auto* gun = g->GetComponentInChildren<TankController>(); gun && gun->enabled() && guns.size() < 2)
      guns.push_back(g);
  ASSERT_EQ(guns.size(), 2u);
  InFront(guns[0], 10);
  InFront(guns[1], -10);
  const int afterBite = hp->_currenthealth;
  ASSERT_GT(afterBite, 0);
  app.seconds(8.5);
  EXPECT_LT(hp->_currenthealth, afterBite) << "rockets hit";
  EXPECT_EQ((afterBite - hp->_currenthealth) % OpponentPrefabs::kRocketDamage, 0) << "nothing but rockets";
  EXPECT_TRUE(gm->GameStart) << "still standing";

  for (int f = 0; f < 60 * 200 && gm->GameStart; ++f) app.frames(1);
  EXPECT_LE(hp->_currenthealth, 0) << "worn down to nothing";
  EXPECT_FALSE(gm->GameStart);
  app.seconds(1.1);
  EXPECT_TRUE(OfferShown()) << "the second chance is offered again";

  nlohmann::json j = Report::Build();
  EXPECT_EQ(j["playerHealth"], hp->_currenthealth);
  EXPECT_EQ(j["rivals"], 1);
  EXPECT_GE(j["tanks"], 14);
  EXPECT_GE(j["civilians"], 20);
}

// Level 13 sets a destroyer tank on the player. The bot keeps wrecking while the guns and
// helicopters shoot at it, and leaves the destroyer alone: two of its blows end a run.
TEST_F(OpponentsScenario, TheBotKeepsWreckingUnderFireAndKeepsClearOfTheDestroyer) {
  AutoplayBot::enabled = true;
  Start({"--scene", "play", "--level", "13", "--autoplay", "--ads", "offline"});
  AbilityBot::enabled = false;  // the walking bot's own biting is what is counted
  GameObject* destroyer = nullptr;
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Tank"))
    if (auto* t = g->GetComponentInChildren<CheckTrigger>(); t && t->_isPlayerDestructor) destroyer = g;
  ASSERT_TRUE(destroyer) << "the level's destroyer";
  EXPECT_TRUE(destroyer->GetComponentInChildren<CheckTrigger>()->WayPointer) << "with its pointer";
  InFront(destroyer, 8);
  const float before = Vector3::Distance(destroyer->transform().position(), player->transform().position());
  app.seconds(2);
  EXPECT_GT(Vector3::Distance(destroyer->transform().position(), player->transform().position()), before)
      << "the bot walks away";
  auto* bot = GameManager::Instance->GetComponent<AutoplayBot>();
  ASSERT_TRUE(bot);
  EXPECT_NE(bot->target(), destroyer);

  // Two guns close in; the bot goes on biting whatever it is after.
  int guns = 0;
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Tank"))
    if (auto* gun = g->GetComponentInChildren<TankController>(); gun && gun->enabled() && guns < 2)
      InFront(g, guns++ == 0 ? 12.0f : -12.0f);
  ASSERT_EQ(guns, 2);
  auto* pc = player->GetComponent<PlayerController>();
  int bites = 0;
  bool wasEating = pc->eating;
  for (int f = 0; f < 60 * 40; ++f) {
    app.frames(1);
    if (pc->eating && !wasEating) ++bites;
    wasEating = pc->eating;
  }
  EXPECT_TRUE(gm->GameStart) << "still playing";
  EXPECT_LT(hp->_currenthealth, 100) << "shot at";
  EXPECT_GE(bites, 10) << "and biting the city all the while";
}

}  // namespace
}  // namespace gs
