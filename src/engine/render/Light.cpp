#include "engine/render/Light.h"

#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {
ActiveSet<Light> lights;
}

GS_RESET_STATICS(Light) { lights.Clear(); }

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::Sun() {
  Light* best = nullptr;
  for (Light* l : lights.items())
    // Ties go to the earliest created, so the choice does not depend on enable order.
    if (!best || l->intensity > best->intensity ||
        (l->intensity == best->intensity && l->creationOrder() < best->creationOrder()))
      best = l;
  return best;
}

void Light::OnEnable() { lights.Add(this, activeSlot_); }
void Light::OnDisable() { lights.Remove(activeSlot_); }

}  // namespace gs
