#pragma once

namespace gs {

// The run report's roster and shop lines: the selected faction and creature, the unlocked
// creatures of each faction, the bottles owned and the boosts switched on.
void AddRosterReport();

}  // namespace gs
