#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/UiHelpers.h"

namespace gs::test {

// A widget's bounds on screen, in pixels, with its name for messages.
struct Box {
  std::string name;
  float x0, y0, x1, y1;
};

inline Box ScreenBox(GameObject* g) {
  Vector2 c[4];
  g->GetComponent<RectTransform>()->GetScreenCorners(c);
  Bounds b;
  for (Vector2 p : c) Grow(b, p);
  return {g->name(), b.minX, b.minY, b.maxX, b.maxY};
}

}  // namespace gs::test
