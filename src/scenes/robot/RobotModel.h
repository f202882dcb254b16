#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace gs {

class GameObject;
class Transform;

// The toy robot's materials: the eight part colours (7 is the glowing neon) plus the
// dark joints and the glowing eyes every part shares.
struct RobotPalette {
  std::array<std::shared_ptr<Material>, 8> colours;
  std::shared_ptr<Material> dark, glow;
  static RobotPalette Make();
};

struct RobotModelOptions {
  bool wings = false;       // WINGSA_* and WINGSB_* for every body variant
  bool weapons = false;     // "WeaponA" (one-handed) and "WeaponB" (two-handed), hidden
  bool weaponsAtSide = false;  // held low, as a target stands, rather than aimed
  // Colour index of each variant's part colour at build (-1: the variant's own index).
  int colour = -1;
  int baseColour = 6;
};

// Builds the modular robot under a root named `rootName`: HEAD_, BODY_, ARMS_, LEGS_ and
// FACE_ followed by A, B, H, L, S or W (all shown; the owner hides what it does not
// wear). Each part carries a PartRenderer whose slots follow the material tables; arms
// and legs hang from "ArmL"/"ArmR" and "LegL"/"LegR" joints that RobotRig swings.
GameObject* BuildToonRobot(const std::string& rootName, const RobotPalette& palette, const RobotModelOptions& options,
                           Transform* parent = nullptr);

// Shows one variant of each part and hides the rest (for robots nobody dresses).
void WearVariants(GameObject* robot, int head, int body, int arms, int legs, bool face);

// The laser gun models: a muzzle "Firespot" and a hidden "Flash" under the root.
GameObject* BuildLaserPistol(const std::string& name, const RobotPalette& palette, Transform* parent);
GameObject* BuildLaserRifle(const std::string& name, const RobotPalette& palette, Transform* parent);

}  // namespace gs
