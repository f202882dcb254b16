#pragma once
#include <string>
#include <vector>

#include "core/Tovi_Reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Button;
class LevelSelManager;
class Text;

// One level button of the level select: its title, lock state, highlight and prizes.
class BtnUiUpdater : public Component {
 public:
  std::string LevelTitle = "Plunk Crusher";
  Handle<Text> LevelTitleText;
  Handle<Button> _thisBtn;
  int LevelNum = 0;
  Handle<GameObject> Highlight;
  std::vector<Tovi_Reward> prizes;
  bool locked = true;
  Handle<LevelSelManager> _levelSelManager;

  void OnEnable() override;
  // The button's click.
  void UpdateUI();
};

}  // namespace gs
