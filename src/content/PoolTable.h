#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/file/ContentReader.h"

namespace gs {

// One ring of the object pool: `size` clones of the template `prefab`, asked for by `tag`.
struct PoolDef {
  std::string tag;
  std::string prefab;
  int size = 0;
};

// The object pool's rings (`Kel_ObjectPooler._pools`).
struct PoolTable {
  std::vector<PoolDef> pools;

  const PoolDef* Find(std::string_view tag) const;

  // Templates the play scene knows how to pool, by prefab name.
  static const std::vector<std::string>& TemplateNames();
  // Tags the game's code asks the pool for; the throwers' projectiles come on top
  // (`Roster::ThrowPoolTags()`).
  static const std::vector<std::string>& GameTags();

  static constexpr const char* kFile = "pools.json";
  static constexpr int kMaxSize = 500;
  static PoolTable FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
