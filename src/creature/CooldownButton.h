#pragma once
#include <cstdint>
#include <string>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Button;
class PlayScreen;
class Image;

// The shared cycle of the play screen's ability buttons: a press spends a stored charge,
// announces the start, drains the radial fill tick by tick, announces the end and refills
// before the button can be pressed again. An empty charge (or a running ability) opens
// the ability offer instead. Each button class supplies its constants and its events.
class CooldownButton : public Component {
 public:
  Handle<Image> _fill;
  Handle<Button> _Btn;

  void Start() override;
  // The press handler (the button's click, a key or a pad button).
  void Fire();
  Routine UseFire();
  Routine Refill();

  bool refillingNow() const { return refilling; }
  bool firingNow() { return firingFlag(); }

  struct Traits {
    const std::string* chargeKey;  // stored charge spent per use; null: none, never refused
    int offerNum;                  // `WatchVedioPanel` argument of a refusal
    bool locks;                    // locks the other play-screen buttons while it runs
    float drainStep, drainTick, refillStep;
    Event<>* start;
    Event<>* stop;
    void (PlayScreen::*updateText)();  // the charge counter; null: none
  };
  virtual const Traits& traits() const = 0;

  // Fill steps stay in 32-bit floats, clamped to 0..1 after every change: the tick counts
  // of the cycles depend on it.
  static float Step(float fill, float delta);

 protected:
  virtual bool& firingFlag() = 0;

 private:
  float FillAmount() const;
  void SetFill(float f);
  void SetInteractable(bool on);

  bool refilling = false;
  int64_t acceptedFrame_ = -1;
};

}  // namespace gs
