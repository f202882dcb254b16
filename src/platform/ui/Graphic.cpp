/*
 * Resolves the private handle that Selectable, as a friend, can set.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Selectable.h"

namespace gs {

Selectable* Graphic::tinter() const { return tinter_.get(); }

}  // namespace gs
