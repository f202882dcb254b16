#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/PlayGates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Prefabs.h"
#include "play/PlayResult.h"

namespace gs {

class AudioSource;
class Button;
struct SkyMaterial;

// The spine of the play scene: reads the menu's hand-over, brings up a career level or
// the arena, places the creature, runs the intro, schedules meteors and ends the run (won,
// failed, or the second-chance offer in between). The gates, counters and calls other
// subsystems use are its PlayGates.
class GameManager : public Component, public PlayGates {
 public:
  static GameManager* Instance;
  std::vector<Handle<GameObject>> VantorLevels;
  std::vector<Handle<GameObject>> ZorboPlunkLevels;
  std::vector<Handle<GameObject>> _vantorPlayer;
  std::vector<Handle<GameObject>> _zorboPlunkPlayers;
  std::vector<Handle<GameObject>> _playerSapwns;
  Handle<GameObject> FreeModeSpawnPoint;
  Handle<GameObject> SideLookCam;
  Handle<GameObject> freeLookvcam;
  Handle<GameObject> FreeModeManager;
  Handle<GameObject> LevelTasks;
  Handle<GameObject> BlackBars;
  Handle<GameObject> MainCamera;
  Handle<GameObject> winCamera;
  Handle<GameObject> DirectionLightDay;
  Handle<GameObject> NightDirectLight;
  std::shared_ptr<SkyMaterial> DaySkyBox;
  std::shared_ptr<SkyMaterial> NightSkyBox;
  Handle<GameObject> StartObjjContainer;
  Handle<AudioSource> ButtonClick;
  Handle<AudioSource> BuyWarning;
  Handle<AudioSource> NextPlayer;
  Handle<AudioSource> LooseSound;
  Handle<AudioSource> LevelCompSound;
  std::vector<Handle<GameObject>> RewardXBtns;
  Handle<Button> RageBtn;
  Handle<Button> BeamBtn;
  Handle<Button> JumpBtn;
  Handle<GameObject> MiniMapCam;
  Handle<GameObject> MiniMap;
  Handle<GameObject> pauseBtn;
  Handle<GameObject> TimeBar;
  float MeteorSpawnTime = 10;
  std::vector<PrefabRef> spawnItems;  // the pickup table; read by the pickup spawner, not here
  PrefabRef WinParticals;
  PlayResult result = PlayResult::Playing;

  // Store page opened by Orvane().
  std::string otherGameAddress;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void ShowExtraLifePanel(int Panelno);
  void GiveLifeToPlayer() override;
  void GiveExtraTime() override;
  void NoThanksReviveBtn();
  void GameOver();
  void LevelCompleted();
  void StartCamRot() override;
  void SetCityMode();
  void AbilityBtnOFf() override;
  void AbilityBtnOn() override;
  void ButtonClickSound();
  void Orvane();

  Routine LevelStartCoroutine();
  Routine GameStartIntro();
  Routine FreeModeStart();
  Routine LevelCompleteCo();
  Routine GameOverCo();
  Routine StartMeteorFall();
  Routine ExtraLifePanel();

  GameObject* lastMeteor() const { return Meteor.get(); }
  // A revived creature takes no environmental damage for this long.
  static constexpr float kReviveShieldSeconds = 2;
  bool reviveShielded() const;
  // Where a revive puts the creature back: near `from`, clear of meteor strikes (marked or
  // cratered) and shots in flight, and not inside anything solid.
  Vector3 SafeRevivePoint(Vector3 from) const;
  // The run has been won, failed or handed to the arena's end: nothing pays again.
  bool runEnded() const { return ended_; }

 private:
  void PlaceCameras(GameObject* creature);
  void SetBodyKinematic(bool on);
  void SetAnimBool(const char* name, bool v);
  void ShowRandomRewardOffer();
  bool EndRun(PlayResult how);

  Handle<GameObject> Meteor;
  EventToken defeatToken_;
  bool ended_ = false;
  float shieldUntil_ = -1;
};

}  // namespace gs
