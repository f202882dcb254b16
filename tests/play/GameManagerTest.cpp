/*
 * Runs GameManager from scene start to the end of a run: choosing the level and creature, the
 * intro, free mode, meteors, the revive offer and the rewards. The fixture builds two lists of
 * three levels and creatures, all inactive, so whatever is active afterwards was switched on by
 * the manager. Saved preferences and static selections steer the start, so tests set them before
 * Activate. Delayed steps are checked by advancing the app to just before or just after the moment
 * they are due.
 */
#include "opponents/Kel_ObjectPooler.h"
#include "engine/object/Prefabs.h"
#include "play/PlayFixture.h"
#include "progression/MenuSelection.h"

namespace gs {
namespace {

class GameManagerTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (int list = 0; list < 2; ++list)
      for (int i = 0; i < 3; ++i) {
        GameObject* lvl = GameObject::Create("L" + std::to_string(list) + "_" + std::to_string(i), nullptr, false);
        auto* c = lvl->AddComponent<LevelObjChecker>();
        c->_carsToDestroy = 5;
        // The third level names creature 1 and the others creature 0, so a test can tell the
        // level's choice from both the default and the roster selection.
        c->_characterToSpawn = i == 2 ? 1 : 0;
        (list == 0 ? gm->VantorLevels : gm->ZorboPlunkLevels).push_back(lvl);
        GameObject* cr = GameObject::Create("C" + std::to_string(list) + "_" + std::to_string(i), nullptr, false);
        cr->setTag("Player");
        cr->AddComponent<xpAnimal>()->IsPlayer = true;
        (list == 0 ? gm->_vantorPlayer : gm->_zorboPlunkPlayers).push_back(cr);
      }
    for (int i = 0; i < 2; ++i) {
      GameObject* sp = GameObject::Create("spawn" + std::to_string(i));
      // Gives spawn points at x = 10 and x = 20; neither matches the free mode point at x = -50,
      // so a position tells which kind was used.
      sp->transform().SetPosition({10.0f * (i + 1), 0, 5});
      gm->_playerSapwns.push_back(sp);
    }
    gm->FreeModeSpawnPoint = GameObject::Create("free");
    gm->FreeModeSpawnPoint->transform().SetPosition({-50, 0, -50});
    gm->FreeModeManager = GameObject::Create("FreeMode", nullptr, false);
    // Day starts off and night on, the reverse of what CityMode 0 asks for, so a change of
    // lighting shows up.
    gm->DirectionLightDay = GameObject::Create("day", nullptr, false);
    gm->NightDirectLight = GameObject::Create("night", nullptr, true);
    gm->BlackBars = GameObject::Create("bars", nullptr, false);
    gm->Joystick = GameObject::Create("joystick", nullptr, false);
    ui->ExtraLifePanel = GameObject::Create("offer", nullptr, false);
    ui->ExtraLifeBtn = GameObject::Create("revive", nullptr, false);
    ui->ExtraTimeBtn = GameObject::Create("moretime", nullptr, false);
    ui->LevelCompletePanel = GameObject::Create("won", nullptr, false);
    ui->LevelFailedPanel = GameObject::Create("failed", nullptr, false);
  }
  GameObject* Level(int list, int i) { return (list == 0 ? gm->VantorLevels : gm->ZorboPlunkLevels)[i].get(); }
  GameObject* Creature(int list, int i) { return (list == 0 ? gm->_vantorPlayer : gm->_zorboPlunkPlayers)[i].get(); }
};

TEST_F(GameManagerTest, LevelModeSwitchesOnTheLevelAndItsCreature) {
  Prefs::SetInt("ModeToPlay", 0);
  MenuManager::_selectedCareerMode = 0;
  // Level numbers count from 1, so 3 means index 2 of the list. That level names creature 1, while
  // the roster value 2 would have given Creature(0, 2).
  LevelSelManager::levelNumber = 3;
  PlayerSelManager::selectedPlayer = 2;  // ignored in level mode
  // A leftover from an earlier run: the counter is static and outlives the scene, so the start has
  // to clear it.
  GameManager::CarsDestroyed = 9;
  Activate();
  app.frames(1);
  EXPECT_TRUE(Level(0, 2)->activeSelf());
  EXPECT_FALSE(Level(0, 0)->activeSelf());
  EXPECT_EQ(gm->CurrentPlayer.get(), Creature(0, 1)) << "the creature the level names";
  EXPECT_TRUE(Creature(0, 1)->activeSelf());
  EXPECT_TRUE(gm->GameStart);
  EXPECT_TRUE(gm->isPlayCutScene);
  EXPECT_EQ(GameManager::CarsDestroyed, 0);
  float x = gm->CurrentPlayer->transform().position().x;
  // Either point is accepted because the test does not fix which one is picked.
  EXPECT_TRUE(x == 10.0f || x == 20.0f) << "placed at one of the spawn points";
}

// The black bars and the cut scene last 6 s, checked at about 5.9 s and 6.1 s. The joystick and
// the cards appear when they end, and the cards go 10 s later.
TEST_F(GameManagerTest, IntroTiming) {
  Prefs::SetInt("ModeToPlay", 0);
  LevelSelManager::levelNumber = 1;
  gm->StartObjjContainer = GameObject::Create("cards", nullptr, false);
  Activate();
  app.frames(1);
  EXPECT_TRUE(gm->BlackBars->activeSelf());
  EXPECT_TRUE(gm->_canmove);
  app.seconds(5.9);
  EXPECT_TRUE(gm->isPlayCutScene);
  EXPECT_FALSE(gm->Joystick->activeSelf());
  app.seconds(0.2);
  EXPECT_FALSE(gm->isPlayCutScene);
  EXPECT_FALSE(gm->BlackBars->activeSelf());
  EXPECT_TRUE(gm->Joystick->activeSelf());
  EXPECT_TRUE(gm->StartObjjContainer->activeSelf());
  app.seconds(10);
  EXPECT_FALSE(gm->StartObjjContainer->activeSelf()) << "cards hidden 16 s after the start";
}

// _playerType 1 picks the second creature list and selectedPlayer 2 its third entry; unlike level
// numbers, this index counts from 0. GameStart stays false in the first frame, and the start is
// logged about a second later.
TEST_F(GameManagerTest, FreeModeUsesTheRosterSelection) {
  Prefs::SetInt("ModeToPlay", 1);
  Prefs::SetInt("_playerType", 1);
  PlayerSelManager::selectedPlayer = 2;
  Activate();
  app.frames(1);
  EXPECT_EQ(gm->CurrentPlayer.get(), Creature(1, 2));
  EXPECT_EQ(gm->CurrentPlayer->transform().position(), (Vector3{-50, 0, -50}));
  EXPECT_TRUE(gm->FreeModeManager->activeSelf());
  EXPECT_FALSE(gm->GameStart);
  EXPECT_FALSE(app.log().contains("FreeModeStarted"));
  app.seconds(1.05);
  EXPECT_TRUE(app.log().contains("FreeModeStarted"));
  EXPECT_TRUE(gm->_canmove);
}

// No creature is placed in this mode, so code that runs in it has to accept an empty
// CurrentPlayer. The counters are still cleared and the day light still replaces the night one.
TEST_F(GameManagerTest, ModeTwoPlacesNothingButSetsUpLightingAndCounters) {
  Prefs::SetInt("ModeToPlay", 2);
  Prefs::SetInt("CityMode", 0);
  GameManager::TanksDestroyed = 4;
  Activate();
  app.frames(1);
  EXPECT_FALSE(gm->CurrentPlayer);
  EXPECT_TRUE(gm->DirectionLightDay->activeSelf());
  EXPECT_FALSE(gm->NightDirectLight->activeSelf());
  EXPECT_EQ(GameManager::TanksDestroyed, 0);
}

// The lights stay as the fixture set them, day off and night on.
TEST_F(GameManagerTest, CityModeFiveLeavesTheAuthoredLighting) {
  Prefs::SetInt("CityMode", 5);
  Activate();
  app.frames(1);
  EXPECT_FALSE(gm->DirectionLightDay->activeSelf());
  EXPECT_TRUE(gm->NightDirectLight->activeSelf());
}

// Only three levels exist, so 99 falls back to the first one. That level names creature 0, which
// is why Creature(0, 0) is expected.
TEST_F(GameManagerTest, OutOfRangeLevelAndCreatureFallBackWithAnError) {
  Prefs::SetInt("ModeToPlay", 0);
  LevelSelManager::levelNumber = 99;
  Activate();
  app.frames(1);
  EXPECT_TRUE(Level(0, 0)->activeSelf());
  EXPECT_TRUE(app.log().contains("no level 99"));
  EXPECT_EQ(gm->CurrentPlayer.get(), Creature(0, 0));
}

TEST_F(GameManagerTest, EmptySpawnListFallsBackToTheFreeModeSpawnPoint) {
  Prefs::SetInt("ModeToPlay", 0);
  gm->_playerSapwns.clear();
  Activate();
  app.frames(1);
  EXPECT_EQ(gm->CurrentPlayer->transform().position(), (Vector3{-50, 0, -50}));
}

// The drop is due 7 s after the start for a level 3 creature, so nothing has fallen at 6.9 s and a
// meteor exists at 7.1 s. It lands at the player's height, offset by 0 to 14 units along x and z.
TEST_F(GameManagerTest, MeteorScheduleFromThePool) {
  Prefabs::Register("MeteorPlaceholder", [] { return GameObject::Create("Meteor"); });
  GameObject* templ = Instantiate(PrefabRef{"MeteorPlaceholder"}, {}, {});
  templ->SetActive(false);
  auto* pool = GameObject::Create("Pool")->AddComponent<Kel_ObjectPooler>();
  pool->_pools.push_back({"Meteor", templ, 2});
  Prefs::SetInt("ModeToPlay", 0);
  gm->UseMeteor = true;
  // Set before Activate, because the start copies the creature's level into
  // xpAnimal::CurrentLevel, which is asserted below.
  Creature(0, 0)->GetComponent<xpAnimal>()->level = 3;
  Activate();
  app.frames(1);
  ASSERT_EQ(xpAnimal::CurrentLevel, 3);
  Vector3 at = gm->CurrentPlayer->transform().position();
  // Already true although no meteor exists until 7 s, so the flag tells that the schedule is
  // running, not that something is in the air.
  EXPECT_TRUE(gm->IsMeteorFalling);
  app.seconds(6.9);
  EXPECT_EQ(gm->lastMeteor(), nullptr);
  app.seconds(0.2);
  ASSERT_NE(gm->lastMeteor(), nullptr) << "dropped 7 s after play starts at level 3";
  Vector3 d = gm->lastMeteor()->transform().position() - at;
  EXPECT_GE(d.x, 0);
  EXPECT_LE(d.x, 14);
  EXPECT_GE(d.z, 0);
  EXPECT_LE(d.z, 14);
  EXPECT_EQ(d.y, 0);
}

// The unlock value saved before the win, the level that is won, and the value expected afterwards.
struct UnlockCase {
  int stored, played, expected;
};
class GameManagerUnlock : public GameManagerTest, public ::testing::WithParamInterface<UnlockCase> {};

// One run per scene: each case wins its own.
TEST_P(GameManagerUnlock, WinningTheHighestUnlockedLevelUnlocksTheNext) {
  const UnlockCase& c = GetParam();
  Prefs::SetInt("lvlunlock0", c.stored);
  LevelSelManager::levelNumber = c.played;
  Activate();
  gm->LevelCompleted();
  // The win is not settled at once; the wait covers the delay before the panel is shown.
  app.seconds(9.2);
  EXPECT_EQ(Prefs::GetInt("lvlunlock0"), c.expected) << "stored " << c.stored << " played " << c.played;
  EXPECT_TRUE(ui->LevelCompletePanel->activeSelf());
}

// Winning level 2 with 2 stored raises the value to 3. Winning level 2 again with 3 stored leaves
// 3, so replaying an old level neither unlocks more nor lowers the value.
INSTANTIATE_TEST_SUITE_P(Cases, GameManagerUnlock,
                         ::testing::Values(UnlockCase{2, 2, 3}, UnlockCase{3, 2, 3}));

TEST_F(GameManagerTest, ARunEndsOnceAndTheOfferComesOnceAtATime) {
  Prefs::SetInt("ModeToPlay", 0);
  Activate();
  app.frames(1);
  // Cause 1 is running out of time and offers extra time; cause 0 is a death and offers a life.
  // The panel follows about a second later, and a second request in that gap must not swap the
  // button.
  gm->ShowExtraLifePanel(1);
  gm->ShowExtraLifePanel(0);  // a death while the time-out offer is on its way
  app.seconds(1.05);
  EXPECT_TRUE(ui->ExtraTimeBtn->activeSelf()) << "the first offer stands";
  EXPECT_FALSE(ui->ExtraLifeBtn->activeSelf());
  const int coins = currency->GetCoins();
  // The first refusal ends the run as failed. The calls after it try to end it again, extend it or
  // win it, and none may change the result or pay twice: the balance grows by 50 once.
  gm->NoThanksReviveBtn();
  gm->NoThanksReviveBtn();
  gm->GameOver();
  gm->GiveExtraTime();  // an advertisement paid after the run was given up
  gm->LevelCompleted();
  app.seconds(4.1);
  EXPECT_TRUE(gm->runEnded());
  EXPECT_EQ(gm->result, PlayResult::Failed);
  EXPECT_TRUE(ui->LevelFailedPanel->activeSelf());
  EXPECT_FALSE(ui->LevelCompletePanel->activeSelf());
  EXPECT_EQ(currency->GetCoins() - coins, 50);
  gm->ShowExtraLifePanel(1);
  app.seconds(1.05);
  EXPECT_FALSE(ui->ExtraLifePanel->activeSelf()) << "no offer once the run is over";
}

TEST_F(GameManagerTest, OfferButtonsByCauseAndWhatEachRemedyRestores) {
  Prefs::SetInt("ModeToPlay", 0);
  Activate();
  app.frames(1);
  timer->_totalTime = 30;
  timer->_timeStart = true;
  gm->ShowExtraLifePanel(1);
  // The button is chosen at once, but the panel opens and time stops only about a second later.
  EXPECT_TRUE(ui->ExtraTimeBtn->activeSelf());
  EXPECT_FALSE(ui->ExtraLifeBtn->activeSelf());
  EXPECT_FALSE(ui->ExtraLifePanel->activeSelf());
  app.seconds(1.05);
  EXPECT_TRUE(ui->ExtraLifePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  gm->GiveExtraTime();
  // The countdown is set to 120 whatever was left; the time remaining from the 30 is not added.
  EXPECT_FLOAT_EQ(timer->_totalTime, 120) << "extra time restarts the countdown";
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // Neither 30 nor 120, so a revive that restarted the countdown would show.
  timer->_totalTime = 42;
  gm->GameStart = false;
  gm->ShowExtraLifePanel(0);
  EXPECT_TRUE(ui->ExtraLifeBtn->activeSelf());
  EXPECT_FALSE(ui->ExtraTimeBtn->activeSelf());
  app.seconds(1.05);
  gm->GiveLifeToPlayer();
  EXPECT_FLOAT_EQ(timer->_totalTime, 42) << "a revive keeps the remaining time";
  EXPECT_TRUE(gm->GameStart);
  EXPECT_TRUE(timer->_timeStart);
}

TEST_F(GameManagerTest, DecliningInLevelModeFailsTheLevel) {
  Prefs::SetInt("ModeToPlay", 0);
  Activate();
  app.frames(1);
  gm->ShowExtraLifePanel(1);
  app.seconds(1.05);
  gm->NoThanksReviveBtn();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->ExtraLifePanel->activeSelf());
  // Read after the refusal, so the 50 coins have to arrive during the wait below, together with
  // the failed panel.
  int coins = currency->GetCoins();
  app.seconds(4.1);
  EXPECT_TRUE(ui->LevelFailedPanel->activeSelf());
  EXPECT_EQ(currency->GetCoins() - coins, 50);
}

}  // namespace
}  // namespace gs
