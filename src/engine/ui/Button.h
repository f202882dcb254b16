#pragma once
#include "engine/loop/Event.h"
#include "engine/ui/Selectable.h"

namespace gs {

// Raises onClick when a press and release both land on it while it is interactable.
class Button : public Selectable {
 public:
  Event<> onClick;
  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace gs
