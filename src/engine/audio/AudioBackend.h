#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace gs {

// Where sound actually goes: SDL_mixer in a window, a recorder headless. Volumes are 0..1;
// the master volume scales everything. A voice is one playing sound that can be stopped
// or re-levelled; voice ids are never reused within a run. A non-looping voice ends by
// itself; stopping an ended voice does nothing. Clips are shared so a backend may keep
// the PCM alive for as long as it plays.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) = 0;
  virtual void StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void StopVoice(int voice) = 0;
  virtual void SetVoiceVolume(int voice, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  // The app went to the background / came back.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
};

}  // namespace gs
