/*
 * Makes shared materials and, on request, one cached see-through twin per base, whose look is
 * copied from the base again at every call.
 */
#include "engine/render/Material.h"

#include "engine/math/Mathf.h"

namespace gs {

std::shared_ptr<Material> Material::Create(Color color, Color emission, std::string name) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->emission = emission;
  m->name = std::move(name);
  return m;
}

std::shared_ptr<Material> Material::SeeThroughVariant(float opacity) {
  // A material that is already see-through stands in for its own twin, and its opacity is left as
  // it is.
  if (seeThrough)
    if (auto self = weak_from_this().lock()) return self;
  if (!seeThroughVariant_) {
    seeThroughVariant_ = std::make_shared<Material>();
    seeThroughVariant_->name = name.empty() ? "see-through" : name + " (see-through)";
    seeThroughVariant_->seeThrough = true;
  }
  // Follows the base's current look, so a recoloured building fades in its new colour.
  seeThroughVariant_->color = color;
  // The opacity scales the base's own alpha: 0.35 on a base of alpha 0.5 gives 0.175.
  seeThroughVariant_->color.a = Mathf::Clamp01(opacity) * Mathf::Clamp01(color.a);
  seeThroughVariant_->emission = emission;
  return seeThroughVariant_;
}

}  // namespace gs
