#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

namespace gs {

// The synthesised clips, made once per process on first use (the window makes them all
// when it opens the sound device) and shared read-only. Safe to use from more than one thread.
class AudioLibrary {
 public:
  static std::shared_ptr<const AudioClip> Get(Sound s);
  // nullptr (and an error in the log) for an unknown name.
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
};

}  // namespace gs
