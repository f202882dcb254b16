#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/PickupType.h"
#include "engine/file/ContentReader.h"

namespace gs {

// One row of the buildings' shared drop table.
struct PickupRowDef {
  PickupType type = PickupType::Coins;
  int priority = 0;
  std::string prefab;  // empty only on the last (no-drop) row
};

// The shared drop table and which buildings carry it.
struct PickupTable {
  std::vector<PickupRowDef> rows;
  int buildingsEvery = 1;  // every n-th building of the city carries the table

  // Pickup templates the play scene makes, by prefab name.
  static const std::vector<std::string>& TemplateNames();

  static constexpr const char* kFile = "pickups.json";
  static constexpr int kMaxPriority = 10000;
  static PickupTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
