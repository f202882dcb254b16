#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class BtnUiUpdater;
class RewardUiUpdater;

// The level select: opens the levels up to the stored progress, selects one, previews its
// prizes, and loads the play scene for it.
class LevelSelManager : public Component {
 public:
  std::vector<Handle<BtnUiUpdater>> levelButtons;  // entry j is level j + 1
  static int levelNumber;                          // the selected level, 1-based
  std::vector<Handle<GameObject>> LockedImg;       // lock icon of each button
  std::vector<Handle<RewardUiUpdater>> rewardUis;  // the preview's prize slots
  Handle<GameObject> _playBtn;

  void OnEnable() override;
  void Select(int levelNumber);
  void UpdateBtnsUI(int selectedLvlNum);
  // The play button.
  void StartSelectedLevel();

 private:
  Routine LoadAsynchronously();
  // A level number held to the buttons there are (1 when there are none).
  int ClampToButtons(int n) const;
  BtnUiUpdater* ButtonAt(int index) const;
};

}  // namespace gs
