/*
 * Drives the play screen: counters and objective cards, the end-of-run payout and its multiplier,
 * pausing, and scene changes. GameManager calls the payout methods when a run ends, and they leave
 * the paid amount in TotalReward, which the multiplier buttons then work from. Pause and resume
 * handle the time scale and TimeManager's running flag as a pair. The scene buttons set
 * SceneToLoad and, where needed, the level number, then share LoadSceneCo.
 */
#include "play/GameUiManager.h"

#include <string>

#include "ads/AdsManager.h"
#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/CurrencyManager.h"
#include "progression/MenuSelection.h"

namespace gs {

GameUiManager* GameUiManager::Instance = nullptr;

GS_RESET_STATICS(GameUiManager) { GameUiManager::Instance = nullptr; }

namespace {
void Show(const Handle<Text>& t, int v) {
  if (Text* x = t.get()) x->text = std::to_string(v);
}
}  // namespace

void GameUiManager::Awake() {
  if (Instance && Instance != this) Destroy(Instance->gameObject());
  Instance = this;
  screen = this;
  HookShopRewards(true);
  // Any fighter's level-up pops the level text up, as long as this is the screen in use.
  levelUpToken_ = xpAnimal::leveledUp.Subscribe([this](xpAnimal*) {
    if (Instance != this) return;
    if (Animator* a = LevelTextAnimator.get()) a->SetTrigger("PopUp");
  });
}

void GameUiManager::OnDestroy() {
  // The handler captures this, so it is removed even when a newer screen has already taken over
  // Instance. The static pointers are cleared only by their current owner.
  xpAnimal::leveledUp.Unsubscribe(levelUpToken_);
  HookShopRewards(false);
  if (Instance != this) return;
  Instance = nullptr;
  screen = nullptr;
}

void GameUiManager::Click() {
  if (GameManager::Instance)
    if (AudioSource* s = GameManager::Instance->ButtonClick.get()) s->Play();
}

void GameUiManager::LevelObjectivesText() {
  LevelObjChecker* c = LevelObjChecker::Instance;
  if (!c) return;
  // Each goal is written to two labels, hence the paired rows. Handles without a text are skipped
  // by Show.
  const std::pair<Handle<Text>*, int> rows[] = {
      {&CarsToDestroy, c->_carsToDestroy},   {&CarsToDestroy2, c->_carsToDestroy},
      {&BuildingsToDestroy, c->_buildingsToDestroy}, {&BuildingsToDestroy2, c->_buildingsToDestroy},
      {&BikesToDestroy, c->_BikesToDestroy}, {&BikesToDestroy2, c->_BikesToDestroy},
      {&HelisToDestroy, c->_heliToDestroy},  {&HelisToDestroy2, c->_heliToDestroy},
      {&PeopleToKill, c->_pepoleToEat},      {&PeopleToKill2, c->_pepoleToEat},
      {&levelToAchive, c->_levelToAchive},   {&levelToAchive2, c->_levelToAchive},
      {&TanksToDestroy, c->_tanksToDestroy}, {&TanksToDestroy2, c->_tanksToDestroy},
      {&BoatsToDestroy, c->_boatsToDestroy}, {&BoatsToDestroy2, c->_boatsToDestroy},
  };
  for (auto& [text, value] : rows) Show(*text, value);
}

void GameUiManager::UpdateKilledText() {
  Show(DestroyedCars, GameManager::CarsDestroyed);
  Show(DestroyedBuildings, GameManager::BuildingsDestroyed);
  Show(DestroyedBikes, GameManager::BikesDestroyed);
  Show(DestroyedHelis, GameManager::HeliDestroyed);
  Show(KilledPeople, GameManager::PeopleKilled);
  Show(CurrentLevel, xpAnimal::CurrentLevel);
  Show(DestroyedTanks, GameManager::TanksDestroyed);
  Show(DestroyedBoats, GameManager::BoatsDestroyed);
}

void GameUiManager::ShowObjectives() { StartCoroutine(ShowObjCo()); }

// Shows the cards of open objectives one after another. The first comes 5 s after the call and the
// next ones 2.3 s apart, so three open objectives appear at 5, 7.3 and 9.6 s.
Routine GameUiManager::ShowObjCo() {
  SetActive(SwipeToContinue, true);
  co_await WaitForSeconds(4);
  SetActive(SwipeToContinue, false);
  co_await WaitForSeconds(1);
  LevelObjChecker* c = LevelObjChecker::Instance;
  if (!c) co_return;
  const std::pair<bool LevelObjChecker::*, Handle<GameObject>*> cards[] = {
      {&LevelObjChecker::CarsDestroyed, &CarStartObj},   {&LevelObjChecker::BuildingsDestroyed, &BuilStartObj},
      {&LevelObjChecker::BikesDestroyed, &BikeStrtObj},  {&LevelObjChecker::HeliDestroyed, &HeliStrtObj},
      {&LevelObjChecker::PeopleKilled, &PeopleStrtObj},  {&LevelObjChecker::LevelAchived, &LevelStrtObj},
      {&LevelObjChecker::TankDestroyed, &TankStrtObj},   {&LevelObjChecker::BoatDestroyed, &BoatStartObj},
  };
  for (auto& [flag, card] : cards) {
    // Looked up again on each pass because the checker can go away during the wait. A flag that is
    // already true skips its card without a pause.
    c = LevelObjChecker::Instance;
    if (!c) co_return;
    if (c->*flag) continue;
    SetActive(*card, true);
    co_await WaitForSeconds(2.3f);
  }
}

void GameUiManager::LevelCompReward() {
  // Shared with LvlFailReward, so this screen pays one base reward whichever ending comes first.
  // It also keeps FixedReward, overwritten below, from being multiplied twice.
  if (paid_) return;
  paid_ = true;
  float remaining = TimeManager::Instance ? TimeManager::Instance->RemainingTime : 0.0f;
  // Whole seconds count double: 45.7 s left gives 90. If FixedReward were 100, level 3 would turn
  // it into 100 * 6 = 600, for a total of 690. The total is held between 0 and 10000, and the
  // saturating steps stop large values from wrapping before that clamp.
  RemainingTimeReward = 2 * static_cast<int>(remaining);
  FixedReward = SaturatingMul(FixedReward, SaturatingMul(LevelSelManager::levelNumber, 2));
  TotalReward = Mathf::Clamp(SaturatingAdd(RemainingTimeReward, FixedReward), 0, 10000);
  Show(TotalRewardTxt, TotalReward);
  if (CurrencyManager::instance) CurrencyManager::instance->AddCoins(TotalReward);
  Prefs::SetInt(Keys::Xp, SaturatingAdd(Prefs::GetInt(Keys::Xp, 0), Random::Range(50, 200)));
  Prefs::Save();
}

// A lost run pays a flat 50 coins and 50 XP, whatever the level or time left. TotalReward is set
// too, so the multiplier works on this ending as well.
void GameUiManager::LvlFailReward() {
  if (paid_) return;
  paid_ = true;
  TotalReward = 50;
  if (CurrencyManager::instance) CurrencyManager::instance->AddCoins(50);
  Show(LevelFailRewardTxt, TotalReward);
  Prefs::SetInt(Keys::Xp, SaturatingAdd(Prefs::GetInt(Keys::Xp, 0), 50));
  Prefs::Save();
}

void GameUiManager::Reward2x() { StartCoroutine(Reward2xCo()); }
void GameUiManager::Reward3x() { StartCoroutine(Reward3xCo()); }
Routine GameUiManager::Reward2xCo() { return MultiplyRewardCo(2); }
Routine GameUiManager::Reward3xCo() { return MultiplyRewardCo(3); }

Routine GameUiManager::MultiplyRewardCo(int k) {
  // One multiplier per run, however many advertisements pay out.
  if (multiplied_) co_return;
  // Set before the first wait, so a second button press finds it and leaves. It stays set even if
  // taking the coins back fails.
  multiplied_ = true;
  if (GameManager::Instance)
    for (auto& b : GameManager::Instance->RewardXBtns) SetActive(b, false);
  // Take back what was paid; only when that succeeds is the multiplied reward paid.
  bool tookBack = CurrencyManager::instance && CurrencyManager::instance->SubtractCoins(TotalReward);
  co_await WaitForSeconds(2);
  if (!tookBack) {
    Log::Error("Reward multiplier: the reward paid earlier could not be taken back; nothing multiplied");
    co_return;
  }
  // With 690 paid and k = 2, 690 was taken back and 1380 is paid now, a net gain of 690. Both
  // labels are updated because either ending's panel may be open.
  TotalReward = SaturatingMul(TotalReward, k);
  Show(TotalRewardTxt, TotalReward);
  Show(LevelFailRewardTxt, TotalReward);
  CurrencyManager::instance->AddCoins(TotalReward);
}

// The charge counters (UpdateRageLimittext, UpdateBeamLimittext) are with the shop, in
// GameUiManagerShop.cpp.

void GameUiManager::AnimateBtnsGlow() {
  for (auto& g : AbilitiBtnsGlow)
    if (GameObject* o = g.get())
      if (auto* t = o->GetComponent<UiTween>()) t->Restart();
}

// Reloads the active scene with levelNumber unchanged, so the same level starts again.
void GameUiManager::RestartButton() {
  Click();
  SceneToLoad = SceneManager::GetActiveScene().buildIndex;
  StartCoroutine(LoadSceneCo());
}

void GameUiManager::NextButton() {
  Click();
  SceneToLoad = SceneManager::GetActiveScene().buildIndex;
  Log::Info("SceneToLoad " + std::to_string(SceneToLoad));
  // Levels share one scene, so moving on means raising the number and reloading: 7 becomes 8. At
  // 30 there is no increase and scene 1 is loaded instead.
  if (LevelSelManager::levelNumber < 30)
    LevelSelManager::levelNumber += 1;
  else
    SceneToLoad = 1;
  StartCoroutine(LoadSceneCo());
}

void GameUiManager::HomeButton(int SceneNum) {
  if (AdsManager::instance) AdsManager::instance->ShowSecondNetworkInterstitial();
  Click();
  SceneToLoad = SceneNum;
  StartCoroutine(LoadSceneCo());
}

void GameUiManager::LoadScene() { StartCoroutine(LoadSceneCo()); }

// A progress of 0.9 counts as complete: 0.45 gives 50, and 0.9 or more gives 100.
int GameUiManager::LoadingPercent(float progress) {
  float p = Mathf::Clamp(progress / 0.9f, 0.0f, 1.0f);
  // The cast drops the fraction, so the small addition keeps a value that rounding left just under
  // a whole percent from showing one too low.
  return static_cast<int>(p * 100.0f + 1e-4f);
}

Routine GameUiManager::LoadSceneCo() {
  auto op = SceneManager::LoadSceneAsync(SceneToLoad);
  // Pause and the second-chance offer leave time at 0; resetting it here keeps the next scene from
  // starting frozen, whichever button led to the load.
  Time::setTimeScale(1);
  SetActive(LoadingScreen, true);
  while (!op->isDone()) {
    float p = Mathf::Clamp(op->progress() / 0.9f, 0.0f, 1.0f);
    if (Image* bar = LoadingBarFillingImage.get()) bar->setFillAmount(p);
    if (Text* t = LoadingScreenPercentText.get()) t->text = std::to_string(LoadingPercent(op->progress())) + "%";
    co_await NextFrame();
  }
}

bool GameUiManager::PanelHoldsTheWorld() const {
  for (const Handle<GameObject>* p : {&ExtraLifePanel, &LevelCompletePanel, &LevelFailedPanel})
    if (GameObject* g = p->get(); g && g->activeInHierarchy()) return true;
  // Also between the death or time-out and its offer, and in the end sequences.
  GameManager* gm = GameManager::Instance;
  // For example, ShowExtraLifePanel sets SecondChance a second before its panel opens, and a won
  // run waits about nine seconds for its own; the panel test alone would miss both gaps.
  return gm && gm->result != PlayResult::Playing;
}

void GameUiManager::PauseButton() {
  // Under a panel that froze the world a pause would stack a second panel whose resume
  // restarts a clock the offer stopped.
  if (PanelHoldsTheWorld()) return;
  Time::setTimeScale(0);
  if (AdsManager::instance) AdsManager::instance->ShowInter();
  Click();
  SetActive(PausePanel, true);
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = false;
}

// Reverses PauseButton. It starts the clock without asking whether it ran before, so it must
// follow a pause made during normal play.
void GameUiManager::ResumeButton() {
  Click();
  SetActive(PausePanel, false);
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = true;
  Time::setTimeScale(1);
}

void GameUiManager::ShowIntstitial() {
  if (AdsManager::instance) AdsManager::instance->ShowInter();
}

}  // namespace gs
