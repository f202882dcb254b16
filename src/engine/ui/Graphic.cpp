/*
 * Reads the tinting Selectable through the handle that Selectable, a friend, can reach.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Selectable.h"

namespace gs {

Selectable* Graphic::tinter() const { return tinter_.get(); }

}  // namespace gs
