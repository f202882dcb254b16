#pragma once
#include "engine/object/Prefabs.h"
#include "play/PickupType.h"

namespace gs {

// One row of a drop table: its weight in the draw and the template cloned when it wins.
struct PickUpItem {
  PickupType _pickupType = PickupType::Coins;
  int priority = 0;
  PrefabRef _itemPrefab;
};

}  // namespace gs
