/*
 * Switches a model's body parts between a skin's material and their own. OnEnable subscribes and
 * also dresses at once, which catches up on changes raised while the model was disabled and
 * unsubscribed.
 */
#include "progression/SkinWearer.h"

#include "core/Keys.h"
#include "engine/diag/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"

namespace gs {

Event<> SkinWearer::wornChanged;

GS_RESET_STATICS(SkinWearer) { SkinWearer::wornChanged.Clear(); }

int SkinWearer::StoredSkin(int count) {
  const int n = Prefs::GetInt(Keys::SelectedSkin, 0);
  return n >= 0 && n < count ? n : 0;
}

void SkinWearer::OnEnable() {
  token_ = wornChanged.Subscribe([this] { Wear(StoredSkin(skins ? static_cast<int>(skins->size()) : 0)); });
  Wear(StoredSkin(skins ? static_cast<int>(skins->size()) : 0));
}

void SkinWearer::OnDisable() { wornChanged.Unsubscribe(token_); }

void SkinWearer::FindParts() {
  // Set before the early return, so a model without usable parts is not searched again.
  found_ = true;
  std::vector<MeshRenderer*> all = gameObject()->GetComponentsInChildren<MeshRenderer>(true);
  if (all.empty() || !all.front()->material) return;
  const Color body = all.front()->material->color;
  for (MeshRenderer* r : all)
    if (r->material && r->material->color == body) {
      parts_.emplace_back(r);
      own_.push_back(r->material);
    }
}

void SkinWearer::Wear(int n) {
  // The search must come before the first material is replaced, since it records the originals.
  // Entry i of own_ belongs to entry i of parts_.
  if (!found_) FindParts();
  // An empty material slot in the list also falls back to the original colours.
  const bool skin = skins && n > 0 && n < static_cast<int>(skins->size()) && (*skins)[static_cast<size_t>(n)];
  worn_ = skin ? n : 0;
  for (size_t i = 0; i < parts_.size(); ++i)
    if (MeshRenderer* r = parts_[i].get()) r->material = skin ? (*skins)[static_cast<size_t>(n)] : own_[i];
}

}  // namespace gs
