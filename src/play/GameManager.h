#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Event.h"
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
// failed, or the second-chance offer in between).
class GameManager : public Component {
 public:
  using LastRoarEvent = Event<>;

  static LastRoarEvent DoLastRoar;
  bool GameStart = false;
  bool _canmove = false;
  static GameManager* Instance;
  std::vector<Handle<GameObject>> VantorLevels;
  std::vector<Handle<GameObject>> ZorboPlunkLevels;
  std::vector<Handle<GameObject>> _vantorPlayer;
  std::vector<Handle<GameObject>> _zorboPlunkPlayers;
  std::vector<Handle<GameObject>> _playerSapwns;
  Handle<GameObject> FreeModeSpawnPoint;
  Handle<GameObject> CurrentPlayer;
  Handle<GameObject> SideLookCam;
  Handle<GameObject> freeLookvcam;
  Handle<GameObject> FreeModeManager;
  Handle<GameObject> LevelTasks;
  Handle<GameObject> BlackBars;
  std::vector<int> pointslevel;
  Handle<GameObject> MainCamera;
  Handle<GameObject> winCamera;
  static int CarsDestroyed;
  static int BuildingsDestroyed;
  static int PeopleKilled;
  static int BikesDestroyed;
  static int HeliDestroyed;
  static int TanksDestroyed;
  static int BoatsDestroyed;
  Handle<GameObject> DirectionLightDay;
  Handle<GameObject> NightDirectLight;
  std::shared_ptr<SkyMaterial> DaySkyBox;
  std::shared_ptr<SkyMaterial> NightSkyBox;
  Handle<GameObject> StartObjjContainer;
  Handle<GameObject> AbilityButtons;
  Handle<GameObject> Joystick;
  Handle<AudioSource> ButtonClick;
  Handle<AudioSource> BuyWarning;
  Handle<AudioSource> NextPlayer;
  Handle<AudioSource> PurchaseSuccess;
  Handle<AudioSource> PowerUse;
  Handle<AudioSource> LooseSound;
  Handle<AudioSource> LevelUp;
  Handle<AudioSource> LevelCompSound;
  std::vector<Handle<GameObject>> RewardXBtns;
  Handle<Button> RageBtn;
  Handle<Button> BeamBtn;
  Handle<Button> JumpBtn;
  Handle<GameObject> MiniMapCam;
  Handle<GameObject> MiniMap;
  Handle<GameObject> pauseBtn;
  Handle<GameObject> TimeBar;
  bool UseMeteor = false;
  bool IsMeteorFalling = false;
  float MeteorSpawnTime = 10;
  std::vector<PrefabRef> spawnItems;  // the pickup table; read by the pickup spawner, not here
  PrefabRef WinParticals;
  bool isPlayCutScene = false;
  PlayResult result = PlayResult::Playing;

  // Store page opened by Orvane().
  std::string otherGameAddress;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void ShowExtraLifePanel(int Panelno);
  void GiveLifeToPlayer();
  void GiveExtraTime();
  void NoThanksReviveBtn();
  void GameOver();
  void LevelCompleted();
  void StartCamRot();
  void SetCityMode();
  void AbilityBtnOFf();
  void AbilityBtnOn();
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

 private:
  void PlaceCameras(GameObject* creature);
  void SetBodyKinematic(bool on);
  void SetAnimBool(const char* name, bool v);
  void ShowRandomRewardOffer();

  Handle<GameObject> Meteor;
};

}  // namespace gs
