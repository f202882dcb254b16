/*
 * Turns the main camera's distance into a linear fade each frame, passing it on only for a clear
 * change or a crossing of silence.
 */
#include "opponents/RotorVolume.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"

namespace gs {

float RotorVolume::VolumeAt(float distance) const {
  if (far <= near) return distance <= near ? loudest : 0.0f;
  // With the defaults, 52.5 m is halfway down the fade and gives 0.175.
  return loudest * Mathf::Clamp01(1.0f - (distance - near) / (far - near));
}

void RotorVolume::Update() {
  AudioSource* s = source.get();
  const Camera* cam = Camera::main();
  if (!s || !cam) return;
  const float v = VolumeAt(Vector3::Distance(cam->transform().position(), transform().position()));
  // Only a change worth hearing goes to the mixer.
  if (std::fabs(v - s->volume()) > 0.01f || (v == 0) != (s->volume() == 0)) s->setVolume(v);
}

}  // namespace gs
