#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace gs {

// What the background looks like and the light and fog that go with it. Swapping the
// sky (day to night) swaps all of them at once.
struct SkyMaterial {
  std::string name;
  Color zenith, horizon, ground;  // gradient of the background by view height
  Color sunColor;                  // disc drawn towards the sun (or the moon)
  float sunSize = 0.03f;           // disc radius, as 1 - cos(angle)
  float starDensity = 0;           // 0 none .. 1 many
  Color ambientSky, ambientGround; // hemisphere ambient light from above / below
  Color fogColor;

  static std::shared_ptr<SkyMaterial> Day();
  static std::shared_ptr<SkyMaterial> Night();
};

// Scene-wide look of the 3D view. Reset to a day sky whenever an App is created.
struct RenderSettings {
  std::shared_ptr<SkyMaterial> sky = SkyMaterial::Day();
  float ambientIntensity = 1.0f;
  bool fog = true;
  float fogStart = 80.0f;  // distance from the camera where fog begins
  float fogEnd = 320.0f;   // where it hides everything

  static RenderSettings& current();
};

}  // namespace gs
