/*
 * Sets the canvas's scaling and minimum aspect; a null object or one without a Canvas is left
 * alone.
 */
#include "scenes/CanvasFit.h"

#include "engine/ui/Canvas.h"

namespace gs {

void CanvasFit::Apply(GameObject* canvas) {
  auto* c = canvas ? canvas->GetComponent<Canvas>() : nullptr;
  if (!c) return;
  c->scaleMode = Canvas::ScaleMode::Expand;
  c->minAspect = kMinAspect;
  c->avoidAdViews = true;
}

}  // namespace gs
