#include "play/SpawnPickUps.h"

namespace gs {

// Nothing drops yet: there is no drop table to draw from.
void SpawnPickUps::SpawnPickableItem() {}

}  // namespace gs
