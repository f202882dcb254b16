#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/hub/App.h"
#include "engine/diag/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/KeepRoom.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstraintSolver.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/PhysicsHeap.h"
#include "engine/physics/Rigidbody.h"

namespace gs {

using namespace bullet;

PhysicsSystem* PhysicsSystem::current_ = nullptr;

namespace {
// A body driven by MovePosition walks over the ground and along walls without friction, which
// would leave it short of where it was sent; against a dynamic body it pushes, friction kept.
bool FrictionlessDrive(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                       const btCollisionObjectWrapper* b, int, int) {
  const btCollisionObject* x = a->getCollisionObject();
  const btCollisionObject* y = b->getCollisionObject();
  auto driven = [](const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK) != 0;
  };
  if ((driven(x) && y->isStaticOrKinematicObject()) || (driven(y) && x->isStaticOrKinematicObject()))
    cp.m_combinedFriction = 0;
  return false;
}
}  // namespace

btCollisionShape* bullet::EmptyShape() {
  static btEmptyShape* shape = new btEmptyShape();
  return shape;
}

namespace {

// Decides which pairs the broadphase keeps: layers allow it, at least one side moves with a
// body, the two are not parts of the same body, and either a trigger is involved or a
// dynamic body can be pushed. Static-static and kinematic-static solid pairs never form.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const int any = o0->getUserIndex2() | o1->getUserIndex2();
    if ((any & kNoShape) || !(any & kHasBody)) return false;
    const int b0 = o0->getUserIndex3();
    if (b0 != 0 && b0 == o1->getUserIndex3()) return false;
    return (any & (kTrigger | kDynamic)) != 0;
  }
};

int GroupOf(int layer) { return static_cast<int>(Layers::Mask(layer)); }

bool SameVec(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= 1e-12f; }
bool SameRot(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) >= 1.0f - 1e-7f; }

}  // namespace

namespace {
// Bullet's pair cache grows, by doubling, on every new high of overlapping pairs, and has no
// way to ask for room up front: it gets its room by holding that many pairs of stand-in
// proxies once, before the world has any object.
void MakePairRoom(btOverlappingPairCache& cache, int pairs) {
  std::vector<btBroadphaseProxy> stand(2);
  while (static_cast<int>(stand.size() * (stand.size() - 1) / 2) < pairs) stand.emplace_back();
  for (size_t i = 0; i < stand.size(); ++i) {
    stand[i].m_uniqueId = static_cast<int>(i) + 1;
    stand[i].m_collisionFilterGroup = stand[i].m_collisionFilterMask = 1;
  }
  for (size_t i = 0; i < stand.size(); ++i)
    for (size_t j = i + 1; j < stand.size(); ++j) cache.addOverlappingPair(&stand[i], &stand[j]);
  for (size_t i = 0; i < stand.size(); ++i)
    for (size_t j = i + 1; j < stand.size(); ++j) cache.removeOverlappingPair(&stand[i], &stand[j], nullptr);
}
}  // namespace

PhysicsSystem::PhysicsSystem() {
  // Every Bullet block comes from the physics heap, installed before main.
  if (!PhysicsHeap::installed()) Log::Error("physics: Bullet allocates outside the physics heap");
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), Layers::kAll);
  // Sphere casts gather the overlaps at their start here every step (the camera's
  // occlusion test, a meteor's blast): room for more than a blast meets from the start.
  overlapScratch_.reserve(64);
  sweepCandidates_.reserve(256);  // the buildings round a view down a long street
  MakeContactRoom(kContactRoom);
  // Blocks for the lists Bullet keeps inside (manifolds, islands, the solver's bodies) to
  // grow into on a new high of contacts in play.
  PhysicsHeap::Reserve(kLargeBlocksKept);
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  // Spheres against boxes (trigger volumes against buildings) with the closed-form test
  // instead of the general convex one, which is several times slower.
  sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  MakePairRoom(*broadphase_->getOverlappingPairCache(), kPairRoom);
  solver_ = std::make_unique<ConstraintSolver>();
  world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(Bt(gravity_));
  gContactAddedCallback = FrictionlessDrive;
  // Sleeping and static objects keep their bounds; we refresh them when they move.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<PairFilter>();
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  current_ = this;
  Transform::SetChangeLog(&changes_);
}

PhysicsSystem::~PhysicsSystem() {
  for (Transform* t : changes_) t->ClearLogSlot();
  changes_.clear();
  Transform::SetChangeLog(nullptr);
  // Whatever is still registered stays alive but leaves the world.
  for (Collider* c : colliders_) {
    c->transform().Unwatch();
    if (c->object_) world_->removeCollisionObject(c->object_.get());
    c->object_.reset();
    c->registry_ = -1;
    c->attached_ = false;
    c->presence_ = 0;
    c->body_ = nullptr;
  }
  for (Rigidbody* rb : bodies_) {
    rb->transform().Unwatch();
    RemoveBodyFromWorld(rb);
    rb->body_->setCollisionShape(EmptyShape());
    rb->compound_.reset();
    rb->solids_.clear();
    rb->triggers_.clear();
    rb->registry_ = -1;
    rb->id_ = 0;
  }
  for (Collider* c : colliders_) c->shape_.reset();
  world_.reset();
  if (current_ == this) current_ = nullptr;
}

// --- registration -------------------------------------------------------------------------

// The change log holds each watched transform at most once: room for every collider and
// body made, on both sides of the swap, so a step that moves more than ever grows nothing.
void PhysicsSystem::MakeChangeRoom() {
  const size_t most = Collider::made() + Rigidbody::made();
  KeepRoom(changes_, most);
  KeepRoom(syncing_, most);
}

void PhysicsSystem::AddCollider(Collider* c) {
  if (c->registry_ >= 0) return;
  KeepRoom(colliders_, Collider::made());
  MakeChangeRoom();
  MakeWorldRoom();
  c->registry_ = static_cast<int>(colliders_.size());
  colliders_.push_back(c);
  c->presence_ = nextPresence_++;
  c->transform().Watch();
  Attach(c);
}

void PhysicsSystem::RemoveCollider(Collider* c) {
  if (c->registry_ < 0) return;
  c->transform().Unwatch();
  if (!c->attached_) std::erase(unattached_, c);
  Detach(c);
  const int i = c->registry_;
  colliders_[static_cast<size_t>(i)] = colliders_.back();
  colliders_[static_cast<size_t>(i)]->registry_ = i;
  colliders_.pop_back();
  c->registry_ = -1;
  c->presence_ = 0;
}

Rigidbody* PhysicsSystem::ResolveBody(const Collider* c) const {
  for (const Transform* t = &c->transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->registry_ >= 0) return rb;
  return nullptr;
}

bool PhysicsSystem::StaysActive(const Collider* c) {
  for (const Transform* t = &c->transform(); t; t = t->parent())
    if (!t->gameObject()->activeInHierarchy()) return false;
  return true;
}

void PhysicsSystem::ComputeOffset(Collider* c) const {
  const Rigidbody* rb = c->body_;
  if (c->gameObject() == rb->gameObject()) {
    c->offsetPosition_ = Vector3::Scale(c->center_, c->scale_);
    c->offsetRotation_ = Quaternion::identity();
    return;
  }
  const Transform& bt = rb->transform();
  const Transform& t = c->transform();
  const Quaternion inv = Quaternion::Inverse(bt.rotation());
  c->offsetPosition_ = inv * (t.TransformPoint(c->center_) - bt.position());
  c->offsetRotation_ = (inv * t.rotation()).normalized();
}

int PhysicsSystem::FlagsOf(const Collider* c) const {
  return (c->body_ ? kHasBody : 0) | (c->trigger_ ? kTrigger : 0);
}

int PhysicsSystem::BodyFlags(const Rigidbody* rb) const {
  return kHasBody | (rb->kinematic_ ? 0 : kDynamic) | (rb->noShape_ ? kNoShape : 0);
}

void PhysicsSystem::Attach(Collider* c) {
  if (c->attached_) return;
  GameObject* go = c->gameObject();
  const Transform& t = go->transform();
  c->layer_ = go->layer();
  c->stamp_ = t.changeStamp();
  c->scale_ = t.lossyScale();
  c->body_ = ResolveBody(c);  // before the shape, which may depend on it
  c->shape_ = c->MakeShape(c->scale_);
  c->attached_ = true;
  if (c->body_) ComputeOffset(c);
  if (c->body_ && !c->trigger_) {
    c->body_->solids_.push_back(c);
    RebuildBody(c->body_);
    return;
  }
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(c->shape_.get());
  obj->setUserPointer(c);
  obj->setUserIndex(kColliderObject);
  int cf = c->trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  cf |= c->body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  obj->setCollisionFlags(cf);
  c->object_ = std::move(obj);
  if (c->body_) c->body_->triggers_.push_back(c);
  AddObjectToWorld(c);
}

void PhysicsSystem::AddObjectToWorld(Collider* c) {
  btCollisionObject* o = c->object_.get();
  o->setUserIndex2(FlagsOf(c));
  o->setUserIndex3(c->body_ ? c->body_->id_ : 0);
  if (c->body_)
    o->setWorldTransform(c->body_->FromBullet(c->body_->body_->getWorldTransform()) *
                         Pose(c->offsetPosition_, c->offsetRotation_));
  else
    o->setWorldTransform(Pose(c->transform().TransformPoint(c->center_), c->transform().rotation()));
  world_->addCollisionObject(o, GroupOf(c->layer_), static_cast<int>(layerMasks_[c->layer_]));
  MarkFresh(c);
}

// Static and body-less objects sleep, so two resting neighbours are never tested against
// each other; an object just added or moved is awake for its next step so that it meets
// them (see AfterStep).
void PhysicsSystem::MarkFresh(Collider* c) {
  c->object_->forceActivationState(ACTIVE_TAG);
  if (c->fresh_) return;
  c->fresh_ = true;
  fresh_.push_back(c);
}

void PhysicsSystem::RemoveOwnObject(Collider* c) {
  if (!c->object_) return;
  world_->removeCollisionObject(c->object_.get());
  if (c->fresh_) {
    fresh_.erase(std::find(fresh_.begin(), fresh_.end(), c));
    c->fresh_ = false;
  }
}

void PhysicsSystem::Detach(Collider* c) {
  if (!c->attached_) return;
  Rigidbody* rb = c->body_;
  if (!c->object_) {
    // A solid part of its body: the body loses it from its shape.
    auto& s = rb->solids_;
    s.erase(std::find(s.begin(), s.end(), c));
    RebuildBody(rb);
  } else {
    RemoveOwnObject(c);
    c->object_.reset();
    if (rb) {
      auto& tr = rb->triggers_;
      tr.erase(std::find(tr.begin(), tr.end(), c));
    }
  }
  c->shape_.reset();
  c->body_ = nullptr;
  c->childIndex_ = -1;
  c->attached_ = false;
}

void PhysicsSystem::Reattach(Collider* c) {
  Detach(c);
  Attach(c);
}

void PhysicsSystem::ColliderShapeChanged(Collider* c) {
  if (!c->attached_) return;
  if (c->body_) ComputeOffset(c);
  RebuildShape(c);
}

void PhysicsSystem::RebuildShape(Collider* c) {
  std::unique_ptr<btCollisionShape> old = std::move(c->shape_);
  c->shape_ = c->MakeShape(c->scale_);
  if (c->object_) {
    // Out of the world first: the pair algorithms cached for the old shape go with it.
    RemoveOwnObject(c);
    c->object_->setCollisionShape(c->shape_.get());
    AddObjectToWorld(c);
  } else {
    RebuildBody(c->body_);
  }
}

void PhysicsSystem::ColliderTriggerChanged(Collider* c) {
  // Solid and trigger colliders live in different Bullet objects; contacts start afresh.
  Detach(c);
  c->presence_ = nextPresence_++;
  Attach(c);
}

// Every collider of the object and its active children, without building a list.
template <class Fn>
static void ForEachActiveCollider(GameObject* go, Fn&& fn) {
  if (!go->activeInHierarchy()) return;
  for (auto& comp : go->components())
    if (comp->engineKind() == Component::EngineKind::Collider) fn(static_cast<Collider*>(comp.get()));
  for (Transform* child : go->transform().children()) ForEachActiveCollider(child->gameObject(), fn);
}

namespace {
size_t TriggersIn(const GameObject* go) {
  size_t n = 0;
  for (auto& comp : go->components())
    if (comp->engineKind() == Component::EngineKind::Collider && static_cast<Collider*>(comp.get())->isTrigger()) ++n;
  for (Transform* child : go->transform().children()) n += TriggersIn(child->gameObject());
  return n;
}
}  // namespace

void PhysicsSystem::AddBody(Rigidbody* rb) {
  if (rb->registry_ >= 0) return;
  // Room for every trigger below the body, on or off, counted when it first enters the
  // world: a hit volume switched on in play must not grow the body's list.
  if (!rb->triggerRoomMade_) {
    rb->triggers_.reserve(TriggersIn(rb->gameObject()));
    rb->triggerRoomMade_ = true;
  }
  KeepRoom(bodies_, Rigidbody::made());
  MakeChangeRoom();
  MakeWorldRoom();
  rb->registry_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  rb->transform().Watch();
  rb->id_ = nextBodyId_++;
  const Transform& t = rb->transform();
  btRigidBody* b = rb->body_.get();
  const btTransform pose = rb->ToBullet(Pose(t.position(), t.rotation()));
  b->setWorldTransform(pose);
  b->setInterpolationWorldTransform(pose);
  b->setInterpolationLinearVelocity(btVector3(0, 0, 0));
  b->setInterpolationAngularVelocity(btVector3(0, 0, 0));
  rb->stamp_ = t.changeStamp();
  rb->hasMove_ = rb->hasTurn_ = false;
  ApplyMode(rb);
  RebuildBody(rb);
  // Colliders already in the world below this object now move with it.
  ForEachActiveCollider(rb->gameObject(), [this](Collider* c) {
    if (c->registry_ >= 0 && c->attached_ && ResolveBody(c) != c->body_) Reattach(c);
  });
}

void PhysicsSystem::RemoveBody(Rigidbody* rb) {
  if (rb->registry_ < 0) return;
  RemoveBodyFromWorld(rb);
  rb->transform().Unwatch();
  // Pooled bodies come and go all through play: the list keeps its memory.
  std::vector<Collider*>& owned = ownedScratch_;
  owned.assign(rb->solids_.begin(), rb->solids_.end());
  for (Collider* c : rb->triggers_) {
    RemoveOwnObject(c);
    c->object_.reset();
    owned.push_back(c);
  }
  rb->body_->setCollisionShape(EmptyShape());
  rb->compound_.reset();
  rb->solids_.clear();
  rb->triggers_.clear();
  for (Collider* c : owned) {
    c->shape_.reset();
    c->body_ = nullptr;
    c->childIndex_ = -1;
    c->attached_ = false;
  }
  const int i = rb->registry_;
  bodies_[static_cast<size_t>(i)] = bodies_.back();
  bodies_[static_cast<size_t>(i)]->registry_ = i;
  bodies_.pop_back();
  rb->registry_ = -1;
  rb->id_ = 0;
  rb->hasMove_ = rb->hasTurn_ = false;
  // Colliders that stay on become static or join a body further up. Those whose object is
  // being switched off will leave on their own OnDisable.
  for (Collider* c : owned) {
    if (c->registry_ < 0) continue;
    if (StaysActive(c))
      Attach(c);
    else
      unattached_.push_back(c);  // attached at the next sync if it stays after all
  }
}

void PhysicsSystem::RebuildBody(Rigidbody* rb) {
  if (rb->registry_ < 0) return;
  RemoveBodyFromWorld(rb);
  std::unique_ptr<btCompoundShape> old = std::move(rb->compound_);
  btCollisionShape* shape = EmptyShape();
  auto& solids = rb->solids_;
  rb->noShape_ = solids.empty();
  const bool shifted = solids.size() == 1 && !(solids[0]->offsetPosition_ == Vector3::zero() &&
                                               SameRot(solids[0]->offsetRotation_, Quaternion::identity()));
  Shift(rb, shifted ? solids[0]->offsetPosition_ : Vector3::zero(),
        shifted ? solids[0]->offsetRotation_ : Quaternion::identity(), shifted);
  if (solids.size() == 1) {
    shape = solids[0]->shape_.get();
  } else if (!solids.empty()) {
    rb->compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
    for (Collider* c : solids)
      rb->compound_->addChildShape(Pose(c->offsetPosition_, c->offsetRotation_), c->shape_.get());
    shape = rb->compound_.get();
  }
  for (size_t i = 0; i < solids.size(); ++i) solids[i]->childIndex_ = static_cast<int>(i);
  rb->body_->setCollisionShape(shape);
  ApplyMass(rb);
  AddBodyToWorld(rb);
}

// Moves the point Bullet holds the body by, keeping the body's own pose and the velocity of
// its every point.
void PhysicsSystem::Shift(Rigidbody* rb, Vector3 position, Quaternion rotation, bool on) {
  if (on == rb->shifted_ && SameVec(position, rb->shiftPosition_) && SameRot(rotation, rb->shiftRotation_)) return;
  btRigidBody* b = rb->body_.get();
  const btTransform pose = rb->FromBullet(b->getWorldTransform());
  const btVector3 before = b->getWorldTransform().getOrigin();
  rb->shifted_ = on;
  rb->shiftPosition_ = position;
  rb->shiftRotation_ = rotation;
  const btTransform placed = rb->ToBullet(pose);
  b->setWorldTransform(placed);
  b->setInterpolationWorldTransform(placed);
  b->setLinearVelocity(b->getLinearVelocity() + b->getAngularVelocity().cross(placed.getOrigin() - before));
}

void PhysicsSystem::AddBodyToWorld(Rigidbody* rb) {
  btRigidBody* b = rb->body_.get();
  rb->layer_ = rb->gameObject()->layer();
  b->setUserIndex2(BodyFlags(rb));
  b->setUserIndex3(rb->id_);
  if (rb->kinematic_ && rb->noShape_) {
    // Nothing for Bullet to do with it: its triggers are placed from its pose by us.
    b->forceActivationState(DISABLE_DEACTIVATION);
    rb->movedThisStep_ = true;
    PlaceTriggers(rb, true);
    return;
  }
  world_->addRigidBody(b, GroupOf(rb->layer_), static_cast<int>(layerMasks_[rb->layer_]));
  ApplyGravity(rb);  // addRigidBody resets it to the world's
  if (rb->kinematic_ || rb->sleepThreshold_ == 0)
    b->forceActivationState(DISABLE_DEACTIVATION);
  else
    b->forceActivationState(ACTIVE_TAG);
  b->setDeactivationTime(0);
  rb->inWorld_ = true;
  if (rb->kinematic_) rb->movedThisStep_ = true;  // awake for one step, see AfterStep
  PlaceTriggers(rb, true);
}

void PhysicsSystem::RemoveBodyFromWorld(Rigidbody* rb) {
  if (!rb->inWorld_) return;
  world_->removeRigidBody(rb->body_.get());
  rb->inWorld_ = false;
}

void PhysicsSystem::ApplyMode(Rigidbody* rb) {
  btRigidBody* b = rb->body_.get();
  int cf = b->getCollisionFlags();
  cf = rb->kinematic_ ? (cf | btCollisionObject::CF_KINEMATIC_OBJECT) : (cf & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  b->setCollisionFlags(cf);
  rb->ApplyFactors();
  rb->ApplyDamping();
  ApplyMass(rb);
}

void PhysicsSystem::ApplyMass(Rigidbody* rb) {
  btRigidBody* b = rb->body_.get();
  if (rb->kinematic_) {
    // Infinite mass for the solver; the static flag that setMassProps(0) adds would make
    // the pair filter and the world treat it as never moving.
    b->setMassProps(0, btVector3(0, 0, 0));
    b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  } else {
    btVector3 inertia(1, 1, 1);
    if (rb->noShape_)
      inertia *= 0.1f * rb->mass_;  // a solid ball of radius 0.5
    else
      b->getCollisionShape()->calculateLocalInertia(rb->mass_, inertia);
    b->setMassProps(rb->mass_, inertia);
  }
  b->updateInertiaTensor();
  ApplyGravity(rb);
}

void PhysicsSystem::ApplyGravity(Rigidbody* rb) {
  btRigidBody* b = rb->body_.get();
  if (!rb->kinematic_ && rb->gravity_) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(Bt(gravity_));
  } else {
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsSystem::BodyModeChanged(Rigidbody* rb) {
  btRigidBody* b = rb->body_.get();
  RemoveBodyFromWorld(rb);
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->clearForces();
  b->setInterpolationWorldTransform(b->getWorldTransform());
  rb->hasMove_ = rb->hasTurn_ = false;
  ApplyMode(rb);
  AddBodyToWorld(rb);
}

void PhysicsSystem::BodyMassChanged(Rigidbody* rb) {
  ApplyMass(rb);
  if (!rb->kinematic_) rb->body_->activate(true);
}

void PhysicsSystem::BodyGravityChanged(Rigidbody* rb) {
  ApplyGravity(rb);
  if (!rb->kinematic_) rb->body_->activate(true);
}

void PhysicsSystem::setGravity(Vector3 g) {
  gravity_ = g;
  world_->setGravity(Bt(g));
  for (Rigidbody* rb : bodies_) {
    ApplyGravity(rb);
    if (!rb->kinematic_) rb->body_->activate();
  }
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("IgnoreLayerCollision: layers must be between 0 and 31");
    return;
  }
  if (ignore) {
    layerMasks_[a] &= ~Layers::Mask(b);
    layerMasks_[b] &= ~Layers::Mask(a);
  } else {
    layerMasks_[a] |= Layers::Mask(b);
    layerMasks_[b] |= Layers::Mask(a);
  }
  // Existing pairs were admitted under the old matrix; re-adding re-filters them.
  ReaddLayer(a);
  if (b != a) ReaddLayer(b);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const {
  return (layerMasks_[a & 31] & Layers::Mask(b)) == 0;
}

void PhysicsSystem::ReaddLayer(int layer) {
  for (Rigidbody* rb : bodies_)
    if (rb->inWorld_ && rb->layer_ == layer) {
      RemoveBodyFromWorld(rb);
      AddBodyToWorld(rb);
    }
  for (Collider* c : colliders_)
    if (c->object_ && c->layer_ == layer) {
      RemoveOwnObject(c);
      AddObjectToWorld(c);
    }
}

// --- the step -------------------------------------------------------------------------------

void PhysicsSystem::SyncTransforms() {
  Sync(true);
  for (Rigidbody* rb : bodies_) PlaceTriggers(rb, true);
}

void PhysicsSystem::Sync(bool forQuery) {
  // Colliders left without a shape when their body went, and still on.
  if (!unattached_.empty()) {
    for (Collider* c : unattached_)
      if (c->registry_ >= 0 && !c->attached_) Attach(c);
    unattached_.clear();
  }
  if (changes_.empty()) return;
  // Only the transforms changed since the last sync; the entries logged while this runs
  // (none should be) wait for the next.
  syncing_.swap(changes_);
  for (Transform* t : syncing_) t->ClearLogSlot();
  // Bodies first: their colliders' offsets are measured from them.
  for (Transform* t : syncing_)
    for (auto& comp : t->gameObject()->components())
      if (comp->engineKind() == Component::EngineKind::Rigidbody) {
        auto* rb = static_cast<Rigidbody*>(comp.get());
        if (rb->registry_ >= 0) SyncBody(rb, forQuery);
      }
  for (Transform* t : syncing_)
    for (auto& comp : t->gameObject()->components())
      if (comp->engineKind() == Component::EngineKind::Collider) {
        auto* c = static_cast<Collider*>(comp.get());
        if (c->registry_ >= 0) SyncCollider(c);
      }
  syncing_.clear();
}

void PhysicsSystem::SyncBody(Rigidbody* rb, bool forQuery) {
  const Transform& t = rb->transform();
  btRigidBody* b = rb->body_.get();
  if (t.changeStamp() != rb->stamp_) {
    // Moved by a script: teleport, without a velocity from the jump.
    const btTransform pose = rb->ToBullet(Pose(t.position(), t.rotation()));
    b->setWorldTransform(pose);
    b->setInterpolationWorldTransform(pose);
    rb->stamp_ = t.changeStamp();
    if (rb->kinematic_) {
      rb->movedThisStep_ = true;
      b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      b->activate(true);
    }
    if (rb->inWorld_ && (forQuery || !b->isActive())) world_->updateSingleAabb(b);
  }
  if (rb->gameObject()->layer() != rb->layer_) {
    RemoveBodyFromWorld(rb);
    AddBodyToWorld(rb);
  }
}

void PhysicsSystem::SyncCollider(Collider* c) {
  if (!c->attached_) {
    Attach(c);
    return;
  }
  GameObject* go = c->gameObject();
  const Transform& t = go->transform();
  const uint64_t stamp = t.changeStamp();
  if (stamp == c->stamp_ && go->layer() == c->layer_) return;
  c->stamp_ = stamp;
  Rigidbody* rb = c->body_;
  // A collider on its body's own object cannot change bodies; others may have been
  // moved under another body (or out from under this one).
  if ((!rb || rb->gameObject() != go) && ResolveBody(c) != rb) {
    Reattach(c);
    return;
  }
  if (go->layer() != c->layer_) {
    c->layer_ = go->layer();
    if (c->object_) {
      RemoveOwnObject(c);
      AddObjectToWorld(c);
    }
  }
  const Vector3 scale = t.lossyScale();
  if (!SameVec(scale, c->scale_)) {
    c->scale_ = scale;
    if (rb) ComputeOffset(c);
    RebuildShape(c);
    return;
  }
  if (rb) {
    const Vector3 p = c->offsetPosition_;
    const Quaternion r = c->offsetRotation_;
    ComputeOffset(c);
    if (SameVec(p, c->offsetPosition_) && SameRot(r, c->offsetRotation_)) return;
    if (c->object_) {
      // Placed from the offset by PlaceTriggers; awake for a step even on a resting body.
      MarkFresh(c);
      return;
    }
    if (rb->compound_) {
      rb->compound_->updateChildTransform(c->childIndex_, Pose(c->offsetPosition_, c->offsetRotation_));
      if (rb->kinematic_) {
        rb->movedThisStep_ = true;
        rb->body_->forceActivationState(DISABLE_DEACTIVATION);
      } else {
        rb->body_->activate(true);
      }
      world_->updateSingleAabb(rb->body_.get());
    } else {
      RebuildBody(rb);  // a bare shape cannot carry an offset
    }
  } else {
    btCollisionObject* o = c->object_.get();
    o->setWorldTransform(Pose(t.TransformPoint(c->center_), t.rotation()));
    world_->updateSingleAabb(o);
    MarkFresh(c);
  }
}

void PhysicsSystem::PlaceTriggers(Rigidbody* rb, bool forQuery) {
  if (rb->triggers_.empty()) return;
  btRigidBody* b = rb->body_.get();
  const bool awake = b->isActive();
  const btTransform pose = rb->FromBullet(b->getWorldTransform());
  for (Collider* c : rb->triggers_) {
    btCollisionObject* o = c->object_.get();
    const bool sleeping = o->getActivationState() == ISLAND_SLEEPING;
    if (!awake && sleeping) continue;  // nothing moved
    o->setWorldTransform(pose * Pose(c->offsetPosition_, c->offsetRotation_));
    if (awake) {
      if (sleeping) o->forceActivationState(ACTIVE_TAG);
      if (forQuery) world_->updateSingleAabb(o);
    } else {
      world_->updateSingleAabb(o);
      if (!c->fresh_) o->forceActivationState(ISLAND_SLEEPING);
    }
  }
}

void PhysicsSystem::PrepareMoves(float dt) {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* b = rb->body_.get();
    rb->drivenThisStep_ = false;
    if (rb->hasMove_ || rb->hasTurn_) {
      const btTransform& cur = b->getWorldTransform();
      const btTransform now = rb->FromBullet(cur);
      const btTransform target = rb->ToBullet(btTransform(rb->hasTurn_ ? Bt(rb->moveRotation_) : now.getRotation(),
                                                          rb->hasMove_ ? Bt(rb->movePosition_) : now.getOrigin()));
      if (rb->kinematic_) {
        // Bullet derives the kinematic velocity from the previous pose to this one (we do
        // for bodies it does not hold).
        if (!rb->inWorld_) {
          btVector3 lin, ang;
          btTransformUtil::calculateVelocity(cur, target, dt, lin, ang);
          b->setLinearVelocity(lin);
          b->setAngularVelocity(ang);
          b->setInterpolationWorldTransform(target);
        }
        b->setWorldTransform(target);
        b->forceActivationState(DISABLE_DEACTIVATION);
        rb->movedThisStep_ = true;
      } else {
        rb->savedVelocity_ = Gs(b->getLinearVelocity());
        rb->savedAngular_ = Gs(b->getAngularVelocity());
        btVector3 lin, ang;
        btTransformUtil::calculateVelocity(cur, target, dt, lin, ang);
        rb->drivenMove_ = rb->hasMove_;
        if (rb->hasMove_) Drive(*rb, Gs(lin * b->getLinearFactor()));
        if (rb->hasTurn_) b->setAngularVelocity(ang * b->getAngularFactor());
        b->setDamping(0, 0);
        b->activate(true);
        rb->drivenThisStep_ = true;
      }
      rb->hasMove_ = rb->hasTurn_ = false;
    }
    rb->activeBeforeStep_ = b->isActive();
    rb->preStepVelocity_ = Gs(b->getLinearVelocity());
    rb->preStepAngular_ = Gs(b->getAngularVelocity());
  }
}

// Gravity goes on pulling a driven body, so one walked off a ledge or a wreck falls and lands
// as an undriven one would: the drive carries its fall along. Pressed onto the ground now, it
// walks rather than slides (FrictionlessDrive).
void PhysicsSystem::Drive(Rigidbody& rb, Vector3 drive) {
  btRigidBody* b = rb.body_.get();
  rb.driveVelocity_ = drive;
  rb.drivenFalls_ = rb.gravity_ && gravity_.sqrMagnitude() > 0;
  btVector3 v = Bt(drive);
  if (rb.drivenFalls_) {
    const btVector3 down = Bt(gravity_.normalized());
    v += down * down.dot(b->getLinearVelocity()) * b->getLinearFactor();
  }
  b->setLinearVelocity(v);
  b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

void PhysicsSystem::SleepKinematic(Rigidbody* rb) {
  btRigidBody* b = rb->body_.get();
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setInterpolationWorldTransform(b->getWorldTransform());
  b->forceActivationState(ISLAND_SLEEPING);
}

// What a driven step did to a body's own fall: gravity adds to it and a landing stops it, but
// a contact never turns it round (a push out of a kerb or a wall lifts the body in that step
// only, it does not fling it upward afterwards).
Vector3 PhysicsSystem::DrivenFallChange(const Rigidbody& rb, Vector3 after, float dt) const {
  if (!rb.drivenFalls_) return {};
  const Vector3 down = gravity_.normalized();
  const float before = Vector3::Dot(rb.savedVelocity_, down);
  const float left = Vector3::Dot(after - rb.driveVelocity_, down);
  const float fall = std::clamp(left, std::min(0.0f, before), std::max(0.0f, before + gravity_.magnitude() * dt));
  return down * (fall - before);
}

void PhysicsSystem::AfterStep(float dt) {
  for (Rigidbody* rb : bodies_) {
    btRigidBody* b = rb->body_.get();
    bool write;
    if (rb->kinematic_) {
      write = rb->movedThisStep_;
      // A kinematic body that did not move rests until it is moved again; its velocity is
      // zero from here on.
      if (!rb->movedThisStep_ && b->getActivationState() != ISLAND_SLEEPING) SleepKinematic(rb);
      rb->movedThisStep_ = false;
    } else {
      if (rb->drivenThisStep_) {
        Vector3 v = rb->savedVelocity_;
        if (rb->drivenMove_) {
          v += DrivenFallChange(*rb, Gs(b->getLinearVelocity()), dt);
          b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        }
        b->setLinearVelocity(Bt(v));
        b->setAngularVelocity(Bt(rb->savedAngular_));
        ApplyGravity(rb);
        rb->ApplyDamping();
      }
      write = rb->activeBeforeStep_ || b->isActive();
    }
    if (write) {
      Transform& t = rb->transform();
      const btTransform pose = rb->FromBullet(b->getWorldTransform());
      t.SetPositionAndRotation(Gs(pose.getOrigin()), Gs(pose.getRotation()));
      rb->stamp_ = t.changeStamp();
      // That moved the body's colliders with it, and nothing else has run since the sync:
      // their offsets are unchanged.
      for (Collider* c : rb->solids_) c->stamp_ = c->transform().changeStamp();
      for (Collider* c : rb->triggers_) c->stamp_ = c->transform().changeStamp();
    }
  }
  for (Collider* c : fresh_) {
    c->fresh_ = false;
    if (!c->body_) c->object_->forceActivationState(ISLAND_SLEEPING);
  }
  fresh_.clear();
}

btDiscreteDynamicsWorld& PhysicsSystem::bulletWorld() { return *world_; }

void PhysicsSystem::MakeWorldRoom() {
  const auto colliders = static_cast<int>(Collider::made()), bodies = static_cast<int>(Rigidbody::made());
  world_->MakeRoom(colliders + bodies, bodies);
}

void PhysicsSystem::MakeIslandRoom() {
  // The island finder sizes its list to the objects in the world, exactly, on every step:
  // each new high would allocate. Room for twice as many keeps objects switched on in play
  // from growing it.
  const int objects = world_->getNumCollisionObjects();
  if (objects <= islandRoom_) return;
  islandRoom_ = std::max(64, 2 * objects);
  world_->getSimulationIslandManager()->getUnionFind().allocate(islandRoom_);
}

void PhysicsSystem::FixedStep(float dt) {
  if (dt <= 0) return;
  Sync(false);
  PrepareMoves(dt);
  for (Rigidbody* rb : bodies_) PlaceTriggers(rb, false);
  MakeIslandRoom();
  world_->stepSimulation(dt, 0, dt);
  AfterStep(dt);
  GatherContacts();
  Deliver();
}

// --- contacts -------------------------------------------------------------------------------

Collider* PhysicsSystem::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() != kBodyObject) return nullptr;
  const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
  if (rb->solids_.empty()) return nullptr;
  if (rb->compound_ && childIndex >= 0 && childIndex < static_cast<int>(rb->solids_.size()))
    return rb->solids_[static_cast<size_t>(childIndex)];
  return rb->solids_[0];
}

Vector3 PhysicsSystem::VelocityAt(const Collider* c, Vector3 point) const {
  const Rigidbody* rb = c->body_;
  if (!rb) return {};
  const btRigidBody* b = rb->body_.get();
  const Vector3 r = point - Gs(b->getWorldTransform().getOrigin());
  if (rb->kinematic_) return Gs(b->getLinearVelocity()) + Vector3::Cross(Gs(b->getAngularVelocity()), r);
  return rb->preStepVelocity_ + Vector3::Cross(rb->preStepAngular_, r);
}

void PhysicsSystem::MakeContactRoom(size_t points) {
  if (scratch_.capacity() >= points) return;
  // Twice what this step needs: a crowd that keeps growing a little takes the heap ever
  // more rarely, not on every new high.
  const size_t room = std::max(kContactRoom, 2 * points);
  for (auto* list : {&pairs_, &scratch_}) list->reserve(room);
  for (auto* list : {&entered_, &delivering_}) list->reserve(room);
}

void PhysicsSystem::GatherContacts() {
  scratch_.clear();
  const int n = dispatcher_->getNumManifolds();
  // A manifold holds at most MANIFOLD_CACHE_SIZE points, each at most one pair.
  MakeContactRoom(static_cast<size_t>(n) * MANIFOLD_CACHE_SIZE);
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    auto compound = [](const btCollisionObject* o) {
      return o->getUserIndex() == kBodyObject && static_cast<const Rigidbody*>(o->getUserPointer())->compound_;
    };
    // Points of a compound may belong to different child colliders.
    const int scan = (compound(o0) || compound(o1)) ? points : 1;
    for (int j = 0; j < scan; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* c0 = ColliderOf(o0, p.m_index0);
      Collider* c1 = ColliderOf(o1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      if (c0->presence_ < c1->presence_)
        scratch_.push_back({c0->presence_, c1->presence_, c0, c1, i, j, true});
      else
        scratch_.push_back({c1->presence_, c0->presence_, c1, c0, i, j, false});
    }
  }
  auto less = [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
  std::sort(scratch_.begin(), scratch_.end(), less);
  scratch_.erase(std::unique(scratch_.begin(), scratch_.end(),
                             [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
                 scratch_.end());

  // New pairs: in this step's list but not in the previous one. Presence ids change when a
  // collider leaves the world, so a pair that ended by removal never matches again.
  entered_.clear();
  size_t k = 0;
  for (const Pair& p : scratch_) {
    while (k < pairs_.size() && less(pairs_[k], p)) ++k;
    if (k < pairs_.size() && pairs_[k].a == p.a && pairs_[k].b == p.b) continue;
    Entered e;
    e.a = p.ca;
    e.b = p.cb;
    e.pa = p.a;
    e.pb = p.b;
    e.trigger = p.ca->trigger_ || p.cb->trigger_;
    if (!e.trigger) {
      const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(p.manifold);
      const btManifoldPoint& pt = m->getContactPoint(p.point);
      const Vector3 point = Gs((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      // m_normalWorldOnB points from the second object towards the first.
      const Vector3 normalA = p.aIsBody0 ? Gs(pt.m_normalWorldOnB) : -Gs(pt.m_normalWorldOnB);
      e.contactA = {point, normalA, pt.getDistance(), p.ca, p.cb};
      e.contactB = {point, -normalA, pt.getDistance(), p.cb, p.ca};
      e.relativeA = VelocityAt(p.cb, point) - VelocityAt(p.ca, point);
    }
    entered_.push_back(e);
  }
  pairs_.swap(scratch_);
}

void PhysicsSystem::Deliver() {
  if (entered_.empty()) return;
  // The two lists trade places each step, so both keep their memory.
  std::vector<Entered>& batch = delivering_;
  batch.clear();
  batch.swap(entered_);
  auto valid = [](const Handle<Collider>& h, uint64_t presence) {
    Collider* c = h.get();
    return c && c->presence_ == presence;
  };
  // The collider's own object, then its body's object if that is another one.
  auto targets = [](Collider* c, GameObject* out[2]) {
    out[0] = c->gameObject();
    out[1] = c->body_ && c->body_->gameObject() != out[0] ? c->body_->gameObject() : nullptr;
  };
  for (const Entered& e : batch) {
    for (int side = 0; side < 2; ++side) {
      if (!valid(e.a, e.pa) || !valid(e.b, e.pb)) break;
      Collider* self = side == 0 ? e.a.get() : e.b.get();
      Collider* other = side == 0 ? e.b.get() : e.a.get();
      GameObject* to[2];
      targets(self, to);
      Handle<GameObject> second = to[1];
      if (e.trigger) {
        to[0]->SendTriggerEnter(*other);
        if (second && valid(e.a, e.pa) && valid(e.b, e.pb)) second->SendTriggerEnter(*other);
      } else {
        Collision col(other, side == 0 ? e.contactA : e.contactB, side == 0 ? e.relativeA : -e.relativeA);
        to[0]->SendCollisionEnter(col);
        if (second && valid(e.a, e.pa) && valid(e.b, e.pb)) second->SendCollisionEnter(col);
      }
    }
  }
}

// --- queries -------------------------------------------------------------------------------

namespace {

struct QueryFilter {
  uint32_t mask;
  bool triggers;
  bool Accept(const btBroadphaseProxy* p) const {
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    if (o->getUserIndex() == kBodyObject) return !(o->getUserIndex2() & kNoShape);  // parts checked per hit
    if (o->getUserIndex() != kColliderObject) return false;
    if (!triggers && (o->getUserIndex2() & kTrigger)) return false;
    return (static_cast<uint32_t>(p->m_collisionFilterGroup) & mask) != 0;
  }
  bool Accept(const Collider* c) const {
    return c && (mask & Layers::Mask(c->gameObject()->layer())) && (triggers || !c->isTrigger());
  }
};

void SortHits(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationOrder() < b.collider->creationOrder();
  });
}

}  // namespace

float PhysicsSystem::WorldReach(Vector3 origin) const {
  btVector3 mn, mx;
  broadphase_->getBroadphaseAabb(mn, mx);
  float best = 0;
  for (int i = 0; i < 8; ++i) {
    const btVector3 corner((i & 1) ? mx.x() : mn.x(), (i & 2) ? mx.y() : mn.y(), (i & 4) ? mx.z() : mn.z());
    best = std::max(best, (corner - Bt(origin)).length());
  }
  return best + 1.0f;
}

namespace {

// Casts a ray and hands every accepted hit (one per shape it crosses, in Bullet's order) to
// `onHit`. False when there is nothing to cast.
using ColliderLookup = Collider* (*)(const btCollisionObject*, int);

template <class OnHit>
bool CastRay(btCollisionWorld& world, ColliderLookup colliderOf, Vector3 origin, Vector3 direction, float maxDistance,
             float reach, uint32_t mask, QueryTriggers q, OnHit onHit) {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
  const float length = std::min(maxDistance, reach);
  struct Collector : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    ColliderLookup colliderOf;
    OnHit* onHit;
    Vector3 origin, dir;
    float length;
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      Collider* c = colliderOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      if (!filter.Accept(c)) return m_closestHitFraction;
      const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      const float d = r.m_hitFraction * length;
      (*onHit)(RaycastHit{origin + dir * d, Gs(n).normalized(), d, c});
      m_collisionObject = r.m_collisionObject;
      return m_closestHitFraction;  // keep collecting
    }
  } cb;
  cb.filter = {mask, q == QueryTriggers::Collide};
  cb.colliderOf = colliderOf;
  cb.onHit = &onHit;
  cb.origin = origin;
  cb.dir = dir;
  cb.length = length;
  world.rayTest(Bt(origin), Bt(origin + dir * length), cb);
  return true;
}

}  // namespace

std::vector<RaycastHit> PhysicsSystem::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                  uint32_t mask, QueryTriggers q) {
  std::vector<RaycastHit> out;
  CastRay(*world_, &PhysicsSystem::ColliderOf, origin, direction, maxDistance, WorldReach(origin), mask, q,
          [&out](const RaycastHit& h) { out.push_back(h); });
  SortHits(out);
  // One hit per collider, the nearest.
  std::vector<RaycastHit> unique;
  for (const RaycastHit& h : out)
    if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

// The nearest hit only, kept as it is found, so a ray cast every frame allocates nothing.
// Same choice as the front of RaycastAll: the least distance, ties to the earliest collider.
bool PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, uint32_t mask,
                            QueryTriggers q) {
  RaycastHit best;
  CastRay(*world_, &PhysicsSystem::ColliderOf, origin, direction, maxDistance, WorldReach(origin), mask, q, [&best](const RaycastHit& h) {
    if (!best.collider || h.distance < best.distance ||
        (h.distance == best.distance && h.collider->creationOrder() < best.collider->creationOrder()))
      best = h;
  });
  if (!best.collider) return false;
  if (hit) *hit = best;
  return true;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 center, float radius, uint32_t mask, QueryTriggers q) {
  std::vector<Collider*> found;
  OverlapSphere(found, center, radius, mask, q);
  return found;
}

void PhysicsSystem::OverlapSphere(std::vector<Collider*>& found, Vector3 center, float radius, uint32_t mask,
                                  QueryTriggers q) {
  found.clear();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));

  struct Collector : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*>* found;
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(p); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      if (cp.getDistance() > 0) return 0;
      const bool probeFirst = w0->getCollisionObject() == probe;
      Collider* c = ColliderOf(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(), probeFirst ? i1 : i0);
      if (filter.Accept(c) && std::find(found->begin(), found->end(), c) == found->end()) found->push_back(c);
      return 0;
    }
  } cb;
  cb.filter = {mask, q == QueryTriggers::Collide};
  cb.probe = &probe;
  cb.found = &found;
  world_->contactTest(&probe, cb);
  std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->presence_ < b->presence_; });
}

bool PhysicsSystem::CheckSphere(Vector3 center, float radius, uint32_t mask, QueryTriggers q) {
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
  struct Probe : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe;
    bool any = false;
    bool needsCollision(btBroadphaseProxy* p) const override { return !any && filter.Accept(p); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      if (cp.getDistance() > 0) return 0;
      const bool probeFirst = w0->getCollisionObject() == probe;
      if (filter.Accept(ColliderOf(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(), probeFirst ? i1 : i0)))
        any = true;
      return 0;
    }
  } cb;
  cb.filter = {mask, q == QueryTriggers::Collide};
  cb.probe = &probe;
  world_->contactTest(&probe, cb);
  return cb.any;
}

std::vector<RaycastHit> PhysicsSystem::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                     float maxDistance, uint32_t mask, QueryTriggers q) {
  std::vector<RaycastHit> out;
  SphereCastAll(out, origin, radius, direction, maxDistance, mask, q);
  return out;
}

void PhysicsSystem::SphereCastAll(std::vector<RaycastHit>& out, Vector3 origin, float radius, Vector3 direction,
                                  float maxDistance, uint32_t mask, QueryTriggers q) {
  out.clear();
  const Vector3 dir = direction.normalized();
  radius = std::max(radius, 1e-4f);
  // Colliders the sphere already overlaps: distance 0, facing back along the cast.
  OverlapSphere(overlapScratch_, origin, radius, mask, q);
  for (Collider* c : overlapScratch_) out.push_back({origin, -dir, 0.0f, c});
  if (dir == Vector3::zero() || !(maxDistance > 0)) {
    SortHits(out);
    return;
  }
  const float length = std::min(maxDistance, WorldReach(origin) + radius);
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), Bt(origin));
  const btTransform to(btQuaternion::getIdentity(), Bt(origin + dir * length));
  const size_t overlapping = out.size();

  struct Collector : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    std::vector<RaycastHit>* out;
    size_t skip;  // the first `skip` hits are the overlaps
    Vector3 dir;
    float length;
    bool needsCollision(btBroadphaseProxy* p) const override { return filter.Accept(p); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
      Collider* c = ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      if (!filter.Accept(c)) return m_closestHitFraction;
      const float d = r.m_hitFraction * length;
      const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      for (size_t i = 0; i < out->size(); ++i) {
        RaycastHit& h = (*out)[i];
        if (h.collider != c) continue;
        if (i >= skip && d < h.distance) h = {Gs(r.m_hitPointLocal), Gs(n).normalized(), d, c};
        return m_closestHitFraction;
      }
      out->push_back({Gs(r.m_hitPointLocal), Gs(n).normalized(), d, c});
      return m_closestHitFraction;  // keep collecting
    }
  } cb;
  cb.filter = {mask, q == QueryTriggers::Collide};
  cb.out = &out;
  cb.skip = overlapping;
  cb.dir = dir;
  cb.length = length;
  world_->convexSweepTest(&sphere, from, to, cb);
  SortHits(out);
}

void PhysicsSystem::SphereSweepsFrom(std::vector<Collider*>& out, Vector3 origin, float radius,
                                     std::span<const Vector3> targets, uint32_t mask, QueryTriggers q) {
  out.clear();
  radius = std::max(radius, 1e-4f);
  const QueryFilter filter{mask, q == QueryTriggers::Collide};
  // One search of the tree for the box round every sweep, then each sweep against those only.
  btVector3 mn = Bt(origin), mx = Bt(origin);
  bool any = false;
  for (Vector3 t : targets) {
    if (Vector3::Distance(origin, t) < 1e-3f) continue;
    mn.setMin(Bt(t));
    mx.setMax(Bt(t));
    any = true;
  }
  if (!any) return;
  OverlapSphere(out, origin, radius, mask, q);
  const btVector3 pad(radius, radius, radius);
  struct Candidates : btBroadphaseAabbCallback {
    const QueryFilter* filter;
    std::vector<btCollisionObject*>* out;
    bool process(const btBroadphaseProxy* p) override {
      if (filter->Accept(p)) out->push_back(static_cast<btCollisionObject*>(p->m_clientObject));
      return true;
    }
  } candidates;
  candidates.filter = &filter;
  candidates.out = &sweepCandidates_;
  sweepCandidates_.clear();
  broadphase_->aabbTest(mn - pad, mx + pad, candidates);

  struct Collector : btCollisionWorld::ConvexResultCallback {
    const QueryFilter* filter;
    std::vector<Collider*>* out;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
      Collider* c = ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      if (filter->Accept(c) && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
      return m_closestHitFraction;  // keep collecting
    }
  } cb;
  cb.filter = &filter;
  cb.out = &out;
  const float reach = WorldReach(origin) + radius;
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), Bt(origin));
  for (Vector3 t : targets) {
    const float length = Vector3::Distance(origin, t);
    if (length < 1e-3f) continue;
    const Vector3 dir = (t - origin) / length;
    const btTransform to(btQuaternion::getIdentity(), Bt(origin + dir * std::min(length, reach)));
    const btVector3 end = to.getOrigin();
    for (btCollisionObject* o : sweepCandidates_) {
      // A collider found by an earlier sweep is not looked for again; a box the swept sphere
      // cannot reach is not swept against.
      const bool single = !o->getCollisionShape()->isCompound();
      if (single && std::find(out.begin(), out.end(), ColliderOf(o, -1)) != out.end()) continue;
      btVector3 lo, hi, normal;
      btScalar param = 1;
      o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
      if (!btRayAabb(from.getOrigin(), end, lo - pad, hi + pad, param, normal)) continue;
      btCollisionWorld::objectQuerySingle(&sphere, from, to, o, o->getCollisionShape(), o->getWorldTransform(), cb, 0);
    }
  }
}

// --- install -------------------------------------------------------------------------------

PhysicsSystem& InstallPhysics(App& app) {
  if (PhysicsSystem* s = app.GetSystem<PhysicsSystem>()) return *s;
  PhysicsSystem& s = app.AddSystem(std::make_unique<PhysicsSystem>());
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  for (GameObject* root : app.world().roots()) {
    for (Rigidbody* rb : root->GetComponentsInChildren<Rigidbody>()) bodies.push_back(rb);
    for (Collider* c : root->GetComponentsInChildren<Collider>()) colliders.push_back(c);
  }
  auto byCreation = [](const Component* a, const Component* b) { return a->creationOrder() < b->creationOrder(); };
  std::sort(bodies.begin(), bodies.end(), byCreation);
  std::sort(colliders.begin(), colliders.end(), byCreation);
  for (Rigidbody* rb : bodies)
    if (rb->isActiveAndEnabled()) s.AddBody(rb);
  for (Collider* c : colliders)
    if (c->isActiveAndEnabled()) s.AddCollider(c);
  return s;
}

}  // namespace gs
