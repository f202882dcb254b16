#pragma once
#include "core/Tovi_Reward.h"
#include "scenes/content/LevelTable.h"

namespace gs {

// The prize record a level's prize describes; its picture is named by `_sp`.
Tovi_Reward RewardOf(const PrizeDef& p);

}  // namespace gs
