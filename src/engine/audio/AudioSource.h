#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/object/Component.h"

namespace gs {

// A sound emitter on an object (2D: no distance attenuation). Play and PlayOneShot are
// refused while the object is inactive or the source disabled; switching the source off
// stops its clip. isPlaying follows the engine's unscaled clock: a non-looping clip plays
// for its length whatever the time scale.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;         // read when Play starts the clip
  bool playOnAwake = false;  // play each time the source becomes active and enabled
  AudioGroup group = AudioGroup::Effects;  // the mixer group it plays in (read when it starts)

  float volume() const { return volume_; }
  void setVolume(float v);  // 0..1, applies to the playing clip too
  bool mute() const { return mute_; }
  void setMute(bool m);

  // Restarts `clip` from the beginning.
  void Play();
  void Stop();
  // Plays `c` over whatever is playing; it cannot be stopped and does not affect isPlaying.
  void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);
  bool isPlaying() const;
  // Seconds into the playing clip (wrapping for a loop), 0 when not playing.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float effectiveVolume() const { return mute_ ? 0.0f : volume_; }
  bool CanPlay(const char* what) const;

  float volume_ = 1;
  bool mute_ = false;
  int voice_ = 0;
  bool playingLoop_ = false;
  double startedAt_ = 0;
  std::shared_ptr<const AudioClip> playing_;
};

}  // namespace gs
