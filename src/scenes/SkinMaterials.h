#pragma once
#include <memory>
#include <vector>

#include "content/MenuExtrasTables.h"

namespace gs {

class Material;

// The skins' materials for one scene, by skin number: the skin shop shows them and every
// creature the player owns wears the stored one (SkinWearer).
using SkinList = std::shared_ptr<const std::vector<std::shared_ptr<Material>>>;
SkinList MakeSkinMaterials(const SkinTable& table);

}  // namespace gs
