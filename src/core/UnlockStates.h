#pragma once

namespace gs {

// How a roster creature is unlocked, spelled as the game spells it.
enum class UnlockStates { UnlockWithAd = 0, UnlockByCoins = 1, UnlockByLevles = 2 };

}  // namespace gs
