/*
 * Keeps a material per slot and pushes each change to the pieces bound to it. Bind is what grows
 * the slot list; the setters work within its size.
 */
#include "showcase/PartRenderer.h"

#include "engine/render/MeshRenderer.h"

namespace gs {

void PartRenderer::Bind(MeshRenderer* piece, int slot) {
  if (!piece || slot < 0) return;
  if (static_cast<size_t>(slot) >= materials.size()) materials.resize(static_cast<size_t>(slot) + 1);
  pieces_.push_back({piece, slot});
  // An empty slot leaves the piece in the material it came with.
  if (materials[static_cast<size_t>(slot)]) piece->material = materials[static_cast<size_t>(slot)];
}

void PartRenderer::SetMaterial(int slot, std::shared_ptr<Material> m) {
  if (slot < 0 || static_cast<size_t>(slot) >= materials.size()) return;
  materials[static_cast<size_t>(slot)] = std::move(m);
  Apply(slot);
}

std::shared_ptr<Material> PartRenderer::GetMaterial(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= materials.size()) return nullptr;
  return materials[static_cast<size_t>(slot)];
}

void PartRenderer::SetMaterials(const std::vector<std::shared_ptr<Material>>& list) {
  // The shorter list decides, so extra entries are dropped and slots beyond it keep theirs.
  const size_t n = std::min(list.size(), materials.size());
  for (size_t i = 0; i < n; ++i) materials[i] = list[i];
  for (size_t i = 0; i < n; ++i) Apply(static_cast<int>(i));
}

void PartRenderer::Apply(int slot) {
  const auto& m = materials[static_cast<size_t>(slot)];
  // Clearing a slot therefore does not strip its pieces; they keep their last material.
  if (!m) return;
  for (Piece& p : pieces_)
    if (p.slot == slot)
      if (MeshRenderer* r = p.renderer.get()) r->material = m;
}

}  // namespace gs
