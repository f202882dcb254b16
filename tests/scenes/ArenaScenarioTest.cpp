/*
 * Plays arena matches in the play scene and checks how they start, what they pay and where they
 * lead afterwards. The long test lets the bot play to the rewards panel, then compares three views
 * of one result: the manager's last result, the texts on screen and the stored preferences. The
 * shorter ones leave a match early and follow the scene changes to and from the menu. Preferences
 * are written before Start, so that the match begins with known values.
 */
#include <gtest/gtest.h>

#include <set>

#include "progression/RewardAdPanels.h"
#include "bots/ArenaBot.h"
#include "arena/Manager.h"
#include "arena/xpAnimal.h"
#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/TimeManager.h"
#include "progression/MenuManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

class ArenaScenario : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> args) {
    test::StartPlayScene(app, args, GS_FIXTURE_DIR "/content");
  }
  // An empty handle counts as not shown, and so does an object that is active itself under an
  // inactive parent.
  static bool Shown(const Handle<GameObject>& h) { return h && h->activeInHierarchy(); }
  TestApp app;
};

// The bot plays a whole match from "GO" to the rewards panel; the store holds what the
// results screen paid.
TEST_F(ArenaScenario, TheBotPlaysAWholeMatchToTheResultBoard) {
  // Non-zero starting values tell adding from overwriting: 20 Xp and a reward of 50 must end as
  // 70, not 50.
  Prefs::SetInt("coins", 300);
  Prefs::SetInt("Xp", 20);
  Prefs::SetInt("Best", 5);
  Start({"--headless", "--scene", "play", "--mode", "arena", "--autoplay"});
  Manager* m = Manager::Instance;
  ASSERT_NE(m, nullptr) << "free mode switches the match on";
  EXPECT_TRUE(m->_tutorial->activeSelf()) << "the hint until the creature may move";
  EXPECT_TRUE(GameManager::Instance->GameStart);
  app.seconds(1.5);
  EXPECT_FALSE(m->_tutorial->activeSelf());
  EXPECT_TRUE(m->_GamePlayUI->activeSelf());
  app.seconds(2.2);
  // Read 3.7 s after the start, the sum of the two waits.
  EXPECT_EQ(TimeManager::Instance->_startTimerText->text, "GO");
  // Entry 0 is the player, so the rivals are the rest of the list.
  const size_t rivals = m->scoreList.size() - 1;
  EXPECT_GE(rivals, 5u);
  EXPECT_LE(rivals, 9u);
  std::set<std::string> names;
  for (size_t i = 1; i < m->scoreList.size(); ++i) names.insert(m->scoreList[i].name);
  // A set drops repeats: five rivals with one shared name would leave only four.
  EXPECT_EQ(names.size(), rivals) << "no name twice";

  auto* bot = GameObject::FindObjectOfType<ArenaBot>();
  ASSERT_NE(bot, nullptr);
  bool hunted = false, reachedEnd = false;
  for (int s = 0; s < 200 && !reachedEnd; ++s) {
    for (int f = 0; f < 60; ++f) {
      app.frames(1);
      // Sampled every frame, because a chase may be over within a second; the end of the match is
      // looked for only once a second, for at most 200 s.
      hunted = hunted || bot->mode() != 0;
    }
    reachedEnd = Shown(m->Btn2);
  }
  ASSERT_TRUE(reachedEnd) << "the bot walks the end screens to the rewards panel";
  EXPECT_TRUE(hunted) << "the bot chased or ran from a rival at some point";
  EXPECT_TRUE(Shown(m->_gameOverBox));
  EXPECT_TRUE(Shown(m->_rewardsPanel));
  EXPECT_FALSE(Shown(m->_topScores));

  // A reference to the static result, not a copy, so the checks after the double reward read its
  // current fields.
  const Manager::Result& r = Manager::lastResult;
  ASSERT_TRUE(r.over);
  EXPECT_EQ(r.board.size(), rivals + 1);
  EXPECT_EQ(m->playerPosText->text, Manager::PlaceText(r.place));
  EXPECT_EQ(r.reward, Manager::RewardFor(r.place));
  EXPECT_EQ(Prefs::GetInt("Xp"), 20 + r.reward);
  EXPECT_EQ(Prefs::GetInt("PlaysFinished"), 1) << "a finished match counts for the ad network's pacing";
  const int points = m->scoreList[0]._animal->GetComponent<xpAnimal>()->points;
  // The stored best only rises: 3 points keep 5, and 12 points store 12. Exactly 5 points are no
  // new best.
  EXPECT_EQ(Prefs::GetInt("Best"), std::max(5, points));
  EXPECT_EQ(r.newBest, points > 5);
  EXPECT_GE(Prefs::GetInt("coins"), 300 + r.reward) << "the place reward (and any coin pickups)";
  EXPECT_EQ(m->_rewardCoinsText->text, std::to_string(r.reward));
  for (size_t j = 0; j < r.board.size(); ++j) EXPECT_TRUE(Shown(m->finalscores[j])) << j;

  // The double reward, paid by a rewarded advertisement (headless, it ends by itself).
  const int coins = Prefs::GetInt("coins");
  m->_2xBtn->GetComponent<Button>()->onClick.Raise();
  app.seconds(8);
  EXPECT_EQ(RewardAdPanels::paid[6], 1);
  // The button pays twice the reward on top of what the match paid: a reward of 50 adds another
  // 100, and the text shows 100.
  EXPECT_EQ(Prefs::GetInt("coins"), coins + 2 * r.reward);
  EXPECT_EQ(m->_rewardCoinsText->text, std::to_string(2 * r.reward));
  EXPECT_FALSE(Shown(m->_2xBtn));
  EXPECT_TRUE(Manager::lastResult.doubled);
}

// The match's way back loads scene 1.
TEST_F(ArenaScenario, TheMenuButtonLeavesForSceneOne) {
  Start({"--scene", "play", "--mode", "arena"});
  ASSERT_NE(Manager::Instance, nullptr);
  app.seconds(2);
  Manager::Instance->RestartGame();
  // Stops as soon as the scene changes and gives up after 60 frames, leaving the next line to
  // report the failure.
  for (int i = 0; i < 60 && SceneManager::GetActiveScene().buildIndex != 1; ++i) app.frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  // The match's singleton must be cleared along with its scene, or later code would find a manager
  // that is gone.
  EXPECT_EQ(Manager::Instance, nullptr);
}

// The menu's arena button starts the match; its way back returns to the menu.
TEST_F(ArenaScenario, TheMenuStartsTheMatchAndTheMatchReturnsToIt) {
  Start({"--scene", "menu"});
  // Start goes through the play-scene helper, so the menu is loaded explicitly.
  SceneManager::LoadSceneNow(SceneIndex::Menu);
  app.frames(2);
  ASSERT_NE(MenuManager::Instance, nullptr);
  MenuManager::Instance->PlayFreeMode();  // the roster's PLAY ARENA button
  for (int i = 0; i < 120 && SceneManager::GetActiveScene().buildIndex != SceneIndex::Play; ++i) app.frames(1);
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Play);
  app.seconds(5);
  ASSERT_NE(Manager::Instance, nullptr);
  EXPECT_TRUE(Manager::Instance->_topScores->activeInHierarchy());
  // The player and at least five rivals.
  EXPECT_GE(Manager::Instance->scoreList.size(), 6u);
  Manager::Instance->RestartGame();
  for (int i = 0; i < 60 && SceneManager::GetActiveScene().buildIndex != SceneIndex::Menu; ++i) app.frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, SceneIndex::Menu);
}

}  // namespace
}  // namespace gs
