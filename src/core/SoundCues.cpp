/*
 * Owns the one event that carries sound cues to listeners and maps each cue to its caption key.
 */
#include "core/SoundCues.h"

#include "engine/diag/Statics.h"

namespace gs {

Event<SoundCue>& SoundCues::raised() {
  static Event<SoundCue> e;
  return e;
}

GS_RESET_STATICS(SoundCues) { SoundCues::raised().Clear(); }

const char* SoundCues::CaptionKey(SoundCue cue) {
  switch (cue) {
    case SoundCue::MeteorWarning: return "caption.meteor_warning";
    case SoundCue::LowHealth: return "caption.low_health";
    case SoundCue::TimeRunningOut: return "caption.time_running_out";
    case SoundCue::Hit: return "caption.hit";
    case SoundCue::AbilityReady: return "caption.ability_ready";
    case SoundCue::Count: break;
  }
  // Reached by Count or a value outside the enum, so callers get a usable key, never null.
  return "caption.hit";
}

}  // namespace gs
