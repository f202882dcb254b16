/*
 * Compares stored integers with permitted ranges and writes the nearest bound over a value outside
 * its range. The fixed table is checked on every call; the selection ranges are built afresh when
 * the caller passes content counts, because their upper bounds depend on them.
 */
#include "progression/StoredProgressCheck.h"

#include <climits>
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
  int most = INT_MAX;
};

// Counters that are only ever added to, or only lowered as far as 0 or 1.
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
      {Keys::RageAbility, 0},
      {Keys::BeamAbility, 0},
      {Keys::SpeedBottles, 0},
      {Keys::DmgBottles, 0},
      {Keys::HasFreeSpin, 0, 1},
  };
  return ranges;
}

bool Clamp(const StoredRange& r) {
  // A missing key stays missing, so the default chosen by whoever reads it still applies.
  if (!Prefs::HasKey(r.key)) return false;
  const int v = Prefs::GetInt(r.key, r.least);
  if (v >= r.least && v <= r.most) return false;
  const bool low = v < r.least;
  const int to = low ? r.least : r.most;
  Log::Error("Settings: \"" + r.key + "\" held " + std::to_string(v) + (low ? ", below " : ", above ") +
             std::to_string(to) + "; set to " + std::to_string(to));
  Prefs::SetInt(r.key, to);
  return true;
}

}  // namespace

int ClampStoredProgress(const SelectionRanges* ranges) {
  int fixed = 0;
  for (const StoredRange& r : Ranges()) fixed += Clamp(r);
  if (ranges) {
    // Any non-zero faction counts as 1, which keeps the index inside the two-element array. With 4
    // creatures in that faction the range is 0 to 3, so a stored 4 becomes 3.
    const int faction = Prefs::GetInt(Keys::PlayerType) != 0 ? 1 : 0;
    const StoredRange selections[] = {
        {Keys::SelectedPlayer, 0, ranges->creatures[faction] - 1},
        {Keys::SelectedSkin, 0, ranges->skins - 1},
        {Keys::SelectedAvatar, 0, ranges->avatars - 1},
    };
    for (const StoredRange& r : selections) fixed += Clamp(r);
  }
  return fixed;
}

}  // namespace gs
