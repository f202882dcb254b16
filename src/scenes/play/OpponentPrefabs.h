#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Handle.h"

namespace gs {

class GameObject;
class Transform;
struct Sprite;

// Prefab factories of what fights back and walks about: the pooled projectiles (tank
// rockets, helicopter bullets) and civilians, and the screen-edge pointer template; the
// pictures the pointers show.
class OpponentPrefabs {
 public:
  // "Projectile/ChopperBullet", "Projectile/Rocket", "Stickman/<kind>", "Ui/EnemyPointer".
  static void Register();
  static constexpr const char* kPointerPrefab = "Ui/EnemyPointer";

  // Damage of one projectile on a creature (environmental: it can end the player's run).
  static constexpr int kRocketDamage = 2;
  static constexpr int kBulletDamage = 1;
  // Masses that turn the one-step launch force of 3000 into the flight speed.
  static constexpr float kRocketMass = 2;    // 30 units per second
  static constexpr float kBulletMass = 1.2f;  // 50 units per second

  // A pointer's picture: a rival of the faction (0 Vantor, 1 Zorbo/Plunk), or a tank.
  static std::shared_ptr<Sprite> RivalIcon(int faction);
  static std::shared_ptr<Sprite> TankIcon();
};

}  // namespace gs
