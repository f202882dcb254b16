/*
 * Fits out the city's tanks and helicopters from a placement's size, colours, tag and kind. Shapes
 * go under the unit's model, while bodies, sounds and controllers go mostly on the unit itself.
 * Equip picks one of three builders; the two tank builders share the turret, gun, wreck and
 * attack-volume steps, and the wreck step must run before the attack volume because it adds the
 * Animator that the volume picks up. BuildDestroyer takes an already placed unit and turns its
 * attack trigger against the player, adding a minimap disc.
 */
#include "scenes/play/MilitaryBuilder.h"

#include <algorithm>

#include "opponents/CheckTrigger.h"
#include "opponents/HeliController.h"
#include "opponents/HeliGun.h"
#include "opponents/TankController.h"
#include "opponents/RotorVolume.h"
#include "opponents/UnitLook.h"
#include "opponents/npcController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleBurst.h"
#include "city/CityLayout.h"
#include "scenes/play/CityBuilder.h"

namespace gs {

namespace {

const Color kDark = Color::Hex(0x2B2D42);
const Color kTrack = Color::Hex(0x1E1E1E);

Transform* Prim(Transform* parent, PrimitiveType shape, Color c, Vector3 pos, Vector3 scale, Vector3 euler = {},
                Color glow = Color::black()) {
  return &AddModelPart(*parent, shape, Material::Create(c, glow), pos, scale, euler)->transform();
}

GameObject* Node(const char* name, Transform* parent, Vector3 at) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition(at);
  return g;
}

AudioSource* Voice(GameObject* g, Sound s, float volume = 1) {
  auto* a = g->AddComponent<AudioSource>();
  a->clip = AudioLibrary::Get(s);
  a->setVolume(volume);
  return a;
}

// With onEnable the burst is set to start by itself when its object is switched on, as for wreck
// smoke; muzzle flashes pass false and leave the start to the gun.
ParticleBurst* Burst(GameObject* g, BurstKind kind, float scale, Color c, bool onEnable) {
  auto* b = g->AddComponent<ParticleBurst>();
  b->kind = kind;
  b->scale = scale;
  b->color = c;
  b->playOnEnable = onEnable;
  return b;
}

// A flash at the muzzle, a child that sits just outside the unit's collider so a
// projectile does not burst on its own gun.
GameObject* Muzzle(Transform* parent, Vector3 at) {
  GameObject* m = Node("Muzzle", parent, at);
  Burst(m, BurstKind::Sparks, 0.5f, Color::Hex(0xFFD166), false);
  return m;
}

// The turret of a gun or a tank: a swivelling head with a barrel along its +z.
Transform* Turret(Transform* model, const Placement& p, float y, float barrel) {
  Vector3 s = p.size;
  GameObject* turret = Node("Turret", model, {0, y, 0});
  Prim(&turret->transform(), PrimitiveType::Box, p.accent, {0, 0, 0}, {s.x * 0.6f, s.y * 0.3f, s.x * 0.6f});
  // A cylinder stands along y; the quarter turn about x lays it along the turret's z, on the line
  // where the muzzle sits.
  Prim(&turret->transform(), PrimitiveType::Cylinder, kDark, {0, 0, barrel * 0.5f}, {0.2f, barrel * 0.5f, 0.2f},
       {90, 0, 0});
  return &turret->transform();
}

// A wreck's look: the model chars and smoke rises once the "Die" state plays.
void Wreckage(GameObject& unit, Transform& model, const Placement& p) {
  auto* anim = unit.AddComponent<Animator>();
  anim->LoadController("tank");
  GameObject* smoke = Node("WreckSmoke", &unit.transform(), {0, p.size.y, 0});
  // Switched off before the bursts are added, since they are set to play on enable and would
  // otherwise go off with the tank still whole. The fire is a child of the smoke, so one switch
  // starts both.
  smoke->SetActive(false);
  Burst(smoke, BurstKind::Smoke, 1.4f, Color::Hex(0x3A3A3A), true);
  Burst(Node("Fire", &smoke->transform(), {}), BurstKind::Explosion, 0.9f, Color::Hex(0xFF5E3A), true);
  auto* wreck = unit.AddComponent<TankWreck>();
  wreck->model = model.gameObject();
  wreck->smoke = smoke;
}

// The attack volume that owns the tank's death, reaching a little ahead of the hull.
CheckTrigger* AttackVolume(GameObject& unit, const Placement& p, float reach) {
  GameObject* attack = GameObject::Create("AttackTrigger", &unit.transform());
  attack->setLayer(CheckTrigger::kLayer);
  auto* box = attack->AddComponent<BoxCollider>(Vector3{p.size.x * 1.5f, p.size.y * 1.2f, p.size.z * reach});
  // For a hull 5 long and a reach of 1.8 the box is 9 long and shifted 1.2 forward, so it spans
  // -3.3 to 5.7 against the hull's -2.5 to 2.5: 3.2 ahead, 0.8 behind. A reach of 1 would centre
  // it on the hull.
  box->setCenter({0, p.size.y * 0.5f, p.size.z * (reach - 1) * 0.3f});
  box->setIsTrigger(true);
  Voice(attack, Sound::Explosion);
  auto* trigger = attack->AddComponent<CheckTrigger>();
  trigger->_mainParent = &unit.transform();
  trigger->_ac = unit.GetComponent<Animator>();
  return trigger;
}

// Long enough that the muzzle stays clear of the unit's own collider while the recoil pulls
// the turret back.
float BarrelFor(const Placement& p) { return p.size.z * 0.5f + TankController::kJerk + 0.5f; }

TankController* Gun(Transform* turret, float barrel) {
  auto* gun = turret->gameObject()->AddComponent<TankController>();
  // The muzzle sits 0.2 beyond the barrel's nominal length. For a hull 4 long that length is 2 +
  // kJerk + 0.5, so with the turret pulled back by kJerk the muzzle is still 0.7 ahead of the
  // hull's front.
  gun->SpawnPoint = Muzzle(turret, {0, 0, barrel + 0.2f});
  gun->_flash = gun->SpawnPoint->GetComponent<ParticleBurst>();
  gun->_aSource = Voice(turret->gameObject(), Sound::Rocket, 0.6f);
  return gun;
}

void TankGun(GameObject& unit, const Placement& p, Transform& model) {
  Vector3 s = p.size;
  Prim(&model, PrimitiveType::Box, p.color, {0, s.y * 0.3f, 0}, {s.x, s.y * 0.6f, s.z});
  const float barrel = BarrelFor(p);
  // Turret and Gun get the same length so that the muzzle matches the barrel. This unit gets no
  // Rigidbody or walker here, and its gun stays enabled, unlike the roaming tank's.
  Gun(Turret(&model, p, s.y * 0.8f, barrel), barrel);
  Wreckage(unit, model, p);
  AttackVolume(unit, p, 1.2f);
}

void RoamingTank(GameObject& unit, const Placement& p, Transform& model) {
  Vector3 s = p.size;
  for (float x : {-0.42f, 0.42f})
    Prim(&model, PrimitiveType::Box, kTrack, {x * s.x, s.y * 0.18f, 0}, {s.x * 0.22f, s.y * 0.36f, s.z * 1.02f});
  Prim(&model, PrimitiveType::Box, p.color, {0, s.y * 0.38f, 0}, {s.x * 0.72f, s.y * 0.4f, s.z});
  // Its gun stays silent until a level sends the tank to the creature (MilitaryCall).
  const float barrel = BarrelFor(p);
  Gun(Turret(&model, p, s.y * 0.72f, barrel), barrel)->setEnabled(false);
  auto* rb = unit.AddComponent<Rigidbody>();
  rb->setMass(MilitaryBuilder::kTankMass);
  rb->setFreezeRotation(true);
  unit.AddComponent<npcController>()->_playerSpeed = MilitaryBuilder::kTankSpeed;
  Wreckage(unit, model, p);
  AttackVolume(unit, p, 1.8f);
}

void Helicopter(GameObject& unit, const Placement& p, Transform& model) {
  Vector3 s = p.size;
  Prim(&model, PrimitiveType::Capsule, p.color, {0, 0, 0}, {s.x, s.y * 0.5f, s.x}, {90, 0, 0});
  Prim(&model, PrimitiveType::Box, Color::Hex(0x9AD1F5), {0, s.y * 0.1f, s.z * 0.28f}, {s.x * 0.7f, s.y * 0.35f, s.x * 0.5f});
  Prim(&model, PrimitiveType::Box, p.color, {0, 0.1f, -s.z * 0.45f}, {0.2f, 0.3f, s.z * 0.5f});
  for (float x : {-0.35f, 0.35f})
    Prim(&model, PrimitiveType::Box, kDark, {x * s.x, -s.y * 0.45f, 0}, {0.08f, 0.08f, s.z * 0.6f});
  GameObject* rotor = Node("Rotor", &model, {0, s.y * 0.45f, 0});
  // Two crossed blades, one long in z and one in x, share the rotor node, which spins both. A hull
  // 6 long gets blades of 7.2.
  Prim(&rotor->transform(), PrimitiveType::Box, kDark, {}, {0.15f, 0.05f, s.z * 1.2f});
  Prim(&rotor->transform(), PrimitiveType::Box, kDark, {}, {s.z * 1.2f, 0.05f, 0.15f});
  rotor->AddComponent<RotorSpin>();
  GameObject* tail = Node("TailRotor", &model, {0.15f, 0.2f, -s.z * 0.7f});
  Prim(&tail->transform(), PrimitiveType::Box, kDark, {}, {0.04f, 0.9f, 0.12f});
  tail->AddComponent<RotorSpin>()->speed = 1400;
  tail->transform().SetLocalEulerAngles({0, 0, 90});

  // The flight controller isn't added here; it has to be on the unit beforehand for these speeds
  // to be set, and a unit without one still gets its model, gun and sound.
  if (auto* flight = unit.GetComponent<HeliController>()) {
    flight->_moveSpeed = MilitaryBuilder::kHeliSpeed;
    flight->_rotateSpeed = MilitaryBuilder::kHeliTurn;
  }
  // Slung under the hull, so that however it turns its muzzle stays outside the body.
  GameObject* gunObj = Node("Gun", &unit.transform(), {0, -s.y * 0.5f - 0.35f, s.z * 0.3f});
  Prim(&gunObj->transform(), PrimitiveType::Cylinder, kDark, {0, 0, 0.4f}, {0.12f, 0.4f, 0.12f}, {90, 0, 0});
  auto* gun = gunObj->AddComponent<HeliGun>();
  gun->SpawnPoint = Muzzle(&gunObj->transform(), {0, 0, 1.0f});
  gun->_flash = gun->SpawnPoint->GetComponent<ParticleBurst>();
  gun->_aSource = Voice(gunObj, Sound::Shot, 0.4f);
  // Starts by itself at volume zero, so nothing is heard until the volume is raised; RotorVolume
  // holds the source and the limit for that.
  auto* rotorSound = Voice(&unit, Sound::RotorLoop, 0.0f);
  rotorSound->loop = true;
  rotorSound->playOnAwake = true;
  auto* rotorVolume = unit.AddComponent<RotorVolume>();
  rotorVolume->source = rotorSound;
  // A bed under the city's noise: what the creature wrecks stands out over it
  // (scripts/audio-check).
  rotorVolume->loudest = MilitaryBuilder::kRotorLoudest;
}

}  // namespace

void MilitaryBuilder::Equip(GameObject& unit, const Placement& p, Transform& model) {
  // The tankGun kind is tested before the plain Tank tag; the other way round, fixed guns would be
  // built as roaming tanks.
  if (p.tag == "Helicopter")
    Helicopter(unit, p, model);
  else if (p.tag == "Tank" && p.kind == "tankGun")
    TankGun(unit, p, model);
  else if (p.tag == "Tank")
    RoamingTank(unit, p, model);
}

GameObject* MilitaryBuilder::BuildDestroyer(const Placement& p, Transform* parent, const Handle<GameObject>& pointer,
                                            const std::shared_ptr<Sprite>& icon) {
  GameObject* g = CityBuilder::BuildPlacement(p, parent);
  g->setName("DestroyerTank");
  // A red disc high over the tank: what the minimap shows of it.
  GameObject* radar = Node("RadarIcon", &g->transform(), {0, 30, 0});
  radar->setLayer(kRadarLayer);
  // The layer is set on the disc as well as on its parent because the disc is a separate object
  // and carries the renderer.
  Prim(&radar->transform(), PrimitiveType::Cylinder, Color::Hex(0xE63946), {}, {7, 0.2f, 7}, {}, Color::Hex(0xE63946))
      ->gameObject()
      ->setLayer(kRadarLayer);
  // If the placed unit has no attack trigger, the tank keeps only its new name and its radar disc.
  if (auto* trigger = g->GetComponentInChildren<CheckTrigger>(true)) {
    trigger->_radarIcon = radar;
    trigger->_isPlayerDestructor = true;
    trigger->_canvasPoint = pointer;
    trigger->_EnemyIconSprite = icon;
  }
  return g;
}

}  // namespace gs
