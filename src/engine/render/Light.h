#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/ActiveSet.h"

namespace gs {

// A directional light (the sun or the moon): parallel rays along its object's forward.
class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1.0f;

  // Direction the light travels, in world space.
  Vector3 direction() const;

  // The brightest active light, or nullptr (the scene is then lit by ambient light only).
  static Light* Sun();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ActiveSet<Light>;
  int32_t activeSlot_ = -1;
};

}  // namespace gs
