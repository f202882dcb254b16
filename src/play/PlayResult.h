#pragma once

namespace gs {

// Where a run of the play scene stands, as the report names it.
enum class PlayResult { Playing, Won, Failed, SecondChance, ArenaOver };

inline const char* PlayResultName(PlayResult r) {
  switch (r) {
    case PlayResult::Won: return "won";
    case PlayResult::Failed: return "failed";
    case PlayResult::SecondChance: return "second-chance";
    case PlayResult::ArenaOver: return "arena-over";
    case PlayResult::Playing: break;
  }
  return "playing";
}

}  // namespace gs
