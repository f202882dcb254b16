#pragma once
#include <memory>
#include <string>

#include "core/Tovi_Reward.h"
#include "scenes/content/LevelTable.h"

namespace gs {

// The prize record a level's prize describes, with its picture.
Tovi_Reward RewardOf(const PrizeDef& p);

// The picture a prize's `_sp` names ("coin", "crystal", "rage", "beam"; a plain disc for any
// other name), drawn once per name.
std::shared_ptr<Sprite> PrizePicture(const std::string& name);

}  // namespace gs
