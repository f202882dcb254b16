/*
 * Builds the objects behind a creature's special attacks and wires them into the creature's
 * components. Fit adds PlayerAbilities to the root, copies the roster's settings into it, then
 * runs the Fit helpers, which build primitives, particle bursts and trigger boxes and store the
 * results in PlayerAbilities or the controller. Most of these parts are created inactive and wait
 * to be switched on; the hand shield is visible from the start. Sizes derive mainly from the
 * body's height and width, so one recipe serves creatures of different build. RegisterPrefabs
 * separately supplies the factories for flying shots, by name.
 */
#include "scenes/play/AbilityGear.h"

#include <cmath>

#include "creature/AnimEventController.h"
#include "creature/CreatureRig.h"
#include "creature/DroneGun.h"
#include "creature/HitPulse.h"
#include "creature/ObjTransformController.h"
#include "creature/ObjectThrower.h"
#include "creature/PlayerAbilities.h"
#include "creature/PlayerController.h"
#include "creature/ShieldFlight.h"
#include "creature/ThrownObject.h"
#include "creature/hitBox.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"

namespace gs {

namespace {

const Color kFire = Color::Hex(0xFF7A1A), kFireCore = Color::Hex(0xFFE08A);
const Color kPlasma = Color::Hex(0x4DF0FF), kPlasmaCore = Color::Hex(0xE8FFFF);

// The position is local to the parent. Passing active as false lets a caller add and configure
// components while the object is still switched off.
GameObject* Node(const char* name, Transform* parent, Vector3 at, bool active = true) {
  GameObject* g = GameObject::Create(name, parent, active);
  g->transform().SetLocalPosition(at);
  return g;
}

// Returns the renderer rather than the object, so a caller can swap the material afterwards, as
// the slam ring and the transformation shell do. With the default black glow the shape adds no
// light of its own.
MeshRenderer* Shape(Transform* parent, PrimitiveType type, Vector3 at, Vector3 size, Color c, Color glow = Color::black(),
                    Vector3 euler = {}) {
  GameObject* g = Node("Shape", parent, at);
  g->transform().SetLocalScale(size);
  if (euler != Vector3{}) g->transform().SetLocalEulerAngles(euler);
  return g->AddComponent<MeshRenderer>(Mesh::Primitive(type), Material::Create(c, glow));
}

// The burst gets its own child node, so several can share one parent at different heights, as
// debris and smoke do in the ground impact.
void Burst(Transform* parent, BurstKind kind, float scale, Color c, float height = 0) {
  GameObject* g = Node("Burst", parent, {0, height, 0});
  auto* b = g->AddComponent<ParticleBurst>();
  b->kind = kind;
  b->scale = scale;
  b->color = c;
}

// A trigger volume of the creature's side: owned by the creature, so it deals the
// creature's damage (its fire damage while the busy flag is set).
GameObject* DamageVolume(const char* name, Transform* parent, Vector3 centre, Vector3 size, int fireDamage,
                         float pulse) {
  // The node stays at the parent's origin and the offset goes into the collider's centre instead.
  // It is created inactive, so the volume does no damage until an ability switches it on.
  GameObject* g = Node(name, parent, {}, false);
  g->setTag("Player");
  auto* box = g->AddComponent<BoxCollider>(size);
  box->setCenter(centre);
  box->setIsTrigger(true);
  g->AddComponent<hitBox>()->_fireDamage = fireDamage;
  // The interval differs by ability: 0.25 for the beam and 0.3 for the rage run.
  g->AddComponent<HitPulse>()->interval = pulse;
  return g;
}

// The beam: a fire column from the mouth down to the street ahead, and a damage volume
// over the whole stretch from the ground to the mouth.
void FitBeam(const CreatureDef& def, const AbilityGear::Body& b, PlayerAbilities& pa) {
  Transform* root = &b.root->transform();
  // For a body 4 high and 2 wide, the mouth is 2.88 up and 1.1 forward of the root. The root is
  // taken to be at ground level, which the pitch below relies on.
  const float mouthY = b.height * 0.72f, mouthZ = b.width * 0.55f, L = AbilityGear::kBeamLength;
  const bool plasma = def.isZorboPlunk;
  const Color outer = plasma ? kPlasma : kFire, core = plasma ? kPlasmaCore : kFireCore;
  GameObject* beam = Node("Beam", root, {0, mouthY, mouthZ}, false);
  // Pitched down so it meets the ground at the far end.
  const float pitch = std::atan2(mouthY, L) * 57.29578f;
  // With the mouth at 2.88 and a length of 14, the pitch is about 11.6 degrees and the slanted
  // length about 14.3. Using L itself as the column length would stop it short of the ground.
  beam->transform().SetLocalEulerAngles({pitch, 0, 0});
  const float len = std::sqrt(L * L + mouthY * mouthY);
  // The cylinder's axis is Y, so the 90 degree turn lays it along the beam. Half the length serves
  // as both offset and scale, so the column starts at the mouth and ends at len; change the two
  // together.
  Shape(&beam->transform(), PrimitiveType::Cylinder, {0, 0, len * 0.5f}, {0.9f, len * 0.5f, 0.9f}, outer, outer,
        {90, 0, 0});
  Shape(&beam->transform(), PrimitiveType::Cylinder, {0, 0, len * 0.5f}, {0.45f, len * 0.5f, 0.45f}, core, core,
        {90, 0, 0});
  Shape(&beam->transform(), PrimitiveType::Sphere, {0, 0, 0.2f}, {1.3f, 1.3f, 1.3f}, core, core);
  // Placed in the beam's own tilted space, so distance len is the point where the column meets the
  // ground.
  GameObject* splash = Node("Splash", &beam->transform(), {0, 0, len});
  Burst(&splash->transform(), BurstKind::Sparks, 1.2f, outer);
  auto* roar = beam->AddComponent<AudioSource>();
  roar->clip = AudioLibrary::Get(Sound::Rocket);
  roar->loop = true;
  roar->playOnAwake = true;
  // Under what the beam burns, so the collapses it causes stand out (scripts/audio-check).
  roar->setVolume(0.2f);
  // From the chest out, so what the creature stands against burns too, and from below its
  // feet, for a creature standing on a wreck or a kerb.
  const float reach = mouthZ + L, below = 2;
  // Parented to the root, not the beam, so the box stays level while the column slants. For a
  // height of 4 the centre is at 1 and the size is 6, covering -2 to 4; in depth it runs from the
  // root to reach.
  GameObject* damage = DamageVolume("BeamDamage", root, {0, (b.height - below) * 0.5f, reach * 0.5f},
                                    {2.4f, b.height + below, reach}, def._fireDamage, 0.25f);
  // The visible beam and its damage volume are separate objects, both inactive, so both must be
  // switched together for the beam to look and act as one.
  pa.fireCollider = {beam, damage};
}

// The jump attack's slam is big; every other creature gets a stamp-sized one for its
// foot attacks and landings.
void FitGroundEffects(const AbilityGear::Body& b, PlayerAbilities& pa, bool slam) {
  // Scales the particles alone; the ring is sized from the creature's width and exists just for
  // the slam.
  const float k = slam ? 1.0f : 0.5f;
  // Placed at the creature when used, so they stand loose in the scene.
  GameObject* impact = GameObject::Create("GroundImpactEffect", nullptr, false);
  Burst(&impact->transform(), BurstKind::Debris, 1.6f * k, Color::Hex(0xD8C8A8), 0.3f);
  Burst(&impact->transform(), BurstKind::Smoke, 1.4f * k, Color::Hex(0xE6DCC8), 0.4f);
  if (slam) {
    MeshRenderer* ring = Shape(&impact->transform(), PrimitiveType::Cylinder, {0, 0.05f, 0},
                               {b.width * 2.6f, 0.03f, b.width * 2.6f}, Color::Hex(0xFFB347), Color::Hex(0xFF8C42));
    // The see-through variant replaces this renderer's material, so the ground stays visible
    // through the ring.
    ring->material = ring->material->SeeThroughVariant(0.45f);
  }
  // These effects have no parent, so they do not move, switch off or go away with the creature's
  // hierarchy.
  pa.GroundImpactEffect = impact;
  GameObject* land = GameObject::Create("JumpLandEffect", nullptr, false);
  Burst(&land->transform(), BurstKind::Smoke, 1.1f * k, Color::Hex(0xE6DCC8), 0.2f);
  pa.JumpLandEffect = land;
}

// Unlike the other helpers, this one also writes to the controller, so b.controller must be valid
// for every creature that is fitted.
void FitRageRun(const CreatureDef& def, const AbilityGear::Body& b, PlayerAbilities& pa) {
  Transform* root = &b.root->transform();
  // The box is pushed forward: with its centre at 0.4 widths and a depth of 2.4, it covers from
  // 0.8 widths behind the root to 1.6 in front, so things are hit before the body reaches them.
  b.controller->_abilityDamageBox = DamageVolume("AbilityDamageBox", root, {0, b.height * 0.5f, b.width * 0.4f},
                                                 {b.width * 1.9f, b.height, b.width * 2.4f}, def._fireDamage, 0.3f);
  // One booster on each side of the back. The cones are turned by -90 degrees so that they lie
  // along Z, with the smaller bright core inside the larger flame.
  for (float x : {-0.3f, 0.3f}) {
    GameObject* booster = Node("RunBooster", root, {x * b.width, b.height * 0.35f, -b.width * 0.55f}, false);
    Shape(&booster->transform(), PrimitiveType::Cone, {0, 0, -0.6f}, {0.5f, 1.3f, 0.5f}, kFire, kFire, {-90, 0, 0});
    Shape(&booster->transform(), PrimitiveType::Cone, {0, 0, -0.4f}, {0.25f, 0.8f, 0.25f}, kFireCore, kFireCore,
          {-90, 0, 0});
    pa._runBoosters.push_back(booster);
  }
}

// The thrower is one inactive object holding its launch points, so switching it on or off covers
// the whole set.
void FitThrower(const CreatureDef& def, const AbilityGear::Body& b, PlayerAbilities& pa) {
  GameObject* thrower = Node("ThrowItem", &b.root->transform(), {0, b.height * 0.7f, 0}, false);
  auto* t = thrower->AddComponent<ObjectThrower>();
  t->ObjectToThrowName = def.ObjectToThrowName;
  // Each point is shifted sideways in the direction it turns: yaws of -14, 0 and 14 give offsets
  // of -0.56, 0 and 0.56, so the throws fan out instead of crossing.
  for (float yaw : {-14.0f, 0.0f, 14.0f}) {
    GameObject* p = Node("LaunchPoint", &thrower->transform(), {yaw * 0.04f, 0, b.width * 1.3f});
    p->transform().SetLocalEulerAngles({8, yaw, 0});
    t->_spawnPoint.push_back(p);
  }
  pa._throwItem = thrower;
}

void FitShield(const CreatureDef& def, const AbilityGear::Body& b, PlayerAbilities& pa) {
  Transform* root = &b.root->transform();
  const Vector3 at{-b.width * 0.55f, b.height * 0.5f, b.width * 0.45f};
  // Draws three discs facing forward. Each smaller one sits further along Z, so it shows in front
  // of the larger one instead of being buried in it.
  auto disc = [&](GameObject* g) {
    Shape(&g->transform(), PrimitiveType::Cylinder, {}, {1.5f, 0.12f, 1.5f}, Color::Hex(0xC0392B), Color::black(),
          {90, 0, 0});
    Shape(&g->transform(), PrimitiveType::Cylinder, {0, 0, 0.08f}, {0.9f, 0.1f, 0.9f}, Color::Hex(0xF4F1DE),
          Color::black(), {90, 0, 0});
    Shape(&g->transform(), PrimitiveType::Cylinder, {0, 0, 0.14f}, {0.4f, 0.08f, 0.4f}, Color::Hex(0x2F6FE0),
          Color::Hex(0x2F6FE0), {90, 0, 0});
  };
  GameObject* hand = Node("HandShield", root, at);
  disc(hand);
  // The same model at the same spot as the hand shield, but inactive. Having two objects lets one
  // fly and hit while the other remains part of the body.
  GameObject* flying = Node("MoveAbleShield", root, at, false);
  disc(flying);
  flying->setTag("Player");
  auto* box = flying->AddComponent<BoxCollider>(Vector3{1.8f, 1.8f, 1.0f});
  box->setIsTrigger(true);
  // Set up like DamageVolume, but with ShieldFlight in place of HitPulse, so no repeat interval is
  // set here.
  flying->AddComponent<hitBox>()->_fireDamage = def._fireDamage;
  flying->AddComponent<ShieldFlight>();
  pa.HandShield = hand;
  pa.MoveAbleShield = flying;
}

void FitDrone(const AbilityGear::Body& b, PlayerAbilities& pa) {
  GameObject* drone = Node("Drone", &b.root->transform(), {b.width * 0.9f, b.height + 1.4f, 0.4f}, false);
  // The source first: it must be on when the gun starts its charge-up sound.
  auto* source = drone->AddComponent<AudioSource>();
  auto* gun = drone->AddComponent<DroneGun>();
  gun->_aSource = source;
  gun->EnergyAbzorb = AudioLibrary::Get(Sound::Chime);
  gun->GunFire = AudioLibrary::Get(Sound::Shot);
  // The model and the charge effect below are siblings under the drone, so either can be shown
  // without the other. Both start hidden, and switching on the drone alone shows neither.
  GameObject* model = Node("InnerDrone", &drone->transform(), {}, false);
  Transform* m = &model->transform();
  Shape(m, PrimitiveType::Box, {}, {1.1f, 0.35f, 1.1f}, Color::Hex(0x3D405B));
  Shape(m, PrimitiveType::Sphere, {0, -0.1f, 0.5f}, {0.35f, 0.35f, 0.35f}, kPlasma, kPlasma);
  // Visits the four corners, giving each a rotor at 0.7 and an arm centred at 0.6 of that, which
  // is 0.42 from the middle.
  for (float x : {-0.7f, 0.7f})
    for (float z : {-0.7f, 0.7f}) {
      Shape(m, PrimitiveType::Box, {x * 0.6f, 0, z * 0.6f}, {0.12f, 0.12f, 0.9f}, Color::Hex(0x22223B), Color::black(),
            {0, 45, 0});
      Shape(m, PrimitiveType::Cylinder, {x, 0.22f, z}, {0.7f, 0.03f, 0.7f}, Color::Hex(0xE0E0E0));
    }
  // A child of the model, so the firing point follows any movement or turn of the drone body.
  GameObject* muzzle = Node("SpawnPoint", m, {0, -0.15f, 0.75f});
  // Aimed at the street some way ahead of the creature.
  muzzle->transform().SetLocalEulerAngles({20, 0, 0});
  Shape(&muzzle->transform(), PrimitiveType::Sphere, {}, {0.2f, 0.2f, 0.2f}, Color::Hex(0xFFE066),
        Color::Hex(0xFFB703));
  gun->SpawnPoint = muzzle;
  gun->InnerDrone = model;
  GameObject* charge = Node("EnergyPartical", &drone->transform(), {}, false);
  Shape(&charge->transform(), PrimitiveType::Sphere, {}, {0.9f, 0.9f, 0.9f}, kPlasma, kPlasma);
  Burst(&charge->transform(), BurstKind::Sparks, 0.8f, kPlasma);
  gun->EnergyPartical = charge;
  pa._drone = drone;
}

// Two inactive levels are built: the outer object carries the sound and the controller, the inner
// one the armour. Both must be active for the armour to be seen.
void FitTransformation(const CreatureDef& def, const AbilityGear::Body& b, PlayerAbilities& pa) {
  GameObject* t = Node("Transformation", &b.root->transform(), {}, false);
  auto* source = t->AddComponent<AudioSource>();
  auto* c = t->AddComponent<ObjTransformController>();
  c->MaxObjSize = def.MaxObjSize;
  c->_as = source;
  c->TranformationSounds = {AudioLibrary::Get(Sound::LevelUp), AudioLibrary::Get(Sound::TransformLoop)};
  // The armoured form, drawn for a scale of 1 and grown to MaxObjSize around the body.
  GameObject* inner = Node("Innerobj", &t->transform(), {}, false);
  Transform* in = &inner->transform();
  // Dividing by MaxObjSize cancels the later growth: with a height of 4 and a MaxObjSize of 2, h
  // is 2 and grows back to 4. MaxObjSize must therefore not be zero.
  const float k = 1.0f / def.MaxObjSize, h = b.height * k, w = b.width * k;
  const Color armour = def.isZorboPlunk ? Color::Hex(0x6C4AB6) : Color::Hex(0x2E7D32);
  const Color glow = def.isZorboPlunk ? kPlasma : Color::Hex(0x9BE564);
  // A glowing shell around the body, shoulder plates, a ridge of spikes down the back and a
  // chest core; the shell is see-through so the creature shows inside it.
  MeshRenderer* shell = Shape(in, PrimitiveType::Sphere, {0, h * 0.5f, 0}, {w * 1.25f, h * 1.05f, w * 1.15f}, glow, glow);
  shell->material = shell->material->SeeThroughVariant(0.22f);
  for (float x : {-0.55f, 0.55f})
    Shape(in, PrimitiveType::Sphere, {x * w, h * 0.72f, 0}, {w * 0.42f, w * 0.26f, w * 0.42f}, armour);
  // The spikes stand at 0.40, 0.53, 0.66 and 0.79 of the height, tilted on the back side of the
  // body.
  for (int i = 0; i < 4; ++i)
    Shape(in, PrimitiveType::Cone, {0, h * (0.4f + 0.13f * static_cast<float>(i)), -w * 0.42f},
          {w * 0.2f, h * 0.2f, w * 0.2f}, glow, glow, {-35, 0, 0});
  Shape(in, PrimitiveType::Sphere, {0, h * 0.5f, w * 0.4f}, {w * 0.22f, w * 0.22f, w * 0.1f}, glow, glow);
  c->Innerobj = inner;
  pa._transformation = t;
}

// A shot that flies, hurts what it touches through its hit volume (no owner: a fixed
// amount) and bursts.
GameObject* MakeShot(const char* name, PrimitiveType shape, Vector3 size, Color c, Color glow, float speed,
                     float radius) {
  GameObject* g = GameObject::Create(name);
  auto* rb = g->AddComponent<Rigidbody>();
  // Kinematic with gravity off, so forces do not bend the flight, and a trigger collider, so the
  // shot overlaps what it meets instead of pushing it.
  rb->setIsKinematic(true);
  rb->setUseGravity(false);
  auto* sphere = g->AddComponent<SphereCollider>();
  // The hit radius is set apart from the visible size: the drone bullet is drawn 0.16 wide but has
  // a radius of 0.3.
  sphere->setRadius(radius);
  sphere->setIsTrigger(true);
  // Capsules and cylinders stand along Y, so they are laid down to point along Z; spheres and
  // boxes keep their orientation.
  const bool lying = shape == PrimitiveType::Capsule || shape == PrimitiveType::Cylinder;
  Shape(&g->transform(), shape, {}, size, c, glow, lying ? Vector3{90, 0, 0} : Vector3{});
  g->AddComponent<hitBox>()->FireSound = false;
  g->AddComponent<ThrownObject>()->speed = speed;
  return g;
}

}  // namespace

// Each entry is a function that builds a new object on every call, so shots share no state. The
// names are the lookup keys, so a change here must be matched wherever a shot is requested by
// name.
void AbilityGear::RegisterPrefabs() {
  Prefabs::Register("Projectile/DroneBullet", [] {
    return MakeShot("DroneBullet", PrimitiveType::Capsule, {0.16f, 0.4f, 0.16f}, Color::Hex(0xB8FFF9), kPlasma, 45,
                    0.3f);
  });
  Prefabs::Register("Projectile/ThrownBoulder", [] {
    return MakeShot("ThrownBoulder", PrimitiveType::Sphere, {1.3f, 1.1f, 1.2f}, Color::Hex(0x7F6A56), Color::black(), 22,
                    0.7f);
  });
  Prefabs::Register("Projectile/ThrownCrate", [] {
    return MakeShot("ThrownCrate", PrimitiveType::Box, {1.0f, 1.0f, 1.0f}, Color::Hex(0xB08968), Color::black(), 22,
                    0.6f);
  });
}

// Needs a valid root and controller. It adds components without looking for existing ones, so a
// second call on the same root would add a second set.
void AbilityGear::Fit(const CreatureDef& def, const Body& b) {
  GameObject* root = b.root;
  auto* pa = root->AddComponent<PlayerAbilities>();
  pa->ThrowAbility = def.ThrowAbility();
  pa->JumpDestroy = def.JumpDestroy();
  pa->BeamStartDelay = def.BeamStartDelay;
  pa->RunStandDelay = def.RunStandDelay;
  pa->JumpStandDelay = def.JumpStandDelay;
  pa->RageAttackClip = AudioLibrary::Get(Sound::Roar);
  pa->BeamAttackClip = AudioLibrary::Get(Sound::Impact);
  pa->_ownBox = b.contact;
  // A creature has either the beam or the large slam: with JumpDestroy set, no beam is built and
  // fireCollider is left as PlayerAbilities initialises it.
  if (!def.JumpDestroy()) FitBeam(def, b, *pa);
  FitGroundEffects(b, *pa, def.JumpDestroy());
  FitRageRun(def, b, *pa);
  if (def.ThrowAbility()) FitThrower(def, b, *pa);
  if (def.shield) FitShield(def, b, *pa);
  if (def.drone) FitDrone(b, *pa);
  if (def.transformation) FitTransformation(def, b, *pa);
  // Done last, so the relay is handed a PlayerAbilities that is already filled in.
  root->AddComponent<AnimEventController>()->PlayerAbilitie = pa;
}

}  // namespace gs
