/*
 * Runs one arena match from the tutorial to the paid results. Start puts the player first in
 * scoreList, StartGame waits until movement is allowed, and SpawnEnemies appends the rivals behind
 * the player. FixedUpdate copies the fighters' points into that list and FindPositions ranks it.
 * PlayerKilled or TimesUp ends the play, and PlayerKilledContinue then starts GameOver, which pays
 * by place and fills lastResult. That result is static, so the report can still read it when the
 * manager is gone.
 */
#include "arena/Manager.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdConsent.h"
#include "ads/AdsManager.h"
#include "progression/RewardAdPanels.h"
#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "engine/audio/AudioSource.h"
#include "engine/hub/Report.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/StringTable.h"
#include "core/PlayGates.h"
#include "core/PlayClock.h"
#include "progression/CurrencyManager.h"
#include "progression/PowerupManager.h"

namespace gs {

Manager* Manager::Instance = nullptr;
Manager::Result Manager::lastResult;

GS_RESET_STATICS(Manager) {
  Manager::Instance = nullptr;
  Manager::lastResult = {};
}

namespace {

constexpr int kMenuScene = 1;

// Writes a number after a one-character prefix into a label without a temporary string.
void SetNumber(Text* t, char prefix, int value) {
  if (!t) return;
  char buf[16];
  // The longest int, -2147483648, takes 11 characters; with a prefix and the terminator that is
  // 13, so 16 bytes are enough. A zero prefix prints the number alone.
  int n = prefix ? std::snprintf(buf, sizeof buf, "%c%d", prefix, value) : std::snprintf(buf, sizeof buf, "%d", value);
  t->text.assign(buf, static_cast<size_t>(std::max(0, n)));
}

void SetText(const Handle<Text>& t, const std::string& s) {
  if (Text* x = t.get()) x->text = s;
}

// Returns null when the creature is gone or carries no xpAnimal, so callers have to check before
// using it.
xpAnimal* FighterOf(const Manager::Scores& s) {
  GameObject* g = s._animal.get();
  return g ? g->GetComponent<xpAnimal>() : nullptr;
}

// The driver's reward chime, as for a level's rewards.
void PlayRewardSound() {
  if (PlayGates* gm = PlayGates::driver)
    if (AudioSource* s = gm->PurchaseSuccess.get(); s && s->gameObject()->activeInHierarchy()) s->Play();
}

// Coins change through the store's key; the counter on screen follows when it shows it.
void AddCoins(int amount) {
  // A store without a coin entry counts as 100 coins, so a first reward of 50 leaves 150. The
  // addition saturates instead of overflowing.
  Prefs::SetInt(Keys::CoinsFixed, SaturatingAdd(Prefs::GetInt(Keys::CoinsFixed, 100), amount));
  Prefs::Save();
  if (CurrencyManager* cm = CurrencyManager::instance; cm && cm->_coinsPref == Keys::CoinsFixed)
    CurrencyManager::coinsChangedEvent.Raise(Keys::CoinsFixed);
}

}  // namespace

std::string Manager::PlaceText(int place) {
  static const char* const keys[] = {"arena.place_1st", "arena.place_2nd", "arena.place_3rd", "arena.place_nth"};
  // The clamp picks only the wording; the number passed in is the real one. Index 6 uses the
  // fourth key with "7".
  return T(keys[std::clamp(place, 0, 3)], {std::to_string(place + 1)});
}

int Manager::RewardFor(int place) { return place == 0 ? 100 : place == 1 ? 50 : place == 2 ? 30 : 10; }

int Manager::RivalCount(int spawnPoints, int names, int templates) {
  if (spawnPoints <= 0 || templates <= 0 || names <= 0) return 0;
  // Never more rivals than places to put them or names to give them: the draw's (exclusive)
  // top is capped by both, and with fewer than five of either there is one rival for each.
  const int high = std::min({spawnPoints, 10, names + 1});
  // With 8 spawn points and 6 names the top is min(8, 10, 7) = 7, so 5 or 6 rivals are drawn. With
  // 4 names it is at most 5, the range would be empty, and the second branch gives up to 4.
  return high > 5 ? Random::Range(5, high) : std::min({spawnPoints, names, 5});
}

void Manager::Awake() {
  // The newest manager wins. OnDestroy compares Instance with itself, so an older one that goes
  // away later does not clear the pointer or the callback of its successor.
  if (Instance && Instance != this) Destroy(Instance->gameObject());
  Instance = this;
  // The callback holds a bare this pointer, which is why OnDestroy has to clear it before the
  // object disappears.
  RewardAdPanels::_FmManager = [this] { _2xReward(); };
  sorted_.reserve(16);
}

void Manager::OnDestroy() {
  if (Instance == this) {
    Instance = nullptr;
    RewardAdPanels::_FmManager = nullptr;
  }
}

void Manager::Start() {
  if (PlayClock::clock) PlayClock::clock->_totalTime = _time;
  scoreList.clear();
  scoreList.reserve(16);
  GameObject* player = PlayGates::driver ? PlayGates::driver->CurrentPlayer.get() : nullptr;
  // The player must stay at index 0: PlayerFighter reads the front entry and ShowArrows takes the
  // rivals from index 1 on. The entry is added even when there is no player object, which keeps
  // those positions fixed.
  scoreList.emplace_back(player, "Player", 0);
  lastResult = {};
  if (PlayClock::clock) PlayClock::clock->startTime();
  StartCoroutine(StartGame());
}

xpAnimal* Manager::PlayerFighter() const { return scoreList.empty() ? nullptr : FighterOf(scoreList.front()); }

Routine Manager::StartGame() {
  PlayGates* gm = PlayGates::driver;
  if (gm) gm->GameStart = true;
  SetActive(_tutorial, true);
  SetActive(_topScores, true);
  while (!(PlayGates::driver && PlayGates::driver->_canmove)) co_await WaitForSeconds(0.1f);
  SetActive(_tutorial, false);
  SetActive(_GamePlayUI, true);
  playerName_ = Prefs::GetString(Keys::PlayerName, T("menu.you"));
  if (xpAnimal* xp = PlayerFighter()) {
    // The shop's boosts set the starting values; they do not add to them.
    if (PowerupManager::_dmgBoost) {
      xp->points = 10;
      xp->_damage = 3;
    }
    if (PowerupManager::_speedBoost) xp->_speed = 5;
    xp->_name = playerName_;
  }
  // Rivals come only after the wait above, so none is on the field while the tutorial still holds
  // the player.
  StartCoroutine(SpawnEnemies());
}

Routine Manager::SpawnEnemies() {
  int n = RivalCount(static_cast<int>(_spawnPoints.size()), static_cast<int>(_EnemyNames.size()),
                     static_cast<int>(enemy.size()));
  if (n == 0) Log::Error("Arena: no rival templates, spawn points or names; the match runs without rivals");
  // Each round removes the spawn point and the name it used, so no list entry serves two rivals.
  // The extra checks end the loop if either list runs out before the count does.
  while (n > 0 && !_spawnPoints.empty() && !_EnemyNames.empty()) {
    const size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(_spawnPoints.size())));
    const PrefabRef& prefab = enemy[static_cast<size_t>(Random::Range(0, static_cast<int>(enemy.size())))];
    GameObject* point = _spawnPoints[at].get();
    // A spawn point whose object is gone places its rival at the origin instead of skipping it.
    const Vector3 where = point ? point->transform().position() : Vector3{};
    GameObject* clone = Instantiate(prefab, where, Quaternion::identity());
    _spawnPoints.erase(_spawnPoints.begin() + static_cast<std::ptrdiff_t>(at));
    const Color color{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), 1};
    const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(_EnemyNames.size())));
    std::string name = _EnemyNames[pick];
    _EnemyNames.erase(_EnemyNames.begin() + static_cast<std::ptrdiff_t>(pick));
    if (xpAnimal* xp = clone ? clone->GetComponent<xpAnimal>() : nullptr) {
      xp->_myColor = color;
      xp->_name = name;
    }
    if (clone) scoreList.emplace_back(clone, std::move(name), 0);
    // Waiting a frame after each clone spreads the cost of creating the rivals over several
    // frames.
    co_await EndOfFrame();
    --n;
  }
}

void Manager::FixedUpdate() {
  // The board is refreshed on every eleventh step during play, not on each one, since it sorts and
  // rewrites all the labels.
  ++xx;
  // While the match is held the count runs on, so the first step after it resumes refreshes.
  if (xx < 11 || !PlayGates::driver || !PlayGates::driver->GameStart) return;
  for (Scores& s : scoreList)
    if (xpAnimal* xp = FighterOf(s)) s.points = xp->points;
  FindPositions(0);
  xx = 0;
}

// The result is negative when the first argument has more points, which puts high scores first: 30
// against 10 gives -1. Equal scores give 0, and std::sort promises no order between them.
int Manager::SortByPoints(const Scores& p2, const Scores& p1) {
  return p1.points > p2.points ? 1 : p1.points < p2.points ? -1 : 0;
}

void Manager::FillRow(Text* name, Text* points, const Scores& s, char prefix, bool& isPlayer) {
  GameObject* g = s._animal.get();
  // The player's row shows the saved name in white rather than the placeholder "Player" from the
  // list; a rival's row uses its own name and colour.
  isPlayer = g && g->CompareTag("Player");
  xpAnimal* xp = FighterOf(s);
  const Color c = isPlayer || !xp ? Color::white() : xp->_myColor;
  if (name) {
    name->text = isPlayer ? playerName_ : s.name;
    name->color = c;
  }
  SetNumber(points, prefix, s.points);
  if (points) points->color = c;
}

// Ranks the list, moves the crown, fills the live board and returns the player's place index. A k
// above 0 fills the final board as well. Points are taken from the list as they stand, not read
// from the fighters here.
int Manager::FindPositions(int k) {
  // The pointers refer to elements of scoreList, and adding a rival may move those elements. They
  // are therefore rebuilt on each call and must not be used after the list has changed.
  sorted_.clear();
  for (const Scores& s : scoreList) sorted_.push_back(&s);
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Scores* a, const Scores* b) { return SortByPoints(*a, *b) < 0; });
  // The place is the player's index in the ranking, also when the board has fewer rows.
  int place = 0;
  for (size_t i = 0; i < sorted_.size(); ++i) {
    GameObject* g = sorted_[i]->_animal.get();
    if (g && g->CompareTag("Player")) {
      place = static_cast<int>(i);
      break;
    }
  }
  if (!sorted_.empty())
    if (xpAnimal* lead = FighterOf(*sorted_.front())) SetActive(lead->_crown, true);
  bool isPlayer = false;
  for (size_t i = 0; i < sorted_.size() && i < _namesText.size(); ++i) {
    Text* points = i < _scoresText.size() ? _scoresText[i].get() : nullptr;
    FillRow(_namesText[i].get(), points, *sorted_[i], ' ', isPlayer);
  }
  // Every fighter behind the leader loses the crown, so a change of lead leaves just one crown
  // showing.
  for (size_t i = 1; i < sorted_.size(); ++i)
    if (xpAnimal* xp = FighterOf(*sorted_[i])) SetActive(xp->_crown, false);
  if (k > 0)
    for (size_t i = 0; i < _finalNamesText.size() && i < sorted_.size(); ++i) {
      Text* points = i < _finalPointsText.size() ? _finalPointsText[i].get() : nullptr;
      FillRow(_finalNamesText[i].get(), points, *sorted_[i], 'x', isPlayer);
    }
  return place;
}

void Manager::ShowKillStats(const std::string& p1, const std::string& p2) {
  SetText(_killP1, p1);
  SetText(_killP2, p2);
  StartCoroutine(ShowKillBox());
}

Routine Manager::ShowKillBox() {
  SetActive(_killedbox, true);
  co_await WaitForSeconds(2);
  SetActive(_killedbox, false);
}

void Manager::PlayerKilled() {
  PlayGates* gm = PlayGates::driver;
  if (gm) {
    // Clearing this flag also stops the board refresh, the arrows and the fighters' own updates,
    // which all test it.
    gm->GameStart = false;
    SetActive(gm->Joystick, false);
    SetActive(gm->AbilityButtons, false);
  }
  lastResult.died = true;
  // Tells TimesUp that an end box has already been asked for, so the clock running out later does
  // not start the death sequence a second time.
  ended_ = true;
  StartCoroutine(PlayerDiedCo());
}

Routine Manager::PlayerDiedCo() {
  if (PlayGates::driver) PlayGates::driver->StartCamRot();
  // The delay leaves the camera turn visible before the box covers it.
  co_await WaitForSeconds(3);
  SetActive(_YouDiedBox, true);
}

void Manager::TimesUp() {
  PlayGates* gm = PlayGates::driver;
  if (!gm) return;
  // Once the results are on screen the clock has nothing left to end.
  if (GameObject* box = _gameOverBox.get(); box && box->activeSelf()) return;
  if (!gm->GameStart) {
    // A kill in the last second clears the flag before the offer; declining it must still
    // end the match rather than leave it with no box to continue from.
    if (!ended_) PlayerKilled();
    return;
  }
  SetActive(gm->Joystick, false);
  SetActive(gm->AbilityButtons, false);
  SetActive(_timeUpBox, true);
  gm->GameStart = false;
  lastResult.died = false;
  ended_ = true;
}

// The results pay once per match, however often the continue buttons are pressed.
void Manager::PlayerKilledContinue() {
  if (paid_) return;
  // Set before the coroutine starts, so a second press finds it already true.
  paid_ = true;
  StartCoroutine(GameOver());
}

Routine Manager::GameOver() {
  AdConsent::PlayFinished();
  SetActive(_timeUpBox, false);
  SetActive(_YouDiedBox, false);
  if (PlayGates::driver) PlayGates::driver->GameStart = false;
  SetActive(_tutorial, false);
  SetActive(_GamePlayUI, false);
  SetActive(_gameOverBox, true);
  // Stopping the clock also ends the rivals' GiveBonus loops, which check it at the start of each
  // round.
  if (PlayClock::clock) PlayClock::clock->_timeStart = false;
  SetActive(_topScores, false);

  playerName_ = Prefs::GetString(Keys::PlayerName, T("menu.you"));
  // The ranking has to come first: the place decides the reward, and sorted_ is read again below
  // for the saved board.
  const int place = FindPositions(1);
  SetText(playerPosText, PlaceText(place));
  myreward = RewardFor(place);

  // The same amount is paid as experience and as coins, so second place adds 50 to each.
  Prefs::SetInt(Keys::Xp, SaturatingAdd(Prefs::GetInt(Keys::Xp, 0), myreward));
  Prefs::Save();
  SetNumber(_rewardCoinsText.get(), 0, myreward);
  AddCoins(myreward);
  PlayRewardSound();

  xpAnimal* player = PlayerFighter();
  const int points = player ? player->points : 0;
  // Only a strictly higher score is a new best; matching the old one changes nothing. The
  // comparison comes before the write, which would make it false.
  const bool newBest = Prefs::GetInt(Keys::Best, 0) < points;
  if (newBest) {
    Prefs::SetInt(Keys::Best, points);
    SetActive(_newHighScore, true);
    SetNumber(_newHighscoreText.get(), 0, points);
    Prefs::Save();
  }

  lastResult.over = true;
  lastResult.place = place;
  lastResult.reward = myreward;
  // Read after the write above, so a new best is already included.
  lastResult.best = Prefs::GetInt(Keys::Best, 0);
  lastResult.newBest = newBest;
  lastResult.board.clear();
  // The pointers are still valid because nothing since FindPositions has suspended this routine or
  // changed scoreList. The names and points are copied, as the result outlives the list.
  for (const Scores* s : sorted_) {
    GameObject* g = s->_animal.get();
    lastResult.board.emplace_back(g && g->CompareTag("Player") ? playerName_ : s->name, s->points);
  }
  Log::Info("Arena: place " + PlaceText(place) + ", reward " + std::to_string(myreward));

  co_await WaitForSeconds(1);
  // Rows appear one by one, limited by the shorter of the two lists. With 8 of them the button
  // follows after 1 + 8 * 0.3 + 1 = 4.4 seconds.
  for (size_t j = 0; j < scoreList.size() && j < finalscores.size(); ++j) {
    SetActive(finalscores[j], true);
    co_await WaitForSeconds(0.3f);
  }
  co_await WaitForSeconds(1);
  SetActive(Btn1, true);
}

void Manager::ContinueBtn1() {
  SetActive(_rewardsPanel, true);
  StartCoroutine(delayBtn2());
}

Routine Manager::delayBtn2() {
  // The first button goes at once, and the second arrives after the pause, so the two are not
  // offered together.
  SetActive(Btn1, false);
  co_await WaitForSeconds(1.75f);
  SetActive(Btn2, true);
}

void Manager::_2xReward() {
  // One double reward per match, however often the advertisement pays.
  if (doubled_) return;
  doubled_ = true;
  lastResult.doubled = true;
  AddCoins(2 * myreward);
  PlayRewardSound();
  SetActive(_2xBtn, false);
  SetNumber(_rewardCoinsText.get(), 0, 2 * myreward);
}

void Manager::RestartGame() {
  // The draw gives 0 or 1, so about half of the returns to the menu ask for an advertisement.
  if (Random::Range(0, 2) == 1 && AdsManager::instance) AdsManager::instance->ShowInter();
  SceneManager::LoadScene(kMenuScene);
}

void Manager::ShowArrows() {
  PlayGates* gm = PlayGates::driver;
  if (!gm || !gm->GameStart || scoreList.empty()) return;
  GameObject* player = scoreList.front()._animal.get();
  if (!player) return;
  const Vector3 me = player->transform().position();
  // Arrow i belongs to the rival at i + 1, as the player holds entry 0. Rivals beyond the number
  // of arrows get none.
  for (size_t i = 0; i + 1 < scoreList.size() && i < _arrows.size(); ++i) {
    GameObject* arrow = _arrows[i].get();
    if (!arrow) continue;
    const Scores& rival = scoreList[i + 1];
    xpAnimal* xp = FighterOf(rival);
    GameObject* g = rival._animal.get();
    if (!xp || !g || xp->_isdead) {
      arrow->SetActive(false);
      continue;
    }
    arrow->SetActive(true);
    if (auto* img = arrow->GetComponent<Image>()) img->color = xp->_myColor;
    if (i < _arrowLevel.size()) SetNumber(_arrowLevel[i].get(), 0, xp->level);
    const Vector3 p = g->transform().position();
    // Turns the distance on the ground into a screen offset held to the rim. A rival 20 units away
    // in x and 2 in z gives 1080, cut to 800, and 192, so its arrow stays; at 10 and 3 it gives
    // 540 and 288, inside the inner box, and the arrow is hidden.
    const Vector2 at{Mathf::Clamp((p.x - me.x) * 54.0f, -800.0f, 800.0f), Mathf::Clamp((p.z - me.z) * 96.0f, -480.0f, 480.0f)};
    if (auto* rt = arrow->GetComponent<RectTransform>()) rt->anchoredPosition = at;
    // Only rivals beyond the inner box keep their arrow at the rim.
    if (at.x > -780 && at.x < 780 && at.y > -460 && at.y < 460) arrow->SetActive(false);
  }
}

void Manager::AddReport() {
  // The provider captures nothing and reads only statics, so it may run when no manager exists. It
  // adds no "arena" object until there is a manager or a finished match.
  Report::AddProvider([](nlohmann::json& j) {
    if (!Instance && !lastResult.over) return;
    nlohmann::json a;
    const Result& r = lastResult;
    a["over"] = r.over;
    // The player is one of the entries, hence the subtraction.
    a["rivals"] = Instance ? static_cast<int>(Instance->scoreList.size()) - 1 : static_cast<int>(r.board.size()) - 1;
    if (r.over) {
      // The stored place counts from 0, the reported one from 1.
      a["place"] = r.place + 1;
      a["placeText"] = PlaceText(r.place);
      a["reward"] = r.reward;
      a["best"] = r.best;
      a["newBest"] = r.newBest;
      a["doubled"] = r.doubled;
      a["ended"] = r.died ? "died" : "timeUp";
      nlohmann::json board = nlohmann::json::array();
      for (const auto& [name, points] : r.board) board.push_back({{"name", name}, {"points", points}});
      a["board"] = board;
    }
    j["arena"] = a;
  });
}

}  // namespace gs
