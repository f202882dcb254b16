#include "progression/StoredProgressCheck.h"

#include <string>
#include <vector>

#include "core/Keys.h"
#include "engine/diag/Log.h"
#include "engine/store/Prefs.h"

namespace gs {

namespace {

struct StoredRange {
  std::string key;
  int least;
};

// Counters that are only ever added to, or only lowered as far as 0. Ability charges and
// bottles are not here: a negative count there reads as none, which the game handles.
const std::vector<StoredRange>& Ranges() {
  static const std::vector<StoredRange> ranges = {
      {"Coins", 0},     // the currency store's default coin key
      {"Crystals", 0},  // and its default crystal key
      {Keys::CoinsFixed, 0},
      {Keys::Xp, 0},
      {Keys::XpLevel, 1},
      {Keys::Best, 0},
      {Keys::LvlUnlock(0), 1},
      {Keys::LvlUnlock(1), 1},
  };
  return ranges;
}

}  // namespace

int ClampStoredProgress() {
  int fixed = 0;
  for (const StoredRange& r : Ranges()) {
    if (!Prefs::HasKey(r.key)) continue;
    const int v = Prefs::GetInt(r.key, r.least);
    if (v >= r.least) continue;
    Log::Error("Settings: \"" + r.key + "\" held " + std::to_string(v) + ", below " + std::to_string(r.least) +
               "; set to " + std::to_string(r.least));
    Prefs::SetInt(r.key, r.least);
    ++fixed;
  }
  return fixed;
}

}  // namespace gs
