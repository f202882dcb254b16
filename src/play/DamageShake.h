#pragma once
#include <array>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class health;

// Shakes the model of whatever a creature hurts without felling it (its "Model" child, so
// the body and collider stay put), so a hit shows on the object itself. One per play scene;
// a handful of shakes run at once, the oldest giving way to a new one.
class DamageShake : public Component {
 public:
  float duration = 0.3f;
  float amplitude = 0.18f;  // units, at the start of a shake
  float frequency = 22;     // swings per second

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Shake(GameObject& target);
  int shaking() const;

 private:
  struct Entry {
    Handle<Transform> model;
    float age = 0;
    bool live = false;
  };
  std::array<Entry, 8> entries_{};
  size_t next_ = 0;
  EventToken token_;
};

}  // namespace gs
