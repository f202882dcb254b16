#pragma once
#include <vector>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;

// The play driver as the other subsystems see it: the gates of a run, the creature in play,
// the controls and sounds they switch, the destruction counters, the win roar, and the few
// driver operations they call. GameManager inherits it, so every name stays the driver's;
// `driver` is the live GameManager for code below play, which may not name it.
class PlayGates {
 public:
  using LastRoarEvent = Event<>;

  static PlayGates* driver;
  static LastRoarEvent DoLastRoar;

  bool GameStart = false;  // a level or match is being played
  bool _canmove = false;   // the creature accepts steering
  Handle<GameObject> CurrentPlayer;
  Handle<GameObject> AbilityButtons;
  Handle<GameObject> Joystick;
  Handle<AudioSource> PurchaseSuccess;
  Handle<AudioSource> PowerUse;
  Handle<AudioSource> LevelUp;
  std::vector<int> pointslevel;
  bool UseMeteor = false;
  bool IsMeteorFalling = false;
  bool isPlayCutScene = false;

  // Zeroed at every play-scene start, raised in level mode only.
  static int CarsDestroyed;
  static int BuildingsDestroyed;
  static int PeopleKilled;
  static int BikesDestroyed;
  static int HeliDestroyed;
  static int TanksDestroyed;
  static int BoatsDestroyed;

  virtual void GiveLifeToPlayer() = 0;
  virtual void GiveExtraTime() = 0;
  virtual void StartCamRot() = 0;
  virtual void AbilityBtnOFf() = 0;
  virtual void AbilityBtnOn() = 0;

 protected:
  ~PlayGates() = default;
};

}  // namespace gs
