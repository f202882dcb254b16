#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;
class btTransform;

namespace gs {

class PhysicsSystem;

// A simulated body. Dynamic bodies move under gravity, forces and contacts and write their
// pose back to the transform after every physics step; kinematic bodies follow their
// transform and MovePosition exactly and push dynamic bodies out of the way. Moving the
// transform of either kind teleports the body. The colliders on this object and its
// children (up to a nested body) are the body's shape.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
  // Bodies that exist, switched on or not: the physics system keeps room for all of them.
  static size_t made() { return made_; }

  float mass() const { return mass_; }
  void setMass(float m);
  bool isKinematic() const { return kinematic_; }
  const btRigidBody& bulletBody() const { return *body_; }
  void setIsKinematic(bool on);
  bool useGravity() const { return gravity_; }
  void setUseGravity(bool on);
  // Linear damping per second (0 = none) and angular damping.
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  uint32_t constraints() const { return constraints_; }
  void setConstraints(uint32_t c);
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation; }
  void setFreezeRotation(bool on);
  // Mass-normalised kinetic energy under which the body may fall asleep (0: never sleeps).
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float e);

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 w);

  // Pose of the body in the simulation (the transform's after each step, or the
  // transform's when a script has moved it since).
  Vector3 position() const;
  Quaternion rotation() const;

  // Moves the body during the next physics step. Kinematic: it arrives exactly there,
  // pushing dynamic bodies. Dynamic: it is driven there by velocity for that step, so
  // static colliders still stop it and dynamic ones are pushed; its own velocity is
  // restored afterwards. The last call before the step wins.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion r);

  // Ignored on kinematic bodies.
  void AddForce(Vector3 f, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 f, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 f, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 t, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 t, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  friend class DynamicsWorld;
  void ApplyDamping();
  void ApplyFactors();
  bool live() const { return registry_ >= 0; }

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float sleepThreshold_ = 0.005f;
  uint32_t constraints_ = 0;
  bool kinematic_ = false;
  bool gravity_ = true;

  // Physics-world state, owned by the PhysicsSystem.
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> solids_;    // solid colliders, in the order of the compound's children
  std::vector<Collider*> triggers_;  // trigger colliders moving with the body
  bool triggerRoomMade_ = false;     // triggers_ has room for every trigger below the body
  int registry_ = -1;
  int id_ = 0;            // non-zero while registered; keeps a body's colliders from pairing
  bool inWorld_ = false;  // the btRigidBody is in the Bullet world
  int worldSlot_ = -1;    // its place in the world's list of moving bodies
  bool noShape_ = true;
  // Bullet holds the body at its pose times this shift: a body whose one solid collider sits
  // off its origin is placed at the collider, so Bullet meets a bare shape, not a compound
  // of one child.
  Vector3 shiftPosition_{};
  Quaternion shiftRotation_ = Quaternion::identity();
  bool shifted_ = false;
  btTransform ToBullet(const btTransform& pose) const;    // the body's pose to Bullet's
  btTransform FromBullet(const btTransform& pose) const;  // Bullet's pose to the body's
  int layer_ = 0;
  uint64_t stamp_ = 0;
  bool hasMove_ = false, hasTurn_ = false;
  Vector3 movePosition_{};
  Quaternion moveRotation_{};
  // Per-step bookkeeping.
  bool drivenThisStep_ = false;
  bool drivenMove_ = false;   // driven by a MovePosition this step
  bool drivenFalls_ = false;  // and gravity acts on it
  Vector3 driveVelocity_{};
  bool activeBeforeStep_ = false;
  bool movedThisStep_ = false;
  Vector3 savedVelocity_{}, savedAngular_{};
  Vector3 preStepVelocity_{}, preStepAngular_{};
  static inline size_t made_ = 0;
};

}  // namespace gs
