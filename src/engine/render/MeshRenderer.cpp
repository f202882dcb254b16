#include "engine/render/MeshRenderer.h"

#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"

namespace gs {

namespace {
ActiveSet<MeshRenderer> renderers;
}

GS_RESET_STATICS(MeshRenderer) { renderers.Clear(); }

ActiveSet<MeshRenderer>& MeshRenderer::set() { return renderers; }

void MeshRenderer::OnEnable() { renderers.Add(this, activeSlot_); }
void MeshRenderer::OnDisable() { renderers.Remove(activeSlot_); }

void MeshRenderer::SetSeeThrough(bool on, float opacity) {
  if (on) {
    // Not see-through yet, or a material was assigned since: that one is the base.
    if (!seeThrough_ || material != twin_) base_ = material;
    if (!base_) return;
    twin_ = base_->SeeThroughVariant(opacity);
    material = twin_;
    seeThrough_ = true;
  } else if (seeThrough_) {
    // A material assigned while see-through stays; only our twin is swapped back.
    if (material == twin_) material = base_;
    seeThrough_ = false;
    base_.reset();
    twin_.reset();
  }
}

MeshRenderer* AddPrimitive(const char* name, PrimitiveType shape, std::shared_ptr<Material> material,
                           Vector3 localPosition, Vector3 localScale, Transform* parent) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition(localPosition);
  g->transform().SetLocalScale(localScale);
  return g->AddComponent<MeshRenderer>(Mesh::Primitive(shape), std::move(material));
}

}  // namespace gs
