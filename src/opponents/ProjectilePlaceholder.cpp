#include "opponents/ProjectilePlaceholder.h"

#include "engine/loop/Time.h"

namespace gs {

// The life starts when the object is switched on; handing it out again while it flies
// only moves it.
void ProjectilePlaceholder::OnEnable() { age_ = 0; }

// By physics steps, so what the shot touches does not depend on the frame rate.
void ProjectilePlaceholder::FixedUpdate() {
  const float dt = Time::deltaTime();
  age_ += dt;
  if (age_ >= lifetime) {
    gameObject()->SetActive(false);
    return;
  }
  transform().Translate(transform().forward() * (speed * dt), Space::World);
}

}  // namespace gs
