/*
 * Holds --level and --creature against the loaded content, so their bounds follow the data. A flag
 * that was not given is skipped, and the first bad one ends the check.
 */
#include "shell/FlagChecks.h"

#include "shell/CommandLine.h"
#include "content/ContentLoader.h"

namespace gs {

std::string CheckFlagsAgainstContent(const CommandLine& o, const GameContent& content) {
  const int career = o.career.value_or(0);
  if (o.level) {
    const size_t count = content.levels.careers[static_cast<size_t>(career)].levels.size();
    // Levels count from 1 and creatures from 0: with 10 entries, level 10 passes but creature 10
    // is refused.
    if (*o.level < 1 || static_cast<size_t>(*o.level) > count)
      return "--level: " + std::to_string(*o.level) + " is not a level of career " + std::to_string(career) +
             " (1-" + std::to_string(count) + ")";
  }
  if (o.creature) {
    const int faction = o.faction.value_or(career);
    const FactionRoster& roster = content.roster.factions[static_cast<size_t>(faction)];
    const size_t count = roster.creatures.size();
    if (*o.creature < 0 || static_cast<size_t>(*o.creature) >= count)
      return "--creature: " + std::to_string(*o.creature) + " is not in the " + roster.name + " roster (0-" +
             std::to_string(count - 1) + ")";
  }
  return {};
}

}  // namespace gs
