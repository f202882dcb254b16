#pragma once
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/UiDrawList.h"

namespace gs {

class Selectable;
struct UiElement;

// Base of everything the UI draws (Image, Text). A raycast target blocks the pointer
// whatever its alpha, as long as it is active and enabled.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Appends this graphic's primitives. `c` is the final colour (tint and group alpha
  // applied); `offsetPx` shifts everything (outline copies).
  virtual void Populate(UiDrawList& out, const UiElement& el, Color c, Vector2 offsetPx, bool outline) const = 0;

  // The Selectable whose state tints this graphic, if any.
  Selectable* tinter() const;

 private:
  friend class Selectable;
  Handle<Selectable> tinter_;
};

}  // namespace gs
