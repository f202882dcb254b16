/*
 * Sets a career level up, marks its objectives as they are met and ends it when none is left. One
 * table ties each target to its flag, its row on screen and its running total, and the methods
 * that deal with objectives walk that table. Start sets the flags of categories without a target,
 * UpdateObjectives sets the others when it is called, and Update watches the flags while the game
 * is running. GiveLevelRewards stands apart from this: it stores the prizes in Prefs and fills the
 * reward panel.
 */
#include "play/LevelObjChecker.h"

#include "progression/CurrencyManager.h"

#include <string>

#include "arena/xpAnimal.h"
#include "core/SaturatingMath.h"
#include "creature/PlayerController.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gs {

LevelObjChecker* LevelObjChecker::Instance = nullptr;

GS_RESET_STATICS(LevelObjChecker) { LevelObjChecker::Instance = nullptr; }

namespace {
// One row per category, in objective order.
struct Category {
  int LevelObjChecker::*target;
  bool LevelObjChecker::*flag;
  Handle<GameObject> GameUiManager::*task;
  Handle<Text> GameUiManager::*count;
  // A function rather than a number, so the total is read at the moment of the check and not when
  // the table is built.
  int (*value)();
};
const Category kCategories[] = {
    {&LevelObjChecker::_carsToDestroy, &LevelObjChecker::CarsDestroyed, &GameUiManager::CarsTask,
     &GameUiManager::DestroyedCars, [] { return GameManager::CarsDestroyed; }},
    {&LevelObjChecker::_buildingsToDestroy, &LevelObjChecker::BuildingsDestroyed, &GameUiManager::BuildingsTask,
     &GameUiManager::DestroyedBuildings, [] { return GameManager::BuildingsDestroyed; }},
    {&LevelObjChecker::_pepoleToEat, &LevelObjChecker::PeopleKilled, &GameUiManager::PeopleTask,
     &GameUiManager::KilledPeople, [] { return GameManager::PeopleKilled; }},
    {&LevelObjChecker::_BikesToDestroy, &LevelObjChecker::BikesDestroyed, &GameUiManager::BikesTask,
     &GameUiManager::DestroyedBikes, [] { return GameManager::BikesDestroyed; }},
    {&LevelObjChecker::_heliToDestroy, &LevelObjChecker::HeliDestroyed, &GameUiManager::HeliTasks,
     &GameUiManager::DestroyedHelis, [] { return GameManager::HeliDestroyed; }},
    {&LevelObjChecker::_levelToAchive, &LevelObjChecker::LevelAchived, &GameUiManager::LevelAchiveTask,
     &GameUiManager::CurrentLevel, [] { return xpAnimal::CurrentLevel; }},
    {&LevelObjChecker::_tanksToDestroy, &LevelObjChecker::TankDestroyed, &GameUiManager::TanksTask,
     &GameUiManager::DestroyedTanks, [] { return GameManager::TanksDestroyed; }},
    {&LevelObjChecker::_boatsToDestroy, &LevelObjChecker::BoatDestroyed, &GameUiManager::BoatTask,
     &GameUiManager::DestroyedBoats, [] { return GameManager::BoatsDestroyed; }},
};
}  // namespace

void LevelObjChecker::Awake() {
  // The newest checker wins and the older one's whole object is destroyed.
  if (Instance && Instance != this) Destroy(Instance->gameObject());
  Instance = this;
}

void LevelObjChecker::OnDestroy() {
  // An older checker may be destroyed after its successor took over; the test keeps it from
  // clearing the new Instance.
  if (Instance == this) Instance = nullptr;
}

void LevelObjChecker::SpawnBosses() {
  GameObject* player = GameManager::Instance ? GameManager::Instance->CurrentPlayer.get() : nullptr;
  auto* pc = player ? player->GetComponent<PlayerController>() : nullptr;
  // Without a player or its PlayerController the choice falls to PlunkBoses.
  const auto& list = pc && pc->isZorboPlunk ? VantorBoses : PlunkBoses;
  // The shorter list sets the limit: three bosses with two spawn points give two bosses. A missing
  // point skips its boss, so indexes in bosses_ need not match the spawn points.
  for (size_t i = 0; i < list.size() && i < BossSpawnPoints.size(); ++i) {
    GameObject* at = BossSpawnPoints[i].get();
    if (!at) continue;
    if (GameObject* boss = Instantiate(list[i], at->transform().position(), at->transform().rotation()))
      bosses_.push_back(boss);
  }
}

void LevelObjChecker::Start() {
  SpawnBosses();
  GameUiManager* ui = GameUiManager::Instance;
  for (const Category& c : kCategories) {
    if (this->*c.target > 0) continue;
    // A category without a target counts as met from the start, otherwise AllMet could never be
    // true. A level with no targets at all completes as soon as play starts.
    this->*c.flag = true;
    if (ui)
      if (GameObject* row = (ui->*c.task).get()) row->SetActive(false);
  }
  if (ui) ui->LevelObjectivesText();
  if (TimeManager* t = TimeManager::Instance) {
    t->_timeStart = true;
    t->_totalTime = LevelTime;
  }
  if (ui) ui->ShowObjectives();
}

void LevelObjChecker::UpdateObjectives() {
  GameUiManager* ui = GameUiManager::Instance;
  // Comes before the loop so that the tick written below is the last text a met row receives.
  if (ui) ui->UpdateKilledText();
  for (const Category& c : kCategories) {
    int target = this->*c.target;
    // At least, not equal, since a total may jump past its target: with a target of 2, a total of
    // 3 sets the flag and shows 2 with the tick. The flag is not cleared here if the total drops
    // later.
    if (target > 0 && c.value() >= target) {
      this->*c.flag = true;
      // Met reads as met without the colour too: a tick, and the count stops at the target
      // (never "3/2").
      if (ui)
        if (Text* t = (ui->*c.count).get()) {
          t->color = Color{0, 1, 0, 1};
          t->text = "\u2713" + std::to_string(target);
        }
    }
  }
}

// Reads the flags, not the totals, so a target that has been reached counts only after
// UpdateObjectives has run.
bool LevelObjChecker::AllMet() const {
  for (const Category& c : kCategories)
    if (!(this->*c.flag)) return false;
  return true;
}

void LevelObjChecker::Update() {
  GameManager* gm = GameManager::Instance;
  if (gm && gm->GameStart && AllMet()) {
    // Cleared before LevelCompleted, so the next frame's Update does not complete the level again.
    gm->GameStart = false;
    gm->LevelCompleted();
  }
}

// Pays on every call, so a second call would add the same prizes again. Payment does not depend on
// the screen: a prize without a slot, or a run without a GameUiManager, is still stored.
void LevelObjChecker::GiveLevelRewards() {
  GameUiManager* ui = GameUiManager::Instance;
  for (size_t i = 0; i < prizes.size(); ++i) {
    const Tovi_Reward& p = prizes[i];
    if (ui && i < ui->rewardPanelsprite.size())
      if (Image* img = ui->rewardPanelsprite[i].get()) img->sprite = p._sp;
    Text* text = ui && i < ui->rewardPaneltext.size() ? ui->rewardPaneltext[i].get() : nullptr;
    // With 100 stored and a prize of 50, an adding prize leaves 150 and any other kind overwrites
    // it with 50.
    if (p.addValue) {
      if (text) text->text = std::to_string(p.value);
      Prefs::SetInt(p.prefsValue, SaturatingAdd(Prefs::GetInt(p.prefsValue, 0), p.value));
    } else {
      if (text) text->text = p._name;
      Prefs::SetInt(p.prefsValue, p.value);
    }
  }
  // Slots the level has no prize for stay empty.
  if (ui) {
    for (size_t i = prizes.size(); i < ui->rewardPanelsprite.size(); ++i)
      if (Image* img = ui->rewardPanelsprite[i].get()) img->gameObject()->SetActive(false);
    for (size_t i = prizes.size(); i < ui->rewardPaneltext.size(); ++i)
      if (Text* t = ui->rewardPaneltext[i].get()) t->gameObject()->SetActive(false);
    if (GameObject* panel = ui->rewardPanel.get()) panel->SetActive(true);
  }
  // Balances on screen follow what the prizes paid into them.
  if (const CurrencyManager* store = CurrencyManager::instance)
    for (const Tovi_Reward& p : prizes) {
      // The prizes went straight into Prefs and not through CurrencyManager, so the change events
      // have to be raised by hand.
      if (p.prefsValue == store->_coinsPref) CurrencyManager::coinsChangedEvent.Raise(p.prefsValue);
      if (p.prefsValue == store->_gemsPref) CurrencyManager::gemsChangedEvent.Raise(p.prefsValue);
    }
}

}  // namespace gs
