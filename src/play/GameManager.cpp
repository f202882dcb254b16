/*
 * Runs one play session from scene start to result. Start reads the saved mode and launches a
 * coroutine that activates a creature, places it and its cameras, and brings up the controls. From
 * there events and button calls drive it: a defeat opens the second-chance offer, which leads
 * either back into play or to the end of the run. The result field, GameStart, _canmove, the time
 * scale and TimeManager's running flag together describe the state, so each path that freezes play
 * needs a matching one that releases it. The timed sequences are coroutines and look up shared
 * objects again after their waits.
 */
#include "play/GameManager.h"

#include "ads/AdsManager.h"
#include "arena/Manager.h"
#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "creature/PlayerController.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/animation/Animator.h"
#include "engine/hub/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "play/ResultBanner.h"
#include "play/TimeManager.h"
#include "ads/AdConsent.h"
#include "ads/Brax_Prromo.h"
#include "progression/MenuSelection.h"
#include "progression/PowerupManager.h"

namespace gs {

GameManager* GameManager::Instance = nullptr;

GS_RESET_STATICS(GameManager) { GameManager::Instance = nullptr; }

namespace {
void Play(const Handle<AudioSource>& h) {
  if (AudioSource* s = h.get()) s->Play();
}
// Gives null both for an empty handle and for an object without a VirtualCamera, so callers need a
// single test.
VirtualCamera* Rig(const Handle<GameObject>& h) { return h ? h->GetComponent<VirtualCamera>() : nullptr; }
}  // namespace

// The newest manager wins: an earlier one is destroyed and the static pointers move to this one.
// OnDestroy relies on this by clearing them only if they still belong to the object going away.
void GameManager::Awake() {
  if (Instance && Instance != this) Destroy(Instance->gameObject());
  Instance = this;
  driver = this;
  // The creature's defeat has already stopped the run; the offer of a second chance follows.
  defeatToken_ = xpAnimal::playerDefeated.Subscribe([this] {
    // A replaced manager stays subscribed until its OnDestroy, so it must not open an offer for
    // the new scene. Panel 0 is the offer after a death.
    if (Instance == this) ShowExtraLifePanel(0);
  });
}

void GameManager::OnDestroy() {
  // Comes before the early return because the handler captures this; a replaced manager has to
  // drop its subscription too.
  xpAnimal::playerDefeated.Unsubscribe(defeatToken_);
  if (Instance != this) return;
  Instance = nullptr;
  driver = nullptr;
}

void GameManager::Start() {
  IsMeteorFalling = false;
  // Mode 0 is a career level and mode 1 is free mode; with another value neither coroutine starts
  // and no creature is brought up here.
  int mode = Prefs::GetInt(Keys::ModeToPlay);
  if (mode == 0)
    StartCoroutine(LevelStartCoroutine());
  else if (mode == 1)
    StartCoroutine(FreeModeStart());
  SetCityMode();
  // These counters are static and outlive a scene load, so without the reset a restarted level
  // would begin with the last run's kills.
  CarsDestroyed = BuildingsDestroyed = PeopleKilled = BikesDestroyed = 0;
  HeliDestroyed = TanksDestroyed = BoatsDestroyed = 0;
}

// City 0 is day and 1 is night. Another stored value leaves the lights and sky as they are, and a
// missing sky material keeps the current sky.
void GameManager::SetCityMode() {
  int city = Prefs::GetInt(Keys::CityMode);
  if (city != 0 && city != 1) return;
  bool day = city == 0;
  SetActive(DirectionLightDay, day);
  SetActive(NightDirectLight, !day);
  if (auto sky = day ? DaySkyBox : NightSkyBox) RenderSettings::current().sky = sky;
}

// Call this after the creature has been moved to its spawn point, because the follow rig is placed
// from its current position. The minimap camera becomes a child of the creature, 30 units up and
// looking straight down, so it travels along without further code.
void GameManager::PlaceCameras(GameObject* creature) {
  if (GameObject* mini = MiniMapCam.get()) {
    mini->transform().SetParent(&creature->transform(), false);
    mini->transform().SetLocalPosition({0, 30, 0});
    mini->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
  }
  Vector3 p = creature->transform().position();
  if (GameObject* rig = freeLookvcam.get()) {
    // The height is a fixed world value, not relative to the creature. For a creature at (10, 0,
    // 20) the rig starts at (10, 15.1, 6), then follows its target.
    rig->transform().SetPosition({p.x, 15.1f, p.z - 14});
    if (auto* v = rig->GetComponent<VirtualCamera>()) {
      v->follow = &creature->transform();
      v->lookAt = &creature->transform();
    }
  }
}

// Brings up a career level: picks the level and creature lists by career, activates one of each,
// starts the intro alongside, then places the creature and cameras. A bad level or creature number
// falls back to the first entry with a logged error.
Routine GameManager::LevelStartCoroutine() {
  isPlayCutScene = true;
  bool vantor = MenuManager::_selectedCareerMode == 0;
  auto& levels = vantor ? VantorLevels : ZorboPlunkLevels;
  auto& players = vantor ? _vantorPlayer : _zorboPlunkPlayers;
  // Level numbers count from 1 and the list from 0, so level 3 is entry 2.
  int index = LevelSelManager::levelNumber - 1;
  if (index < 0 || index >= static_cast<int>(levels.size()) || !levels[static_cast<size_t>(index)]) {
    Log::Error("GameManager: no level " + std::to_string(LevelSelManager::levelNumber) + " in career " +
               std::to_string(MenuManager::_selectedCareerMode) + "; playing level 1");
    index = 0;
    // The number is corrected along with the index because the reward, the unlock and the
    // next-level button all work from levelNumber, and must match the level really played.
    LevelSelManager::levelNumber = 1;
  }
  // The fallback to entry 0 needs at least one entry, so empty lists end the start here before
  // that index is used.
  if (levels.empty() || players.empty()) {
    Log::Error("GameManager: the scene has no levels or no creatures");
    co_return;
  }
  SetActive(levels[static_cast<size_t>(index)], true);
  int creature = LevelObjChecker::Instance ? LevelObjChecker::Instance->_characterToSpawn : 0;
  if (creature < 0 || creature >= static_cast<int>(players.size()) || !players[static_cast<size_t>(creature)]) {
    Log::Error("GameManager: no creature " + std::to_string(creature) + "; playing creature 0");
    creature = 0;
  }
  GameObject* player = players[static_cast<size_t>(creature)].get();
  player->SetActive(true);
  // Opens the gate for LateUpdate to schedule a meteor. The meteor coroutine reads CurrentPlayer
  // after its wait.
  GameStart = true;
  CurrentPlayer = player;
  StartCoroutine(GameStartIntro());

  // An empty spawn list falls back to the free-mode spawn point.
  GameObject* spawn = nullptr;
  if (!_playerSapwns.empty()) {
    spawn = _playerSapwns[static_cast<size_t>(Random::Range(0, static_cast<int>(_playerSapwns.size())))].get();
  } else {
    Log::Error("GameManager: no player spawn points; using the free-mode spawn point");
  }
  // Also covers a picked list entry that holds no object. If the free-mode point is missing too,
  // the creature stays where the scene has it.
  if (!spawn) spawn = FreeModeSpawnPoint.get();
  if (spawn) player->transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());

  PlaceCameras(player);
  if (VirtualCamera* side = Rig(SideLookCam)) {
    side->follow = &player->transform();
    side->lookAt = &player->transform();
  }
  co_await NextFrame();
}

// The opening timeline, in seconds from its start: the side camera is on until 2, the black bars
// give way to the controls at 6, and the objectives container goes at 16. Clearing isPlayCutScene
// at 6 is also what lets CardToPanel begin to move its cards.
Routine GameManager::GameStartIntro() {
  SetActive(SideLookCam, true);
  SetActive(StartObjjContainer, true);
  SetActive(BlackBars, true);
  _canmove = true;
  co_await WaitForSeconds(2);
  SetActive(SideLookCam, false);
  co_await WaitForSeconds(4);
  isPlayCutScene = false;
  SetActive(BlackBars, false);
  SetActive(AbilityButtons, true);
  SetActive(Joystick, true);
  SetActive(LevelTasks, true);
  SetActive(MiniMap, true);
  co_await WaitForSeconds(10);
  SetActive(StartObjjContainer, false);
  if (GameUiManager::Instance) GameUiManager::Instance->AnimateBtnsGlow();
}

// Brings up free mode. The creature list follows the stored player type here, not the selected
// career, and there is no intro: the controls appear after one second and movement is allowed from
// then on.
Routine GameManager::FreeModeStart() {
  SetActive(FreeModeManager, true);
  auto& players = Prefs::GetInt(Keys::PlayerType) == 0 ? _vantorPlayer : _zorboPlunkPlayers;
  int creature = PlayerSelManager::selectedPlayer;
  if (creature < 0 || creature >= static_cast<int>(players.size()) || !players[static_cast<size_t>(creature)]) {
    Log::Error("GameManager: no creature " + std::to_string(creature) + "; playing creature 0");
    creature = 0;
  }
  if (players.empty()) co_return;
  GameObject* player = players[static_cast<size_t>(creature)].get();
  CurrentPlayer = player;
  player->SetActive(true);
  if (GameObject* spawn = FreeModeSpawnPoint.get())
    player->transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
  PlaceCameras(player);
  co_await WaitForSeconds(1);
  SetActive(AbilityButtons, true);
  SetActive(Joystick, true);
  Log::Info("FreeModeStarted");
  _canmove = true;
}

void GameManager::LateUpdate() {
  if (UseMeteor && !IsMeteorFalling && GameStart) {
    // Set before the coroutine starts, so later frames during the wait do not start another one.
    // GiveLifeToPlayer clears it to allow a new meteor.
    IsMeteorFalling = true;
    StartCoroutine(StartMeteorFall());
  }
}

Routine GameManager::StartMeteorFall() {
  // The wait shortens by a second per creature level: with the default 10 s, a level 3 creature
  // gets its meteor after 7 s.
  co_await WaitForSeconds(MeteorSpawnTime - static_cast<float>(xpAnimal::CurrentLevel));
  // The run can end during the wait, and GameOver clears GameStart, so the state and the player
  // are checked afresh here.
  if (!GameStart) co_return;
  GameObject* player = CurrentPlayer.get();
  if (!player || !Kel_ObjectPooler::instance) co_return;
  // Whole units from 0 to 14 on each axis. Neither is negative, so the meteor is aimed at the
  // creature's own position or toward positive x and z.
  int a = Random::Range(0, 15), b = Random::Range(0, 15);
  Vector3 at = player->transform().position() + Vector3{static_cast<float>(a), 0, static_cast<float>(b)};
  GameObject* m = Kel_ObjectPooler::instance->SpawnFromPool("Meteor", at, Quaternion::identity());
  Meteor = m;
  // Detaches the meteor from whatever parent it has while keeping its world position.
  if (m) m->transform().SetParent(nullptr, true);
}

// The win camera takes the creature's pose before it is switched on, so its first picture is
// already from the right place. If either object is missing the cameras are still swapped.
void GameManager::StartCamRot() {
  GameObject* player = CurrentPlayer.get();
  GameObject* win = winCamera.get();
  if (player && win)
    win->transform().SetPositionAndRotation(player->transform().position(), player->transform().rotation());
  SetActive(MainCamera, false);
  SetActive(winCamera, true);
}

void GameManager::LevelCompleted() { StartCoroutine(LevelCompleteCo()); }

Routine GameManager::LevelCompleteCo() {
  // Set before the long wait: while the result is not Playing, PauseButton refuses, so the ending
  // cannot be paused before its panel is up.
  result = PlayResult::Won;
  AdConsent::PlayFinished();
  ResultBanner::Show("LEVEL COMPLETE");
  GameObject* player = CurrentPlayer.get();
  if (player && WinParticals) Instantiate(WinParticals, player->transform().position(), Quaternion::identity());
  Play(LevelCompSound);
  SetActive(pauseBtn, false);
  SetActive(TimeBar, false);
  SetActive(LevelTasks, false);
  // The boost flags are static, so a boost still running at the end would otherwise carry over
  // into the next run.
  PowerupManager::_dmgBoost = false;
  PowerupManager::_speedBoost = false;
  SetActive(MiniMap, false);
  SetActive(AbilityButtons, false);
  SetActive(Joystick, false);
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = false;
  StartCamRot();
  DoLastRoar.Raise();
  co_await WaitForSeconds(8);

  // After a won level: half the time our own promotion, else an interstitial; level 1 always
  // gets the promotion.
  int ad = Random::Range(0, 2);
  if (ad == 0 && LevelSelManager::levelNumber != 1) {
    if (AdsManager::instance) AdsManager::instance->ShowInter();
  } else if (Brax_Prromo::_instance) {
    Brax_Prromo::_instance->ShowRandomAd();
  }
  ShowRandomRewardOffer();
  if (GameUiManager::Instance) GameUiManager::Instance->LevelCompReward();
  if (LevelObjChecker::Instance && LevelObjChecker::Instance->HasReward) LevelObjChecker::Instance->GiveLevelRewards();
  Play(PurchaseSuccess);
  const std::string key = Keys::LvlUnlock(MenuManager::_selectedCareerMode);
  // The stored number is the highest level unlocked, and it moves only when that very level is
  // won. With 5 stored, winning level 5 stores 6, while replaying level 3 leaves 5.
  if (Prefs::GetInt(key) == LevelSelManager::levelNumber) {
    Prefs::SetInt(key, LevelSelManager::levelNumber + 1);
    Log::Info("LevelIncreased");
  }
  co_await WaitForSeconds(1);
  if (GameUiManager::Instance) SetActive(GameUiManager::Instance->LevelCompletePanel, true);
}

// Offers one multiplier button picked at random. MultiplyRewardCo later hides the whole list, so
// it need not know which one was shown.
void GameManager::ShowRandomRewardOffer() {
  if (RewardXBtns.empty()) return;
  SetActive(RewardXBtns[static_cast<size_t>(Random::Range(0, static_cast<int>(RewardXBtns.size())))], true);
}

void GameManager::GameOver() {
  result = PlayResult::Failed;
  AdConsent::PlayFinished();
  // The second-chance offer may have frozen time at 0; the ending has to run at normal speed.
  // Clearing GameStart below also stops a waiting meteor.
  Time::setTimeScale(1);
  GameStart = false;
  if (GameUiManager::Instance) SetActive(GameUiManager::Instance->ExtraLifePanel, false);
  StartCoroutine(GameOverCo());
}

Routine GameManager::GameOverCo() {
  // The clock decides the wording: a creature that dies with 40 s left gets LEVEL FAILED, while a
  // total time of zero or less gets TIME'S UP.
  ResultBanner::Show(TimeManager::Instance && TimeManager::Instance->_totalTime <= 0 ? "TIME'S UP" : "LEVEL FAILED");
  SetActive(pauseBtn, false);
  SetActive(TimeBar, false);
  SetActive(MiniMap, false);
  StartCamRot();
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = false;
  SetActive(AbilityButtons, false);
  SetActive(Joystick, false);
  SetActive(LevelTasks, false);
  PowerupManager::_dmgBoost = false;
  PowerupManager::_speedBoost = false;
  co_await WaitForSeconds(4);
  ShowRandomRewardOffer();
  if (GameUiManager::Instance) {
    GameUiManager::Instance->LvlFailReward();
    SetActive(GameUiManager::Instance->LevelFailedPanel, true);
  }
  Play(LooseSound);
}

// While kinematic, the body is not moved by forces or gravity, which holds the creature still
// during the offer. Without a player or a body this does nothing.
void GameManager::SetBodyKinematic(bool on) {
  if (GameObject* p = CurrentPlayer.get())
    if (auto* rb = p->GetComponent<Rigidbody>()) rb->setIsKinematic(on);
}

void GameManager::SetAnimBool(const char* name, bool v) {
  if (GameObject* p = CurrentPlayer.get())
    if (auto* pc = p->GetComponent<PlayerController>(); pc && pc->_anim) pc->_anim->SetBool(name, v);
}

// Opens the second-chance offer: 0 after a death, another value after time has run out. It stops
// the clock and the creature at once, then ExtraLifePanel shows the panel a second later.
// GiveLifeToPlayer, GiveExtraTime or NoThanksReviveBtn ends this state.
void GameManager::ShowExtraLifePanel(int Panelno) {
  result = PlayResult::SecondChance;
  if (Panelno != 0) ResultBanner::Show("TIME'S UP");
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = false;
  _canmove = false;
  SetBodyKinematic(true);
  GameUiManager* ui = GameUiManager::Instance;
  if (ui) {
    // Both buttons are hidden first, so one left on by an earlier offer does not appear beside the
    // new one.
    SetActive(ui->ExtraLifeBtn, false);
    SetActive(ui->ExtraTimeBtn, false);
  }
  if (Panelno != 0) {
    SetAnimBool("Walking", false);
    if (ui) SetActive(ui->ExtraTimeBtn, true);
  } else {
    SetAnimBool("Death", true);
    if (GameObject* p = CurrentPlayer.get()) {
      auto* xp = p->GetComponent<xpAnimal>();
      auto* voice = p->GetComponent<AudioSource>();
      if (xp && xp->deathSound && voice) voice->PlayOneShot(xp->deathSound);
    }
    if (ui) SetActive(ui->ExtraLifeBtn, true);
  }
  StartCoroutine(ExtraLifePanel());
}

Routine GameManager::ExtraLifePanel() {
  co_await WaitForSeconds(1);
  if (GameUiManager::Instance) SetActive(GameUiManager::Instance->ExtraLifePanel, true);
  // Freezing comes after the one-second wait, which leaves the death animation or the banner time
  // to be seen.
  Time::setTimeScale(0);
}

// Undoes the death offer and resumes play. The last meteor is switched off and its flag cleared,
// so LateUpdate can schedule a fresh one, with a full wait, once GameStart is true.
void GameManager::GiveLifeToPlayer() {
  if (GameObject* m = Meteor.get()) m->SetActive(false);
  IsMeteorFalling = false;
  result = PlayResult::Playing;
  SetBodyKinematic(false);
  GameStart = true;
  if (GameUiManager::Instance) SetActive(GameUiManager::Instance->ExtraLifePanel, false);
  SetAnimBool("Death", false);
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = true;
  _canmove = true;
  Time::setTimeScale(1);
}

void GameManager::GiveExtraTime() {
  result = PlayResult::Playing;
  SetBodyKinematic(false);
  // The time is set to 120, not added to what is left. Unlike the revive, this path leaves the
  // meteor and its flag alone.
  if (TimeManager::Instance) TimeManager::Instance->_totalTime = 120;
  GameStart = true;
  if (TimeManager::Instance) TimeManager::Instance->_timeStart = true;
  _canmove = true;
  if (GameUiManager::Instance) SetActive(GameUiManager::Instance->ExtraLifePanel, false);
  Time::setTimeScale(1);
}

// Declining the offer unfreezes time and closes the panel before the mode decides the ending. A
// career run fails through GameOver; in free mode the arena manager takes over, so the
// level-failed sequence here is not started.
void GameManager::NoThanksReviveBtn() {
  Time::setTimeScale(1);
  if (GameUiManager::Instance) SetActive(GameUiManager::Instance->ExtraLifePanel, false);
  int mode = Prefs::GetInt(Keys::ModeToPlay);
  if (mode == 0) {
    GameOver();
  } else if (mode == 1) {
    // The arena match decides: a kill with more than 1 s left, time-up otherwise.
    bool death = TimeManager::Instance && TimeManager::Instance->_totalTime > 1;
    result = PlayResult::ArenaOver;
    if (Manager* arena = Manager::Instance) death ? arena->PlayerKilled() : arena->TimesUp();
  }
}

// The buttons stay visible but stop reacting; AbilityBtnOn reverses it. Unset button handles are
// skipped.
void GameManager::AbilityBtnOFf() {
  for (auto* b : {RageBtn.get(), BeamBtn.get(), JumpBtn.get()})
    if (b) b->interactable = false;
}

void GameManager::AbilityBtnOn() {
  for (auto* b : {RageBtn.get(), BeamBtn.get(), JumpBtn.get()})
    if (b) b->interactable = true;
}

void GameManager::ButtonClickSound() { Play(ButtonClick); }

void GameManager::Orvane() {
  Play(ButtonClick);
  if (!otherGameAddress.empty()) Application::OpenURL(otherGameAddress);
}

}  // namespace gs
