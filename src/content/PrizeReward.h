#pragma once
#include <memory>
#include <string>

#include "core/Tovi_Reward.h"
#include "content/LevelTable.h"

namespace gs {

// The prize record a level's prize describes, with its picture.
Tovi_Reward RewardOf(const PrizeDef& p);

// The picture a level prize's `_sp` names ("coin", "crystal", "rage", "beam", "speedBottle",
// "damageBottle", or any name of the picture library); none for an unknown name.
std::shared_ptr<Sprite> PrizePicture(const std::string& name);

}  // namespace gs
