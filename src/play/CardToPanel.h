#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class RectTransform;

// An objective card of the level start: stays where it is shown while the intro plays,
// then shrinks into the objectives panel and goes, so once play starts nothing covers the
// middle of the screen. A card switched on after the intro flies straight in.
class CardToPanel : public Component {
 public:
  Handle<RectTransform> panel;  // where the cards go: the objectives panel
  float seconds = 0.5f;
  float endScale = 0.2f;

  void OnEnable() override;
  void LateUpdate() override;

  bool flying() const { return t_ > 0; }

 private:
  float t_ = 0;
  Vector2 from_;
  Vector2 home_;
  bool homeKnown_ = false;
};

}  // namespace gs
