#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>
#include <memory>

#include "engine/hub/EngineSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioGroup.h"

namespace gs {

// Owns the backend, hands out voice ids, holds the master volume and silences everything
// while the app is in the background. AudioSource is the component-level interface.
class AudioSystem : public EngineSystem {
 public:
  // Headless by default: a NullAudioBackend.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  static AudioSystem* current() { return current_; }

  AudioBackend& backend() { return *backend_; }
  template <class T>
  T* backendAs() {
    return dynamic_cast<T*>(backend_.get());
  }
  // Swaps the backend (the window front end installs SDL_mixer's); looping voices carry
  // over, one-shots in flight do not.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  float masterVolume() const { return master_; }
  void SetMasterVolume(float v);  // clamped to 0..1
  float groupVolume(AudioGroup g) const;
  // Clamped to 0..1; the group's playing voices follow at once.
  void SetGroupVolume(AudioGroup g, float v);

  // Volumes here are the sound's own; the backend gets them times their group's volume.
  int StartVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop, AudioGroup group = AudioGroup::Effects);
  // audible = false: the voice has already ended by itself; just forget it.
  void StopVoice(int voice, bool audible = true);
  void SetVoiceVolume(int voice, float volume);
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, AudioGroup group = AudioGroup::Effects);

  void OnBackground() override;
  void OnForeground() override;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    AudioGroup group;
  };
  float Heard(const Voice& v) const { return v.volume * groupVolume(v.group); }
  std::array<float, static_cast<size_t>(AudioGroup::Count)> groups_{1, 1, 1};
  std::unique_ptr<AudioBackend> backend_;
  // Started and not stopped (one-shot voices may have ended), by id. Ids only grow, so a
  // flat list in id order stays sorted, and starting a sound in play allocates nothing.
  std::vector<std::pair<int, Voice>> voices_;
  std::vector<std::pair<int, Voice>>::iterator Find(int voice);
  int nextVoice_ = 1;
  float master_ = 1;
  bool paused_ = false;
  static AudioSystem* current_;
};

}  // namespace gs
