#pragma once

namespace gs {

// Labels the rows of a drop table. What a collected pickup does is decided by the tag of
// the pickup object, not by this value.
enum class PickupType { speedBoost = 0, dmgBoost = 1, rageAbility = 2, beamAbility = 3, Coins = 4, DoNothing = 5 };

}  // namespace gs
