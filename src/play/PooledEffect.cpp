/*
 * Gathers the bursts under the object once, then starts them with the sound and a camera shake,
 * from OnObjectSpawn or, if that has not come, from the next Update. pending_ marks a start still
 * owed; once it is cleared, Update switches the object off when no burst plays.
 */
#include "play/PooledEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/render/ParticleBurst.h"

namespace gs {

void PooledEffect::Awake() {
  bursts_ = gameObject()->GetComponentsInChildren<ParticleBurst>(true);
  for (ParticleBurst* b : bursts_) {
    // Starting and switching off are left to this component, for the whole group together.
    b->playOnEnable = false;
    b->deactivateWhenDone = false;
  }
  source_ = GetComponent<AudioSource>();
  if (!source_ && sound) source_ = gameObject()->AddComponent<AudioSource>();
}

void PooledEffect::OnEnable() { pending_ = true; }

void PooledEffect::OnObjectSpawn() { PlayAll(); }

void PooledEffect::PlayAll() {
  pending_ = false;
  for (ParticleBurst* b : bursts_) b->Play();
  if (source_ && sound) source_->PlayOneShot(sound);
  CameraRigSystem* rigs = CameraRigSystem::current();
  const Camera* cam = Camera::main();
  if (shake > 0 && rigs && cam) {
    const float d = (cam->transform().position() - transform().position()).magnitude();
    // The fade is linear: with shake at 1, a camera 15 units away gets 0.75, and one at 60 or
    // beyond gets none.
    if (d < kShakeRange) rigs->Shake(shake * (1 - d / kShakeRange), kShakeSeconds);
  }
}

bool PooledEffect::playing() const {
  for (const ParticleBurst* b : bursts_)
    if (b->isPlaying()) return true;
  return false;
}

void PooledEffect::Update() {
  if (pending_) {
    PlayAll();
    return;
  }
  if (!playing()) gameObject()->SetActive(false);
}

}  // namespace gs
