#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/hub/EngineSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Handle.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
struct btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;
struct btOverlapFilterCallback;
struct btCollisionAlgorithmCreateFunc;

namespace gs {

class App;
class Collider;
class Rigidbody;
class DynamicsWorld;

// The Bullet world of one App. FixedStep pushes moved transforms into Bullet, runs one
// step, writes dynamic bodies back to their transforms and then delivers the contact
// events that began in that step, sorted by the order the colliders entered the world.
class PhysicsSystem : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  static PhysicsSystem* current() { return current_; }

  void FixedStep(float dt) override;

  // Pushes transform changes made since the last step into the world (queries see the
  // world as of the last step and of colliders enabled since).
  void SyncTransforms();

  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 g);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  uint32_t collisionMask(int layer) const { return layerMasks_[layer & 31]; }

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, uint32_t mask,
               QueryTriggers triggers);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
                                     QueryTriggers triggers);
  std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                        uint32_t mask, QueryTriggers triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t mask, QueryTriggers triggers);
  // The same into the caller's buffer (replacing its contents), which keeps its memory.
  void SphereCastAll(std::vector<RaycastHit>& out, Vector3 origin, float radius, Vector3 direction,
                     float maxDistance, uint32_t mask, QueryTriggers triggers);
  void OverlapSphere(std::vector<Collider*>& out, Vector3 center, float radius, uint32_t mask, QueryTriggers triggers);
  void SphereSweepsFrom(std::vector<Collider*>& out, Vector3 origin, float radius, std::span<const Vector3> targets,
                        uint32_t mask, QueryTriggers triggers);
  bool CheckSphere(Vector3 center, float radius, uint32_t mask, QueryTriggers triggers);

  size_t colliderCount() const { return colliders_.size(); }
  size_t bodyCount() const { return bodies_.size(); }
  // Contact pairs touching after the last step.
  size_t contactPairCount() const { return pairs_.size(); }
  btDiscreteDynamicsWorld& bulletWorld();

  // --- called by the components ---------------------------------------------------------
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void ColliderShapeChanged(Collider* c);
  void ColliderTriggerChanged(Collider* c);
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void BodyModeChanged(Rigidbody* rb);
  void BodyMassChanged(Rigidbody* rb);
  void BodyGravityChanged(Rigidbody* rb);

 private:
  struct Pair {
    uint64_t a, b;  // presence ids, a < b
    Collider* ca;
    Collider* cb;
    int manifold;
    int point;
    bool aIsBody0;  // ca is the manifold's first object
  };
  struct Entered {
    Handle<Collider> a, b;
    uint64_t pa, pb;
    bool trigger;
    ContactPoint contactA, contactB;  // as seen from a and from b
    Vector3 relativeA;                // b's velocity relative to a's at the contact
  };

  void Attach(Collider* c);
  void Detach(Collider* c);
  void Reattach(Collider* c);
  Rigidbody* ResolveBody(const Collider* c) const;
  void ComputeOffset(Collider* c) const;
  void AddOwnObject(Collider* c);
  void RemoveOwnObject(Collider* c);
  void RebuildBody(Rigidbody* rb);
  void Shift(Rigidbody* rb, Vector3 position, Quaternion rotation, bool on);
  void AddBodyToWorld(Rigidbody* rb);
  void RemoveBodyFromWorld(Rigidbody* rb);
  void ApplyMode(Rigidbody* rb);
  void ApplyMass(Rigidbody* rb);
  void ApplyGravity(Rigidbody* rb);
  void ReaddLayer(int layer);
  void PlaceTriggers(Rigidbody* rb, bool forQuery);
  void Sync(bool forQuery);
  void SyncBody(Rigidbody* rb, bool forQuery);
  void SyncCollider(Collider* c);
  void PrepareMoves(float dt);
  void AfterStep(float dt);
  void Drive(Rigidbody& rb, Vector3 drive);
  Vector3 DrivenFallChange(const Rigidbody& rb, Vector3 after, float dt) const;
  void MakeIslandRoom();
  void MakeWorldRoom();
  void MakeChangeRoom();
  void MakeContactRoom(size_t points);
  static constexpr size_t kContactRoom = 256;
  static constexpr int kPairRoom = 2048;
  static constexpr size_t kLargeBlocksKept = 8;
  void GatherContacts();
  void Deliver();
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
  static bool StaysActive(const Collider* c);
  Vector3 VelocityAt(const Collider* c, Vector3 point) const;
  void AddObjectToWorld(Collider* c);
  void MarkFresh(Collider* c);
  void RebuildShape(Collider* c);
  void SleepKinematic(Rigidbody* rb);
  int FlagsOf(const Collider* c) const;
  int BodyFlags(const Rigidbody* rb) const;
  float WorldReach(Vector3 origin) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<DynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  uint32_t layerMasks_[32];
  std::vector<Pair> pairs_, scratch_;
  std::vector<Collider*> fresh_;  // own objects kept awake for their first step
  std::vector<Transform*> changes_, syncing_;  // transforms of colliders and bodies changed since the last sync
  std::vector<Collider*> unattached_;
  std::vector<Collider*> overlapScratch_, ownedScratch_;
  std::vector<btCollisionObject*> sweepCandidates_;
  int islandRoom_ = 0;
  std::vector<Entered> entered_, delivering_;
  uint64_t nextPresence_ = 1;
  int nextBodyId_ = 1;
  Vector3 gravity_{0, -9.81f, 0};
  static PhysicsSystem* current_;
};

// Adds the physics system to the app (once) and registers the colliders and bodies that
// already exist.
PhysicsSystem& InstallPhysics(App& app);

}  // namespace gs
