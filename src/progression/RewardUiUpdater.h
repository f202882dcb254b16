#pragma once
#include "core/Tovi_Reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Image;
class Text;

// One prize slot of the level preview.
class RewardUiUpdater : public Component {
 public:
  Handle<Text> PrizeTxt;
  Handle<Image> PrizeImg;

  void UpdateRewards(const Tovi_Reward& prize);
};

}  // namespace gs
