#pragma once
#include <nlohmann/json.hpp>

#include "progression/StoreLinks.h"
#include "engine/file/ContentReader.h"

namespace gs {

// The store ids of store.json: the maker's developer page and the other games the menu
// links to. Every id is checked for its form when the file loads.
struct StoreTable {
  StoreIds ids;

  static constexpr const char* kFile = "store.json";
  static StoreTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
