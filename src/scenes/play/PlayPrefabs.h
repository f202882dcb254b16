#pragma once

namespace gs {

class Image;
class Kel_ObjectPooler;
class MinimapCamera;
struct PoolTable;

// Prefab factories of the play scene's pooled objects (effects, meteors, projectiles,
// civilians) and the pool's rings built from the content's pool table.
class PlayPrefabs {
 public:
  // Registers every template `PoolTable::TemplateNames()` lists.
  static void Register();
  // One ring per table entry, each cloning a template made from its prefab. Entries whose
  // prefab cannot be made, or whose size is below 1, are left out (logged), so asking for
  // their tag fails like any other unknown tag.
  static void AddPools(Kel_ObjectPooler& pool, const PoolTable& table);
  // Shows the minimap camera's picture in a UI image.
  static void ShowMinimap(Image& image, MinimapCamera& camera);
};

}  // namespace gs
