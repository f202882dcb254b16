#pragma once

namespace gs {

class CurrencyManager;

// The currency store as every scene sets it up: one coin balance for the whole game under
// the fixed coin key, 500 coins and 50 crystals to start. The first one of the run survives
// scene loads; a later one removes itself.
CurrencyManager* AddCurrencyStore();

}  // namespace gs
