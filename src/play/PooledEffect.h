#pragma once
#include <memory>
#include <vector>

#include "opponents/IPooledObject.h"
#include "engine/object/GameObject.h"

namespace gs {

class AudioSource;
class ParticleBurst;
struct AudioClip;

// A one-shot effect made of several particle bursts (its own and its children's) that the
// pool hands out again and again. The pool switches an object on before moving it, so the
// bursts are started when the object is handed out (or, placed by other means, on its first
// frame), never where it was switched on, and its sound with them (on the effect's own
// audio source). Switches itself off once every burst has ended.
class PooledEffect : public Component, public IPooledObject {
 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnObjectSpawn() override;

  std::shared_ptr<const AudioClip> sound;
  // Jolts the camera by up to this much (units) when played near it, fading with distance.
  float shake = 0;
  static constexpr float kShakeRange = 60, kShakeSeconds = 0.45f;

  void PlayAll();
  bool playing() const;
  const std::vector<ParticleBurst*>& bursts() const { return bursts_; }

 private:
  std::vector<ParticleBurst*> bursts_;
  AudioSource* source_ = nullptr;
  bool pending_ = false;
};

}  // namespace gs
