#pragma once
#include "engine/object/Component.h"

namespace gs {

// Alpha and interaction for a whole subtree. Alphas of nested groups multiply; a group
// that is not interactable makes every Selectable below it inert (they still block the
// pointer); blocksRaycasts = false lets the pointer through everything below.
class CanvasGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  void setAlpha(float a);  // clamped to 0..1

 private:
  float alpha_ = 1;
};

}  // namespace gs
