#include "play/SpawnPickUps.h"

#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "play/PickupPool.h"

namespace gs {

void SpawnPickUps::SpawnPickableItem() {
  const SpawnItems* table = spawnItems.get();
  if (!table) {
    Log::Error("SpawnPickUps on '" + gameObject()->name() + "' has no drop table; nothing dropped");
    return;
  }
  const int total = table->Total_Pr();
  T_pr = total;
  const auto& rows = table->_pickupItems;
  // No rows, or no weight at all: nothing can drop (and a draw below 0 would pick row 0).
  if (rows.empty() || total <= 0) {
    spawnNum = 0;
    return;
  }
  const int r = Random::Range(0, total);
  spawnNum = r;
  long long sum = 0;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    sum += rows[i].priority;
    if (r < sum) {
      instantiateItem(static_cast<int>(i));
      return;
    }
  }
}

void SpawnPickUps::instantiateItem(int index) {
  const SpawnItems* table = spawnItems.get();
  if (!table || index < 0 || index >= static_cast<int>(table->_pickupItems.size())) return;
  const PickUpItem& row = table->_pickupItems[static_cast<size_t>(index)];
  if (!row._itemPrefab) {
    Log::Error("SpawnPickUps: drop table row " + std::to_string(index) + " has no pickup template; nothing dropped");
    return;
  }
  const Vector3 at = transform().position() + Vector3{kDropOffset, kDropOffset, kDropOffset};
  PickupPool::Spawn(row._itemPrefab, at);
}

}  // namespace gs
