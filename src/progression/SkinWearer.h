#pragma once
#include <memory>
#include <vector>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Material;
class MeshRenderer;

// Dresses a creature model in a skin: the parts in its body colour (its first part's)
// take the skin's material. Skin 0 is every creature's own colours, so a creature wearing
// the starting skin looks as it was made. Worn skins follow the stored "selectedSkin"
// whenever the model is shown and whenever the skin shop changes it.
class SkinWearer : public Component {
 public:
  // The skins' materials, by skin number (shared by every wearer of a scene).
  std::shared_ptr<const std::vector<std::shared_ptr<Material>>> skins;

  void OnEnable() override;
  void OnDisable() override;

  // Puts skin `n` on (0 or a number past the list: own colours).
  void Wear(int n);
  int worn() const { return worn_; }

  // The stored worn skin, or 0 when it is not one of `count` skins.
  static int StoredSkin(int count);
  // Raised when the worn skin changes (the shop's wear and back buttons).
  static Event<> wornChanged;

 private:
  void FindParts();
  std::vector<Handle<MeshRenderer>> parts_;
  std::vector<std::shared_ptr<Material>> own_;
  bool found_ = false;
  int worn_ = 0;
  EventToken token_{};
};

}  // namespace gs
