#pragma once
#include "engine/audio/AudioSynth.h"
#include "engine/object/Component.h"

namespace gs {

// The showcase's one sound emitter: clicks, laser shots, hits, pickups. Components call
// Play() and nothing happens in a scene without one.
class ShowcaseAudio : public Component {
 public:
  static ShowcaseAudio* Instance;
  static void Play(Sound s, float volume = 1.0f);
  // One-shots played so far (a headless check that a sound was asked for).
  static int played;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace gs
