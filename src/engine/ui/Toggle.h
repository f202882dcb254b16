#pragma once
#include "engine/loop/Event.h"
#include "engine/object/Handle.h"
#include "engine/ui/Selectable.h"

namespace gs {

class Graphic;

// An on/off switch: a click flips it; `graphic` (the tick) is shown while it is on.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Handle<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // notify = false sets it silently (restoring a saved state).
  void SetIsOn(bool on, bool notify = true);

  void Start() override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  void Refresh();
  bool isOn_ = false;
};

}  // namespace gs
