#pragma once
#include <functional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Button;
class Image;
class Text;

// The creature roster on the menu's selection stage: shows one creature model at a time,
// pages through a faction, switches factions, and offers select, buy with coins, watch
// advertisements to unlock, or the level the creature opens at. Each model's PlayerStatus
// names its unlock way and calls one of the three entry operations when it is shown.
class PlayerSelManager : public Component {
 public:
  std::vector<Handle<GameObject>> _VantorPlayers;
  std::vector<Handle<GameObject>> _ZorboPlunkPlayers;
  static int selectedPlayer;  // creature chosen, within its faction
  int SelectedPlayerNum = 0;  // creature on show
  Handle<GameObject> SelectButton;
  Handle<GameObject> _loadVantorHighlight;
  Handle<Button> _loadVantorPlayers;
  Handle<GameObject> _loadZorboHighlight;
  Handle<Button> _LoadPlunkPlayers;
  Handle<GameObject> BuyButton;
  Handle<GameObject> NextButton, PreviousButton;
  Handle<GameObject> buyWarning;
  Handle<Text> PriceText;
  Handle<GameObject> CoinImg, CrystalImg;
  std::vector<int> PlayerPrice;  // coin price by creature number, both factions
  Handle<GameObject> UnlockWithAdBtn;
  Handle<Text> AdsWatchedTxt, TotalAdsToWatchTxt;
  Handle<Image> AdsProgressBar;
  static int AdsToWatchNum;     // ads the creature on show needs
  static int UnlockAtLevelNum;  // level the creature on show opens at
  Handle<GameObject> UnlockWithLevelMsg;
  Handle<Text> UnlockLevelNumTxt;
  Handle<GameObject> _playFreeModeBtn;
  int _PlayersType = 0;  // faction on show

  // The "watched / needed" counter, hidden while the requirement is below 1.
  Handle<GameObject> AdsCounter;
  // Shown for a moment when no advertisement can be shown.
  Handle<GameObject> _noAdNotice;
  // The roster was opened on the way into the arena: an unlocked creature on show can be
  // played at once (PLAY ARENA), and the way on to the mode choice is hidden, since that
  // choice was made already.
  bool arenaEntrance = false;
  Handle<GameObject> _modeChoiceBtn;

  void Awake() override;
  void OnDestroy() override;

  void nextPlayer();
  void PreviousPlayer();
  void UpdateVantorPlayer();
  void UpdateZorboPlunkPlayer();
  void Buy();
  void UnlockWithAd();
  void TurnOnMainMenuPlyer();
  void TurnOnSelectedPlyer();
  void ChangePlayerType(int _PlayerTypeNum);
  void CheckPlayerStatus();
  void UnlockWithAdFun();
  void UnlockWithCoinsFun();
  void UnlockWithLevelsFun();

  // Asks the rewarded-advertisement flow for reward 9; false when none can be shown.
  static std::function<bool()> requestUnlockAd;

  // The watch-to-unlock button: remembers the creature on show, which the reward pays
  // even if the player pages on before it arrives, and asks for the advertisement.
  void WatchAdToUnlock();

  bool IsUnlocked(int creature, int faction) const;
  // The price of creature n; 0 when the list has no entry (content refuses such lists).
  int PriceOf(int creature) const;
  int CreatureCount(int faction) const;
  // The model on show (null when the lists are empty).
  GameObject* ShownModel() const;
  // The creature the pending advertisement pays, or -1.
  int adCreature() const { return _adCreature; }

 private:
  void ShowCurrent();
  void SetTabs(int faction);
  void PlayerUnlockingWithCoins();
  void PlayerUnlockingUiWithAd();
  void PlayerUnlockingWithLevels();
  void ShowOffer();
  int AdsNeeded(int creature, int faction);
  void ShowWaysOn();
  void ShowAdProgress();
  Routine buywarning();
  Routine NoAdWarning();
  std::vector<Handle<GameObject>>& List(int faction) { return faction == 0 ? _VantorPlayers : _ZorboPlunkPlayers; }

  int _adCreature = -1, _adFaction = 0;
};


}  // namespace gs
