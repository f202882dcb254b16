/*
 * Forwards each late update to the live Manager, if there is one.
 */
#include "arena/ArenaArrows.h"

#include "arena/Manager.h"

namespace gs {

void ArenaArrows::LateUpdate() {
  if (Manager::Instance) Manager::Instance->ShowArrows();
}

}  // namespace gs
