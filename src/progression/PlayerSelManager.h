#pragma once
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace gs {

class Text;

// The creature roster on the menu's selection stage. For now it pages through both
// factions' creatures and treats every one as selectable; unlocking (coins, advertisements,
// levels) comes with the roster work, which replaces the bodies below.
class PlayerSelManager : public Component {
 public:
  std::vector<Handle<GameObject>> _VantorPlayers;
  std::vector<Handle<GameObject>> _ZorboPlunkPlayers;
  static int selectedPlayer;  // creature chosen, within its faction
  int SelectedPlayerNum = 0;  // creature on show
  Handle<GameObject> SelectButton;
  Handle<GameObject> NextButton, PreviousButton;
  Handle<GameObject> _playFreeModeBtn;
  int _PlayersType = 0;  // faction on show
  Handle<Text> _nameText;  // name of the creature on show

  void Awake() override;

  void nextPlayer();
  void PreviousPlayer();
  void ChangePlayerType(int _PlayerTypeNum);
  void CheckPlayerStatus();
  void TurnOnMainMenuPlyer();
  void TurnOnSelectedPlyer();

  // The model on show (null when the lists are empty).
  GameObject* ShownModel() const;

 private:
  void ShowCurrent();
  std::vector<Handle<GameObject>>& List(int faction) { return faction == 0 ? _VantorPlayers : _ZorboPlunkPlayers; }
};

}  // namespace gs
