#pragma once

namespace gs {

class Image;
class Kel_ObjectPooler;
class MinimapCamera;

// Prefab factories of the play scene's pooled objects (effects, meteors) and their pools.
class PlayPrefabs {
 public:
  static void Register();
  static void AddPools(Kel_ObjectPooler& pool);
  // Shows the minimap camera's picture in a UI image.
  static void ShowMinimap(Image& image, MinimapCamera& camera);
};

}  // namespace gs
