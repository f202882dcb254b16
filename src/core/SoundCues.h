#pragma once
#include <cstdint>

#include "engine/loop/Event.h"

namespace gs {

// The sounds of play that tell the player something. Each is raised where it happens, so
// the play screen can also say it in words for a player who does not hear it.
// In order of importance: a caption on screen gives way only to one as important or more.
enum class SoundCue : uint8_t { MeteorWarning, LowHealth, TimeRunningOut, Hit, AbilityReady, Count };

class SoundCues {
 public:
  static Event<SoundCue>& raised();
  static void Raise(SoundCue cue) { raised().Raise(cue); }
  // The string-table key of the cue's caption.
  static const char* CaptionKey(SoundCue cue);
};

}  // namespace gs
