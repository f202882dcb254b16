#pragma once
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"

namespace gs {

class MeshRenderer;

// A robot part drawn with a list of material slots: each of its pieces is bound to one
// slot, so recolouring a slot recolours every piece that wears it (a part colour slot, a
// base colour slot, dark joints, glowing eyes).
class PartRenderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> materials;

  // Binds a piece to a slot and gives it that slot's material.
  void Bind(MeshRenderer* piece, int slot);
  // Out-of-range slots are ignored.
  void SetMaterial(int slot, std::shared_ptr<Material> m);
  std::shared_ptr<Material> GetMaterial(int slot) const;
  // Takes another part's whole list (wings wear the body's).
  void SetMaterials(const std::vector<std::shared_ptr<Material>>& list);
  int pieceCount() const { return static_cast<int>(pieces_.size()); }

 private:
  void Apply(int slot);
  struct Piece {
    Handle<MeshRenderer> renderer;
    int slot;
  };
  std::vector<Piece> pieces_;
};

}  // namespace gs
