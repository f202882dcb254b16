#include "creature/CooldownButton.h"

#include <algorithm>

#include "engine/loop/TickClock.h"
#include "engine/loop/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "core/PlayGates.h"
#include "core/PlayScreen.h"
#include "core/SoundCues.h"

namespace gs {

float CooldownButton::Step(float fill, float delta) { return std::clamp(fill + delta, 0.0f, 1.0f); }

float CooldownButton::FillAmount() const {
  const Image* f = _fill.get();
  return f ? f->fillAmount() : 0.0f;
}

void CooldownButton::SetFill(float f) {
  if (Image* i = _fill.get()) i->setFillAmount(f);
}

void CooldownButton::SetInteractable(bool on) {
  if (Button* b = _Btn.get()) b->interactable = on;
}

void CooldownButton::Start() {
  const Traits& t = traits();
  if (t.updateText && PlayScreen::screen) (PlayScreen::screen->*t.updateText)();
  firingFlag() = false;
  SetInteractable(true);
}

void CooldownButton::Fire() {
  const Traits& t = traits();
  // A tap and a key in the same frame are one press: the second must neither spend a
  // second charge nor open the offer because the first has just started the ability.
  if (acceptedFrame_ == Time::frameCount()) return;
  if (t.chargeKey && (firingFlag() || Prefs::GetInt(*t.chargeKey) <= 0)) {
    if (PlayScreen::screen) PlayScreen::screen->WatchVedioPanel(t.offerNum);
    return;
  }
  if (!gameObject()->activeInHierarchy()) return;
  acceptedFrame_ = Time::frameCount();
  if (t.locks && PlayGates::driver) PlayGates::driver->AbilityBtnOFf();
  StartCoroutine(UseFire());
}

Routine CooldownButton::UseFire() {
  const Traits& t = traits();
  if (t.chargeKey) {
    Prefs::SetInt(*t.chargeKey, std::max(0, Prefs::GetInt(*t.chargeKey) - 1));
    if (t.updateText && PlayScreen::screen) (PlayScreen::screen->*t.updateText)();
  }
  t.start->Raise();
  SetInteractable(false);
  firingFlag() = true;
  // Ticks counted from the press: the ability lasts its time at any frame rate.
  TickClock ticks(t.drainTick);
  while (FillAmount() > 0) {
    co_await ticks.Next();
    for (int n = ticks.Take(); n > 0 && FillAmount() > 0; --n) SetFill(Step(FillAmount(), -t.drainStep));
  }
  firingFlag() = false;
  t.stop->Raise();
  if (t.locks && PlayGates::driver) PlayGates::driver->AbilityBtnOn();
  // The button stays spent until its refill has filled it: unlocking the others must not
  // leave it pressable for the refill's first tick, where a press would spend a charge on
  // an ability that ends at once.
  if (FillAmount() < 1) SetInteractable(false);
  if (!refilling) StartCoroutine(Refill());
}

Routine CooldownButton::Refill() {
  refilling = true;
  const float step = traits().refillStep;
  TickClock ticks(0.1f);
  while (_fill && FillAmount() < 1) {
    co_await ticks.Next();
    for (int n = ticks.Take(); n > 0 && FillAmount() < 1; --n) SetFill(Step(FillAmount(), step));
    SetInteractable(false);
  }
  refilling = false;
  SetInteractable(true);
  if (_fill) SoundCues::Raise(SoundCue::AbilityReady);
}

}  // namespace gs
