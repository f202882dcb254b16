#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;

// A helicopter's rotor is heard near the camera and fades out with distance, so the five
// of a city are not one constant drone under everything else.
class RotorVolume : public Component {
 public:
  Handle<AudioSource> source;
  float loudest = 0.35f;  // within `near` metres
  float near = 15;
  float far = 90;         // silent beyond

  void Update() override;
  // The volume at `distance` metres.
  float VolumeAt(float distance) const;
};

}  // namespace gs
