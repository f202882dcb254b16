#pragma once
#include <vector>

#include "play/PickUpItem.h"

namespace gs {

// A drop table shared by many buildings. Its last row is the weight of dropping nothing
// and is never cloned.
class SpawnItems {
 public:
  std::vector<PickUpItem> _pickupItems;

  // Sum of every row's weight, the last (no-drop) row included.
  int Total_Pr() const;
};

}  // namespace gs
