#pragma once
#include "opponents/IPooledObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Rigidbody;

// A pooled projectile (tank rocket, helicopter bullet): pushed once along its forward when
// handed out, bursts into a small explosion on the first thing it touches and is put away
// 4 s after it was switched on. It deals no damage itself.
class bullet : public Component, public IPooledObject {
 public:
  Handle<Rigidbody> _rb;

  // Projectiles fly on a layer of their own that passes through each other and through
  // the units' attack volumes (`IgnoreUnitVolumes`), so a gun never stops its own shot.
  static constexpr int kLayer = 8;
  static void IgnoreUnitVolumes();

  static constexpr float kLaunchForce = 3000;
  static constexpr float kLifetime = 4;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnObjectSpawn() override;

  Routine TurnOffCo();

  // A pool template may carry a projectile only with a body to push.
  static bool UsableTemplate(const GameObject& templ);
};

// What a projectile template does to a creature it strikes: environmental damage (it
// counts nothing and pays nothing, and can end the player's run). City objects are left to
// the creatures.
class ProjectileDamage : public Component {
 public:
  enum Kind : uint8_t { Bullet, Rocket, kKinds };
  int damage = 5;
  Kind kind = Bullet;
  void OnTriggerEnter(Collider& other) override;

  // Strikes on the player's creature since the play scene was built, by kind: what the
  // report shows of the military's fire.
  static int playerStrikes[kKinds];
  static void ResetStrikes();
};

}  // namespace gs
