#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "progression/StoreLinks.h"

namespace gs {

class AudioSource;
class Image;
class InputField;
class PlayerSelManager;
class Text;

// The main menu: panel navigation from the title screen to a level or an arena match, the
// player's name, the menu's sounds and the store links. It writes what the play scene reads
// ("ModeToPlay", "CityMode", "_playerType", "SelectedPlayer") and loads it.
class MenuManager : public Component {
 public:
  static MenuManager* Instance;
  Handle<InputField> _nameField;
  Handle<Text> _FreeModeHighscoreText;
  Handle<GameObject> MainMenuPanel;
  Handle<GameObject> ShopPanel;
  Handle<GameObject> PlayerSelectionPanel;
  Handle<GameObject> ChooseCareerTypePanel;
  Handle<GameObject> ModeSelectionPanel;
  Handle<GameObject> VantorLevelSelPanel;
  Handle<GameObject> ZorboLevelSelPanel;
  Handle<GameObject> VirtucalSelectionFreeCam;
  Handle<Text> LoadingScreenPercentText;
  Handle<GameObject> LoadingScreen;
  Handle<Image> LoadingBarFillingImage;
  Handle<AudioSource> _aButtonClick, _aBuyWarning, _aPanelOpen, _aPurchaseSuccess, _aPowerUse, _aNextPlayer,
      _spinReward;
  Handle<PlayerSelManager> PlayerManager;
  static int _selectedCareerMode;
  bool _FromModeSel = false;
  // Where the store links lead (from content/store.json).
  StoreIds storeIds;

  // Names are kept to this many characters, without control characters.
  static constexpr int kNameLimit = 16;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CharacterSelButton();
  void ShopButton();
  void PlayandNextButton();
  void selectChar();
  void VantorModeSelected();
  void ZorboPlunkModeSelected();
  void CareerModeBackBtn();
  void CarrerModeBtn();
  void BackButton();
  void ModeSelBackButton();
  void LevelselBackButton();
  void FreeModeSelection();
  void PlayFreeMode();
  // PLAY ARENA on the roster: selects the creature on show, then starts the match.
  void PlayArena();
  void SaveName();

  void ButtonClickSound();
  void SpinRewardSound();
  void BuyWarningSound();
  void PurchaseSuccesSound();
  void PanelOpenSound();
  void PowerUSeSound();
  void NextPlayerSound();

  void RateUs();
  void MoreGames();
  void Orvane();
  void Tesswick();
  void PlunkWarAd();

  // The name as it is stored: control characters dropped, at most kNameLimit characters.
  static std::string CleanName(const std::string& name);

 private:
  void LoadName();
  Routine LoadFreeMode();
  void CareerSelected(int cityMode);
};

}  // namespace gs
