/*
 * Builds two preset skies and holds the single settings object that current() hands out by
 * reference, so a change made through it is what later readers see.
 */
#include "engine/render/RenderSettings.h"

#include "engine/diag/Statics.h"

namespace gs {

namespace {
RenderSettings settings;
}

// Assigning a fresh value runs the member defaults again, so a night sky or altered fog left in
// the object gives way to a new Day() sky.
GS_RESET_STATICS(RenderSettings) { settings = RenderSettings{}; }

RenderSettings& RenderSettings::current() { return settings; }

std::shared_ptr<SkyMaterial> SkyMaterial::Day() {
  auto s = std::make_shared<SkyMaterial>();
  s->name = "day";
  s->zenith = Color::Hex(0x3F8EE8);
  s->horizon = Color::Hex(0xBFE3FF);
  s->ground = Color::Hex(0x8FA6B8);
  s->sunColor = Color::Hex(0xFFF4D6);
  s->sunSize = 0.0015f;
  s->starDensity = 0;
  s->ambientSky = Color::Hex(0x6A80A0);
  s->ambientGround = Color::Hex(0x4A4034);
  // The same value as the horizon, so distant geometry fades into the background without an edge;
  // Night() pairs them too.
  s->fogColor = Color::Hex(0xBFE3FF);
  return s;
}

std::shared_ptr<SkyMaterial> SkyMaterial::Night() {
  auto s = std::make_shared<SkyMaterial>();
  s->name = "night";
  s->zenith = Color::Hex(0x050A24);
  s->horizon = Color::Hex(0x1C2A5A);
  s->ground = Color::Hex(0x0B0F1E);
  s->sunColor = Color::Hex(0xDDE6FF);  // the moon
  s->sunSize = 0.0008f;
  s->starDensity = 0.6f;
  s->ambientSky = Color::Hex(0x2A3766);
  s->ambientGround = Color::Hex(0x14121C);
  s->fogColor = Color::Hex(0x1C2A5A);
  return s;
}

}  // namespace gs
