/*
 * Remembers the sky's two ambient colours at start and switches them, together with one scene
 * object, between black and the remembered values. Start() has to run before the first
 * onofflights(), or there would be no colours to restore.
 */
#include "showcase/lights.h"

#include "engine/diag/Log.h"
#include "engine/render/RenderSettings.h"
#include "showcase/ScenePath.h"

namespace gs {

void lights::Start() {
  clicklights = FindScenePath("lights/onofflight");
  if (!clicklights) Log::Error("lights: no object at lights/onofflight; the switch only dims the ambient light");
  onoff = true;
  if (SkyMaterial* sky = RenderSettings::current().sky.get()) {
    ambient = sky->ambientSky;
    ambientGround_ = sky->ambientGround;
  }
}

// A toggle: onoff holds the present state, so two calls in a row end where they began. Without a
// sky only the object is switched.
void lights::onofflights() {
  SkyMaterial* sky = RenderSettings::current().sky.get();
  if (!onoff) {
    ShowIf(clicklights, true);
    if (sky) {
      sky->ambientSky = ambient;
      sky->ambientGround = ambientGround_;
    }
    onoff = true;
  } else {
    ShowIf(clicklights, false);
    onoff = false;
    if (sky) sky->ambientSky = sky->ambientGround = Color(0, 0, 0, 1);
  }
}

}  // namespace gs
