#pragma once

namespace gs {

// How many of each thing the content holds, for the stored selections that index them.
struct SelectionRanges {
  int creatures[2] = {1, 1};  // per faction ("_playerType" 0 is Vantor, anything else Zorbo/Plunk)
  int skins = 1;
  int avatars = 1;
};

// Values read back from the settings store that no play can produce (a negative balance,
// charge or bottle count, a level below 1, a free-spin flag other than 0 or 1, and with
// `ranges` a selection past what the content holds) are put back in range, each with one
// log line naming the key, before any scene reads them. Values in range are left alone and
// nothing is written for them. Returns the number of keys corrected.
int ClampStoredProgress(const SelectionRanges* ranges = nullptr);

}  // namespace gs
