/*
 * Plays arena matches on hand-made screens and checks the rivals' arrival, the live board and
 * crown, the results and their payments, the message boxes and the rim arrows. A test usually
 * calls MakeManager, which builds an inactive match, then Begin, which starts it and waits out the
 * countdown, then SetPoints to fix the ranking and EndMatch to reach the results. The shared state
 * is scoreList, with the player at index 0 and the rivals after it, together with the stored
 * coins, experience and best score.
 */
#include "arena/Manager.h"

#include <climits>
#include <set>

#include "progression/RewardAdPanels.h"
#include "engine/diag/Random.h"
#include "engine/object/Prefabs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/PlayFixture.h"
#include "progression/PowerupManager.h"
#include "support/AllocationHook.h"

namespace gs {
namespace {

// A match with hand-made screens: a player, `spawns` spawn points, rival templates made
// from a test prefab, and boards of `liveRows` and `finalRows` rows.
class ManagerTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // Registered before a match starts, because MakeManager refers to the template by this name
    // alone. The crown and label begin switched off, so an active crown means that the match gave
    // it.
    Prefabs::Register("TestRival", [] {
      GameObject* g = GameObject::Create("Rival");
      g->setTag("Enemy");
      auto* xp = g->AddComponent<xpAnimal>();
      xp->_crown = GameObject::Create("crown", &g->transform(), false);
      xp->_canvas = GameObject::Create("label", &g->transform(), false);
      return g;
    });
    Activate();
    player = Fighter("Player", "Player");
    player->IsPlayer = true;
    // Has to be set before Begin: the match takes its first board entry from CurrentPlayer, and
    // SetPoints and most checks rely on the player being at index 0.
    gm->CurrentPlayer = player->gameObject();
  }

  // Builds the same parts as the registered rival, but directly in the scene and under the
  // caller's tag.
  xpAnimal* Fighter(const char* name, const char* tag) {
    GameObject* g = GameObject::Create(name);
    g->setTag(tag);
    auto* xp = g->AddComponent<xpAnimal>();
    xp->_crown = GameObject::Create("crown", &g->transform(), false);
    xp->_canvas = GameObject::Create("label", &g->transform(), false);
    return xp;
  }

  // Rim arrows, switched off, with their level labels.
  void AddArrows(Manager* m, int n) {
    // The two lists run in parallel, and arrow i belongs to the rival at scoreList[i + 1], as the
    // player has no arrow.
    for (int i = 0; i < n; ++i) {
      GameObject* arrow = GameObject::Create("arrow", nullptr, false);
      arrow->AddComponent<RectTransform>();
      arrow->AddComponent<Image>();
      m->_arrows.push_back(arrow);
      m->_arrowLevel.push_back(MakeText("lvl"));
    }
  }

  // The host stays inactive so that a test can still change fields, add arrows or store values
  // before Begin starts the match. With templates false the enemy list stays empty.
  Manager* MakeManager(int spawns, int liveRows = 5, int finalRows = 10, bool templates = true) {
    GameObject* host = GameObject::Create("Arena", nullptr, false);
    auto* m = host->AddComponent<Manager>();
    if (templates) m->enemy = {{"TestRival"}};
    for (int i = 0; i < spawns; ++i) {
      GameObject* s = GameObject::Create("spawn");
      // The points are 10 apart along x, so a rival's x alone tells which point it was given.
      s->transform().SetPosition({10.0f * static_cast<float>(i), 0, 100});
      m->_spawnPoints.push_back(s);
    }
    // Ten distinct names, more than the nine rivals a match can have, so names do not limit the
    // draw in these matches.
    m->_EnemyNames = {"Rumble", "Crusher", "Snapjaw", "Tusko", "Blitz", "Gnasher", "Stompy", "Fang", "Boomer", "Razz"};
    for (int i = 0; i < liveRows; ++i) {
      m->_namesText.push_back(MakeText("n"));
      m->_scoresText.push_back(MakeText("s"));
    }
    for (int i = 0; i < finalRows; ++i) {
      m->_finalNamesText.push_back(MakeText("fn"));
      m->_finalPointsText.push_back(MakeText("fp"));
      // Rows start inactive, so an active row after the match was switched on by the results.
      m->finalscores.push_back(GameObject::Create("row", nullptr, false));
    }
    using Box = Handle<GameObject> Manager::*;
    using Label = Handle<Text> Manager::*;
    // Lists the boxes as member pointers so that each gets its own inactive object; a box left out
    // here would stay an empty handle.
    for (Box f : {&Manager::_gameOverBox, &Manager::_YouDiedBox, &Manager::_timeUpBox, &Manager::_GamePlayUI,
                    &Manager::_topScores, &Manager::_killedbox, &Manager::_tutorial, &Manager::_newHighScore,
                    &Manager::_rewardsPanel, &Manager::Btn1, &Manager::Btn2, &Manager::_2xBtn})
      m->*f = GameObject::Create("box", nullptr, false);
    // The double-reward button begins visible, because a test checks that paying it hides the
    // button.
    m->_2xBtn->SetActive(true);
    for (Label f : {&Manager::_killP1, &Manager::_killP2, &Manager::_rewardCoinsText, &Manager::_newHighscoreText,
                    &Manager::playerPosText})
      m->*f = MakeText("t");
    return m;
  }

  // Starts the match and lets the player move, then waits past "GO" (the rivals are in).
  void Begin(Manager* m) {
    m->gameObject()->SetActive(true);
    gm->_canmove = true;
    app.seconds(4.2);
    // A fatal assertion leaves just this helper, not the test that called it, so the test goes on
    // after a failed start.
    ASSERT_TRUE(timer->_timeStart);
  }

  // Gives the board's fighters these points (the player first) and refreshes at once.
  void SetPoints(Manager* m, std::vector<int> points) {
    // A short list changes only the first fighters: {120} sets the player and leaves the rivals as
    // they are. Surplus values are ignored.
    for (size_t i = 0; i < points.size() && i < m->scoreList.size(); ++i)
      m->scoreList[i]._animal->GetComponent<xpAnimal>()->points = points[i];
    // Copies the points of every fighter, including those not given, into the board entries.
    // Without this the ranking would use old values until the next periodic refresh.
    for (auto& s : m->scoreList) s.points = s._animal->GetComponent<xpAnimal>()->points;
  }

  void EndMatch(Manager* m) {
    // The wait covers the results sequence, so place text, payments and final rows can be read as
    // soon as this returns.
    m->PlayerKilledContinue();
    app.seconds(6);
  }

  xpAnimal* player = nullptr;
};

TEST_F(ManagerTest, RivalCountFollowsSpawnPointsNamesAndTemplates) {
  // lo and hi are the smallest and largest count that must both turn up, so a range that is too
  // narrow fails as well as one that is too wide.
  struct Case {
    int spawns, names, templates, lo, hi;
  };
  const Case cases[] = {
      {5, 12, 2, 5, 5},    // a draw from 5 to 5
      {10, 12, 2, 5, 9},   // ten places: 5 to 9
      {40, 12, 2, 5, 9},   // more places never more than 9
      {12, 6, 2, 5, 6},    // six names: at most six rivals
      {12, 9, 2, 5, 9},    // nine names are enough for nine
      {6, 12, 2, 5, 5},    // six places: the draw's top is exclusive
      {3, 12, 2, 3, 3},    // fewer places than 5: one rival per place, never more
      {12, 4, 2, 4, 4},    // fewer names than 5: one rival per name
      {0, 12, 2, 0, 0},    {12, 12, 0, 0, 0}, {12, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    // The count is drawn at random. With five equally likely counts, the chance that 300 draws
    // miss a given one is 0.8 to the power 300, practically zero. The set is sorted, so its ends
    // are the lowest and highest draw.
    for (int k = 0; k < 300; ++k) seen.insert(Manager::RivalCount(c.spawns, c.names, c.templates));
    EXPECT_EQ(*seen.begin(), c.lo) << c.spawns << " places, " << c.names << " names";
    EXPECT_EQ(*seen.rbegin(), c.hi) << c.spawns << " places, " << c.names << " names";
  }
}

TEST_F(ManagerTest, RivalsAppearOnePerFrameAtDistinctPointsWithDistinctNames) {
  Manager* m = MakeManager(10);
  m->gameObject()->SetActive(true);
  gm->_canmove = true;
  app.frames(8);  // the first 0.1 s test of _canmove passes within these
  const size_t before = m->scoreList.size();
  app.frames(1);
  const size_t after = m->scoreList.size();
  EXPECT_LE(after - before, 1u) << "one rival a frame";
  // At one rival a frame, 15 more frames are enough for the largest group of nine.
  app.frames(15);
  // The player's own entry is taken off. A used point or name is removed from its list, so 7
  // rivals leave 3 of each.
  const size_t rivals = m->scoreList.size() - 1;
  ASSERT_GE(rivals, 5u);
  ASSERT_LE(rivals, 9u);
  EXPECT_EQ(m->_spawnPoints.size(), 10 - rivals) << "each point is used once";
  EXPECT_EQ(m->_EnemyNames.size(), 10 - rivals) << "each name is used once";
  std::set<std::string> names;
  std::set<float> xs;
  for (size_t i = 1; i < m->scoreList.size(); ++i) {
    const auto& s = m->scoreList[i];
    auto* xp = s._animal->GetComponent<xpAnimal>();
    names.insert(s.name);
    EXPECT_EQ(xp->_name, s.name);
    EXPECT_EQ(xp->_myColor.a, 1.0f);
    xs.insert(s._animal->transform().position().x);
  }
  EXPECT_EQ(names.size(), rivals);
  EXPECT_EQ(xs.size(), rivals) << "never two at one spawn point";
  EXPECT_EQ(m->scoreList[0]._animal.get(), player->gameObject());
}

TEST_F(ManagerTest, WithNoTemplatesTheMatchLogsOnceAndRunsWithoutRivals) {
  Manager* m = MakeManager(10, 5, 10, false);
  Begin(m);
  EXPECT_EQ(m->scoreList.size(), 1u);
  EXPECT_EQ(app.log().count("match runs without rivals"), 1);
  EXPECT_TRUE(gm->GameStart);
  // A second of play with the player alone on the board: the refresh must cope with a single entry
  // and still return place 0.
  app.seconds(1);
  EXPECT_EQ(m->FindPositions(0), 0);
}

TEST_F(ManagerTest, BoostsSetTheStartingValues) {
  // Set before Begin, because the match applies the boosts when it gives the player its starting
  // values.
  PowerupManager::_dmgBoost = true;
  PowerupManager::_speedBoost = true;
  Manager* m = MakeManager(5);
  Begin(m);
  // The fighter's own start already added its boost; the match's values replace it.
  EXPECT_EQ(player->points, 10);
  EXPECT_EQ(player->_damage, 3);
  EXPECT_FLOAT_EQ(player->_speed, 5);
  EXPECT_EQ(player->_name, "You");
}

TEST_F(ManagerTest, BoardRefreshesEveryEleventhStepAndAtOnceAfterAPause) {
  Manager* m = MakeManager(5);
  Begin(m);
  // Each 0.02 s frame is one physics step. Stepping until xx is back at 0 lines the test up with a
  // refresh, so that exactly ten steps can pass without one.
  app.Frame(0.02);
  while (m->xx != 0) app.Frame(0.02);  // just refreshed
  player->points = 77;
  for (int i = 0; i < 10; ++i) app.Frame(0.02);
  EXPECT_EQ(m->scoreList[0].points, 0) << "ten steps: no refresh yet";
  app.Frame(0.02);
  EXPECT_EQ(m->scoreList[0].points, 77);
  EXPECT_EQ(m->_scoresText[0]->text, " 77");
  EXPECT_EQ(m->_namesText[0]->text, "You");

  // Thirty steps with the match stopped are far more than the eleven between refreshes, yet the
  // board must not wait for another full round after the restart.
  gm->GameStart = false;
  for (int i = 0; i < 30; ++i) app.Frame(0.02);
  player->points = 90;
  EXPECT_EQ(m->scoreList[0].points, 77);
  gm->GameStart = true;
  app.Frame(0.02);
  EXPECT_EQ(m->scoreList[0].points, 90) << "the first step after the pause refreshes";
}

TEST_F(ManagerTest, TheCrownMovesToTheNewLeader) {
  Manager* m = MakeManager(5);
  Begin(m);
  xpAnimal* a = m->scoreList[1]._animal->GetComponent<xpAnimal>();
  xpAnimal* b = m->scoreList[2]._animal->GetComponent<xpAnimal>();
  // The first rival leads with 50, so it takes the crown and the top row. Afterwards the player's
  // 60 beats that 50, and the crown must leave the old leader as well as reach the new one.
  SetPoints(m, {10, 50, 20});
  m->FindPositions(0);
  EXPECT_TRUE(a->_crown->activeSelf());
  EXPECT_FALSE(b->_crown->activeSelf());
  EXPECT_FALSE(player->_crown->activeSelf());
  EXPECT_EQ(m->_namesText[0]->text, m->scoreList[1].name);
  EXPECT_EQ(m->_namesText[0]->color, a->_myColor) << "rival rows in the rival's colour";
  SetPoints(m, {60, 50, 20});
  EXPECT_EQ(m->FindPositions(0), 0);
  EXPECT_TRUE(player->_crown->activeSelf());
  EXPECT_FALSE(a->_crown->activeSelf());
  EXPECT_EQ(m->_namesText[0]->color, Color::white()) << "the player's row is white";
}

// Both functions take a place counted from 0, as FindPositions returns it. From the fourth place
// on the reward is a flat 10.
TEST_F(ManagerTest, PlaceTextAndRewardByPlace) {
  const std::pair<int, const char*> places[] = {{0, "1st"}, {1, "2nd"}, {2, "3rd"}, {3, "4th"}, {9, "10th"}};
  for (auto [i, text] : places) EXPECT_EQ(Manager::PlaceText(i), text);
  const std::pair<int, int> rewards[] = {{0, 100}, {1, 50}, {2, 30}, {3, 10}, {8, 10}};
  for (auto [i, r] : rewards) EXPECT_EQ(Manager::RewardFor(i), r);
}

TEST_F(ManagerTest, FourthPlacePaysTenCoinsAndTenExperience) {
  Prefs::SetInt("coins", 200);
  Prefs::SetInt("Xp", 40);
  Manager* m = MakeManager(5);
  Begin(m);
  // Three rivals (50, 40, 30) are ahead of the player's 15, so the index is 3 and the place 4th.
  // That pays 10: coins 200 to 210 and experience 40 to 50.
  SetPoints(m, {15, 50, 40, 30, 5, 1});
  EndMatch(m);
  EXPECT_EQ(m->playerPosText->text, "4th");
  EXPECT_EQ(m->myreward, 10);
  EXPECT_EQ(Prefs::GetInt("coins"), 210);
  EXPECT_EQ(Prefs::GetInt("Xp"), 50);
  EXPECT_EQ(m->_rewardCoinsText->text, "10");
  EXPECT_EQ(m->_finalPointsText[0]->text, "x50");
  EXPECT_EQ(m->_finalNamesText[3]->text, "You");
  EXPECT_TRUE(m->_gameOverBox->activeSelf());
  EXPECT_FALSE(m->_topScores->activeSelf());
  EXPECT_FALSE(TimeManager::Instance->_timeStart);
  // Six fighters use rows 0 to 5 of the ten.
  for (size_t j = 0; j < 6; ++j) EXPECT_TRUE(m->finalscores[j]->activeSelf()) << j;
  EXPECT_FALSE(m->finalscores[6]->activeSelf()) << "one row per fighter";
  EXPECT_TRUE(m->Btn1->activeSelf());
}

TEST_F(ManagerTest, FirstPlacePaysAHundredFromTheDefaultCoins) {
  Manager* m = MakeManager(5);
  Begin(m);
  // Removed after the start, so it is the payment itself that finds no balance: 100 by default
  // plus 100 for first place makes 200. Experience starts from 0.
  Prefs::DeleteKey("coins");
  SetPoints(m, {99, 50, 40, 30, 5, 1});
  EndMatch(m);
  EXPECT_EQ(m->playerPosText->text, "1st");
  EXPECT_EQ(Prefs::GetInt("coins"), 200) << "read with default 100";
  EXPECT_EQ(Prefs::GetInt("Xp"), 100);
}

TEST_F(ManagerTest, ALastPlacedPlayerBelowTheBoardRowsIsNotPaidAsFirst) {
  Prefs::SetInt("coins", 100);
  // Three rows for six fighters. The player's place has to come from the whole list, since index 5
  // has no row; the reward is then 10 and not the 100 of first place.
  Manager* m = MakeManager(5, 3, 3);
  Begin(m);
  SetPoints(m, {0, 50, 40, 30, 20, 10});
  EXPECT_EQ(m->FindPositions(0), 5);
  EndMatch(m);
  EXPECT_EQ(m->playerPosText->text, "6th");
  EXPECT_EQ(m->myreward, 10);
  EXPECT_EQ(Prefs::GetInt("coins"), 110);
}

TEST_F(ManagerTest, NewBestOnlyOnStrictlyMorePoints) {
  // An equal score of 120 keeps the stored best without a badge, while 119 is beaten and replaced.
  // Both passes end with 120 stored.
  for (int stored : {120, 119}) {
    Prefs::SetInt("Best", stored);
    Manager* m = MakeManager(5);
    Begin(m);
    SetPoints(m, {120});
    EndMatch(m);
    const bool badge = m->_newHighScore->activeSelf();
    EXPECT_EQ(badge, stored == 119) << "stored best " << stored;
    EXPECT_EQ(Prefs::GetInt("Best"), 120);
    if (badge) {
      EXPECT_EQ(m->_newHighscoreText->text, "120");
    }
    // The finished match must be gone before the next pass builds its own, and the frame completes
    // the removal.
    Destroy(m->gameObject());
    app.frames(1);
  }
}

TEST_F(ManagerTest, DoubleRewardPaysTwiceThePlaceRewardOncePerMatch) {
  Prefs::SetInt("coins", 1000);
  Manager* m = MakeManager(5);
  Begin(m);
  // 45 is second behind 50, so the place pays 50. The double reward then adds 2 x 50 = 100 to the
  // 1050 already there.
  SetPoints(m, {45, 50, 40, 30, 5, 1});
  EndMatch(m);
  ASSERT_EQ(m->myreward, 50);
  EXPECT_EQ(Prefs::GetInt("coins"), 1050);
  m->ContinueBtn1();
  EXPECT_TRUE(m->_rewardsPanel->activeSelf());
  EXPECT_FALSE(m->Btn1->activeSelf());
  // The second continue button has to appear between 1.7 s and 1.8 s after the first one is
  // pressed.
  app.seconds(1.7);
  EXPECT_FALSE(m->Btn2->activeSelf());
  app.seconds(0.1);
  EXPECT_TRUE(m->Btn2->activeSelf());

  ASSERT_TRUE(RewardAdPanels::_FmManager) << "reward 6 reaches the match";
  // Calls the match's callback directly, as reward 6 would, with no advertisement involved.
  RewardAdPanels::_FmManager();
  EXPECT_EQ(Prefs::GetInt("coins"), 1150) << "three times the place reward in all";
  EXPECT_EQ(m->_rewardCoinsText->text, "100");
  EXPECT_FALSE(m->_2xBtn->activeSelf());
  m->_2xReward();
  EXPECT_EQ(Prefs::GetInt("coins"), 1150) << "a second press pays nothing";

  // The callback is static and outlives the match, so the match must clear it on destruction or a
  // later reward would call into a destroyed object.
  Destroy(m->gameObject());
  app.frames(1);
  EXPECT_FALSE(RewardAdPanels::_FmManager) << "cleared with the match";
}

// Balances near the integer limit: the place reward and the double reward stop at the
// limit and reach the disk there, instead of wrapping to a negative balance that the next
// start would clamp to nothing.
TEST_F(ManagerTest, RewardsOnBalancesAtTheLimitStayAtTheLimit) {
  // First place pays 100 where there is room for just 60, and experience has room for 1, so both
  // additions would overflow without the limit.
  Prefs::SetInt("coins", INT_MAX - 60);
  Prefs::SetInt("Xp", INT_MAX - 1);
  Manager* m = MakeManager(5);
  Begin(m);
  SetPoints(m, {99, 50, 40, 30, 5, 1});
  EndMatch(m);
  ASSERT_EQ(m->myreward, 100);
  EXPECT_EQ(Prefs::GetInt("coins"), INT_MAX);
  EXPECT_EQ(Prefs::GetInt("Xp"), INT_MAX);
  RewardAdPanels::_FmManager();
  EXPECT_EQ(Prefs::GetInt("coins"), INT_MAX);
  ASSERT_TRUE(app.store().Flush());
  // A second store opened on the same path reads what was written to disk, not the values held in
  // memory.
  SettingsStore disk(app.store().path());
  EXPECT_EQ(disk.GetInt("coins"), INT_MAX);
  EXPECT_EQ(disk.GetInt("Xp"), INT_MAX);
}

TEST_F(ManagerTest, KillBoxShowsBothNamesForTwoSeconds) {
  Manager* m = MakeManager(5);
  Begin(m);
  m->ShowKillStats("Crusher", "You");
  EXPECT_TRUE(m->_killedbox->activeSelf());
  EXPECT_EQ(m->_killP1->text, "Crusher");
  EXPECT_EQ(m->_killP2->text, "You");
  app.seconds(1);
  m->ShowKillStats("Fang", "Razz");  // rewrites; the first routine still hides at its time
  // 2.05 s after the first call and 1.05 s after the second: the box is already closed, so the
  // second call did not extend it.
  app.seconds(1.05);
  EXPECT_FALSE(m->_killedbox->activeSelf());
  EXPECT_EQ(m->_killP1->text, "Fang");
}

TEST_F(ManagerTest, AKillBetweenFightersReportsIt) {
  Manager* m = MakeManager(5);
  Begin(m);
  xpAnimal* a = m->scoreList[1]._animal->GetComponent<xpAnimal>();
  // A defeat needs an attacker of a higher level than the victim, so the player is raised first.
  player->level = 3;
  a->TakeDamage(player);
  EXPECT_EQ(m->_killP1->text, "You");
  EXPECT_EQ(m->_killP2->text, a->_name);
  EXPECT_EQ(player->points, 10);
}

TEST_F(ManagerTest, DeclinedDeathOfferShowsTheYouDiedBoxAfterThreeSeconds) {
  Prefs::SetInt("ModeToPlay", 1);
  gm->winCamera = GameObject::Create("win", nullptr, false);
  Manager* m = MakeManager(5);
  Begin(m);
  // With more than a second on the clock the declined offer counts as a death. With less, it would
  // count as time up.
  ASSERT_GT(timer->_totalTime, 1);
  gm->GameStart = false;  // the fighter cleared it before the offer
  gm->NoThanksReviveBtn();
  EXPECT_TRUE(gm->winCamera->activeSelf());
  app.seconds(2.9);
  EXPECT_FALSE(m->_YouDiedBox->activeSelf());
  app.seconds(0.2);
  EXPECT_TRUE(m->_YouDiedBox->activeSelf());
  EXPECT_FALSE(m->_timeUpBox->activeSelf());
}

TEST_F(ManagerTest, TimeUpOnlyWhileTheMatchRunsAndBeforeTheResults) {
  Prefs::SetInt("ModeToPlay", 1);
  Manager* m = MakeManager(5);
  Begin(m);
  timer->_totalTime = 0.5f;
  gm->NoThanksReviveBtn();
  EXPECT_TRUE(m->_timeUpBox->activeSelf());
  EXPECT_FALSE(gm->GameStart);
  // Hidden by hand, so the box can only be visible again if the next call opens it.
  m->_timeUpBox->SetActive(false);
  m->TimesUp();
  EXPECT_FALSE(m->_timeUpBox->activeSelf()) << "the match is no longer running";
  // Running again, so that the open results box is the one thing left that can hold the message
  // back.
  gm->GameStart = true;
  m->_gameOverBox->SetActive(true);
  m->TimesUp();
  EXPECT_FALSE(m->_timeUpBox->activeSelf()) << "the results are already up";
}

TEST_F(ManagerTest, DeclinedDeathInTheLastSecondStillEndsTheMatch) {
  Prefs::SetInt("ModeToPlay", 1);
  Manager* m = MakeManager(5);
  Begin(m);
  // Under a second left would normally mean time up, but TimesUp does nothing while GameStart is
  // false. The match must therefore fall back to the death box, or no box would open to continue
  // from.
  timer->_totalTime = 0.8f;
  timer->_timeStart = false;  // the death offer stopped the clock
  gm->GameStart = false;      // the fighter cleared it before the offer
  gm->NoThanksReviveBtn();
  app.seconds(3.1);
  EXPECT_TRUE(m->_YouDiedBox->activeSelf()) << "a box to continue from";
  // A late time-up call after the death must not put a second box over the first.
  m->TimesUp();
  app.seconds(3.1);
  EXPECT_FALSE(m->_timeUpBox->activeSelf());
}

TEST_F(ManagerTest, ArrowsStayOnlyForRivalsBeyondTheRim) {
  Manager* m = MakeManager(5);
  AddArrows(m, 2);
  Begin(m);
  GameObject* near = m->scoreList[1]._animal.get();
  GameObject* far = m->scoreList[2]._animal.get();
  // The near rival is a few units from the player, the far one 30 to the left, so its arrow sits
  // on the left with a negative x.
  player->transform().SetPosition({0, 0, 0});
  near->transform().SetPosition({5, 0, 3});
  far->transform().SetPosition({-30, 0, 2});
  far->GetComponent<xpAnimal>()->level = 4;
  m->ShowArrows();
  EXPECT_FALSE(m->_arrows[0]->activeSelf()) << "on screen: no arrow";
  ASSERT_TRUE(m->_arrows[1]->activeSelf());
  auto* rt = m->_arrows[1]->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, -800);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 192);
  EXPECT_EQ(m->_arrowLevel[1]->text, "4");
  EXPECT_EQ(m->_arrows[1]->GetComponent<Image>()->color, far->GetComponent<xpAnimal>()->_myColor);
  // The rival has not moved and is still beyond the rim, so its death alone must hide the arrow.
  far->GetComponent<xpAnimal>()->_isdead = true;
  m->ShowArrows();
  EXPECT_FALSE(m->_arrows[1]->activeSelf()) << "a dead rival's arrow is hidden";
}

TEST_F(ManagerTest, TheBoardRefreshAndTheArrowsAllocateNothingOnceWarmedUp) {
  Manager* m = MakeManager(10);
  // Nine arrows, one for each of the most rivals that ten spawn points allow.
  AddArrows(m, 9);
  Begin(m);
  for (size_t i = 0; i < m->scoreList.size(); ++i)
    m->scoreList[i]._animal->transform().SetPosition({40.0f * static_cast<float>(i), 0, -30});
  // Fifty steps include at least four refreshes, so buffers reach their working size before
  // counting begins.
  for (int i = 0; i < 50; ++i) {
    m->FixedUpdate();
    m->ShowArrows();
  }
  // Counting starts here, after the warm-up. FixedUpdate and ShowArrows are called directly, so
  // allocations made elsewhere in a frame are not counted.
  test::AllocationCount count;
  for (int i = 0; i < 220; ++i) {  // twenty refreshes, with the points changing
    m->scoreList[static_cast<size_t>(i) % m->scoreList.size()]._animal->GetComponent<xpAnimal>()->points += i % 7;
    m->FixedUpdate();
    m->ShowArrows();
  }
  EXPECT_EQ(count.count(), 0);
}

TEST_F(ManagerTest, ANewerManagerReplacesTheOlder) {
  Manager* a = MakeManager(5);
  a->gameObject()->SetActive(true);
  Manager* b = MakeManager(5);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(Manager::Instance, b);
  // A frame later the newer manager must still be in place: nothing the older one does meanwhile
  // may clear or retake Instance.
  app.frames(1);
  EXPECT_EQ(Manager::Instance, b);
}

}  // namespace
}  // namespace gs
