#include "play/SpawnItems.h"

#include <limits>

namespace gs {

int SpawnItems::Total_Pr() const {
  long long total = 0;
  for (const PickUpItem& item : _pickupItems) total += item.priority;
  // Content keeps weights small; a sum past the int range would turn the draw negative.
  if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(total);
}

}  // namespace gs
