/*
 * Makes one material per skin, in table order; a glowing skin also gets 35% of its colour as glow.
 */
#include "scenes/SkinMaterials.h"

#include "engine/render/Material.h"

namespace gs {

SkinList MakeSkinMaterials(const SkinTable& table) {
  auto list = std::make_shared<std::vector<std::shared_ptr<Material>>>();
  for (const SkinDef& s : table.skins)
    list->push_back(Material::Create(s.color, s.glow ? s.color * 0.35f : Color::black(), "Skin " + s.name));
  return list;
}

}  // namespace gs
