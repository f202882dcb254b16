#pragma once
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
//
// The mix: a voice sounds at its own volume times its group's gain and volume, times the
// master limiter's gain. The limiter keeps the sum of every sounding voice's level times
// the loudest sample still to come in its clip (a loop's peak; a one-shot's falls as its
// tail decays) at or below `ceiling`, so the mixed output never reaches full scale:
// it lowers its gain at once when a voice would take the sum over, and lets it back up
// over `limiterRelease` seconds. While the world is frozen (time scale 0) looping voices
// outside the music group are held silent, and sound again when it runs.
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

  int StartVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                 AudioGroup group = AudioGroup::Effects);
  // audible = false: the voice has already ended by itself; just forget it.
  void StopVoice(int voice, bool audible = true);
  void SetVoiceVolume(int voice, float volume);
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, AudioGroup group = AudioGroup::Effects);

  // The player's volume of a group (options), 0..1.
  void SetGroupVolume(AudioGroup g, float v);
  float groupVolume(AudioGroup g) const { return volume_[static_cast<size_t>(g)]; }
  // The mix's gain of a group, 0..1.
  void SetGroupGain(AudioGroup g, float gain);
  float groupGain(AudioGroup g) const { return gain_[static_cast<size_t>(g)]; }

  float ceiling = 0.9f;
  float limiterRelease = 0.5f;
  float limiterGain() const { return bus_; }
  // The sum the limiter holds under the ceiling, at the limiter's present gain.
  float outputPeak() const;
  // The level the backend plays a voice at (0 when it is not known).
  float voiceLevel(int voice) const;

  void EndFrame() override;
  void OnBackground() override;
  void OnForeground() override;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    AudioGroup group = AudioGroup::Effects;
    double endsAt = 0;  // one-shots: on the unscaled clock
    float sent = -1;    // the level last given to the backend
    double startedAt = 0;
  };
  // What a sound can still add to the mix: its clip's loudest sample from where it has got
  // to (a loop: its loudest of all).
  static float PeakToCome(const AudioClip& clip, bool loop, double startedAt);
  float Unlimited(const Voice& v) const;  // the level before the limiter
  float Demand() const;                   // the voices' sum, before the limiter's gain
  float FixedSum() const;                 // the one-shots' sum (they keep their level)
  void Limit(float extra);
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float level;
    double startedAt, endsAt;
  };
  std::vector<OneShot> oneShots_;
  void Relevel(bool force);
  void Prune();
  int Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop, AudioGroup group);

  std::unique_ptr<AudioBackend> backend_;
  // Started and not stopped (one-shot voices may have ended), by id. Ids only grow, so a
  // flat list in id order stays sorted, and starting a sound in play allocates nothing.
  std::vector<std::pair<int, Voice>> voices_;
  std::vector<std::pair<int, Voice>>::iterator Find(int voice);
  int nextVoice_ = 1;
  float master_ = 1;
  bool paused_ = false;
  bool frozen_ = false;
  float bus_ = 1;
  float volume_[static_cast<size_t>(AudioGroup::Count)] = {1, 1, 1};
  float gain_[static_cast<size_t>(AudioGroup::Count)] = {1, 1, 1};
  static AudioSystem* current_;
};

}  // namespace gs
