/*
 * Runs three independent clocks from one Update: one restarts the next particle effect, one
 * toggles the see-through fade, and one swaps day and night in the render settings, the sun and
 * the window material. The dial is rewritten every frame from the day clock.
 */
#include "dev/DemoDirector.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"

namespace gs {

void DemoDirector::Update() {
  const float dt = Time::deltaTime();
  burstClock_ += dt;
  // burstClock_ starts at 0.6, so with the default interval of 1.2 the first burst comes after 0.6
  // s.
  if (!bursts.empty() && burstClock_ >= burstInterval) {
    burstClock_ = 0;
    if (GameObject* fx = bursts[nextBurst_ % bursts.size()].get()) {
      // Switching the pooled object off and on again is how a pool reuses it.
      fx->SetActive(false);
      fx->SetActive(true);
    }
    // Advanced even when the handle was empty, so a lost effect costs its own turn and does not
    // stall the others.
    ++nextBurst_;
  }

  fadeClock_ += dt;
  if (fadeClock_ >= fadeInterval) {
    fadeClock_ = 0;
    faded_ = !faded_;
    for (auto& r : fading)
      if (MeshRenderer* mr = r.get()) mr->SetSeeThrough(faded_, 0.3f);
  }

  skyClock_ += dt;
  // A dayLength of 0 or less keeps the current time of day; the dial makes the same test to avoid
  // dividing by zero.
  if (dayLength > 0 && skyClock_ >= dayLength) {
    skyClock_ = 0;
    night_ = !night_;
    RenderSettings& rs = RenderSettings::current();
    rs.sky = night_ ? SkyMaterial::Night() : SkyMaterial::Day();
    if (Light* sun = Light::Sun()) {
      sun->color = night_ ? Color::Hex(0x8FA2FF) : Color::Hex(0xFFF1DC);
      sun->intensity = night_ ? 0.3f : 0.85f;
    }
    if (windows) windows->emission = night_ ? Color::Hex(0xFFC861) : Color::black();
  }
  if (Image* dial = dayDial.get()) {
    dial->setFillAmount(dayLength > 0 ? skyClock_ / dayLength : 0.0f);
    dial->color = night_ ? Color::Hex(0x8FA2FF) : Color::Hex(0xFFC914);
  }
}

}  // namespace gs
