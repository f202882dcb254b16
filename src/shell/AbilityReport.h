#pragma once

namespace gs {

// Adds the abilities to the `--report json` line: the two stored charge counts, the
// crystal balance, which abilities are running and how often each was started.
void AddAbilityReport();

}  // namespace gs
