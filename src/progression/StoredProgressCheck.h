#pragma once

namespace gs {

// Values read back from the settings store that no play can produce (a negative balance,
// a level below 1) are put back in range, each with one log line naming the key, before
// any scene reads them. Values in range are left alone and nothing is written for them.
// Returns the number of keys corrected.
int ClampStoredProgress();

}  // namespace gs
