#include "creature/LookatCamera.h"

#include "engine/camera/Camera.h"
#include "engine/loop/Time.h"

namespace gs {

void LookatCamera::Start() {
  if (Camera* c = Camera::main()) target = c->gameObject();
}

void LookatCamera::LateUpdate() {
  // The main camera can change (the win camera) or appear after this started.
  if (!target)
    if (Camera* c = Camera::main()) target = c->gameObject();
  GameObject* cam = target.get();
  if (!cam) return;
  Vector3 d = cam->transform().position() - transform().position();
  d.y = 0;
  // Straight above or below: no horizontal direction to face.
  if (d.sqrMagnitude() < 1e-8f) return;
  const Quaternion wanted = Quaternion::LookRotation(d, Vector3::up());
  transform().SetRotation(Quaternion::Slerp(transform().rotation(), wanted, 10.0f * Time::deltaTime()));
}

}  // namespace gs
