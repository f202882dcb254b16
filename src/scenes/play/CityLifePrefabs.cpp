/*
 * Holds the recipes for what falls onto the city: five pickups built from one table of names, tags
 * and models, and a meteor strike. Register gives the prefab registry a function for each name
 * instead of a finished object. A pickup is a physics body with a spinning model and a light
 * marking its place. The meteor is one root whose MeteorController holds references to the stages
 * of the strike; the warning area is created active, while the rock, the explosion and the crater
 * start switched off.
 */
#include "scenes/play/CityLifePrefabs.h"

#include <string>

#include "creature/LookatCamera.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "play/HoleDmg.h"
#include "play/MeteorController.h"
#include "play/MeteorDmg.h"
#include "play/PickupSpin.h"
#include "play/destroyMe.h"

namespace gs {

namespace {

GameObject* Shape(Transform* parent, PrimitiveType type, Color c, Vector3 pos, Vector3 scale, Color glow,
                  Vector3 euler = {}) {
  return AddModelPart(*parent, type, Material::Create(c, glow), pos, scale, euler)->gameObject();
}

// A bottle: a glass body, a neck and a cork, glowing in the booster's colour.
void Bottle(Transform* t, Color liquid) {
  Shape(t, PrimitiveType::Cylinder, liquid, {0, 0.55f, 0}, {0.9f, 1.1f, 0.9f}, liquid * 0.6f);
  Shape(t, PrimitiveType::Cylinder, liquid, {0, 1.3f, 0}, {0.35f, 0.5f, 0.35f}, liquid * 0.4f);
  Shape(t, PrimitiveType::Cylinder, Color::Hex(0xB08968), {0, 1.65f, 0}, {0.4f, 0.2f, 0.4f}, Color::black());
}

void CoinModel(Transform* t) {
  const Color gold = Color::Hex(0xFFD23F);
  // The quarter turn about x stands the disc on its rim with its flat sides along z. The pale bar
  // sits at z 0.12, on one side only, so the coin's two faces differ as it turns.
  Shape(t, PrimitiveType::Cylinder, gold, {0, 0.9f, 0}, {1.5f, 0.2f, 1.5f}, Color::Hex(0x7A5C00), {90, 0, 0});
  Shape(t, PrimitiveType::Box, Color::Hex(0xFFF3B0), {0, 0.9f, 0.12f}, {0.3f, 0.8f, 0.05f}, Color::Hex(0x806000));
}

// Charge icons: a flame for the rage run, a bolt of light for the beam.
void RageModel(Transform* t) {
  Shape(t, PrimitiveType::Sphere, Color::Hex(0xFF5400), {0, 0.7f, 0}, {1.1f, 1.1f, 1.1f}, Color::Hex(0x802000));
  Shape(t, PrimitiveType::Cone, Color::Hex(0xFFBD00), {0, 1.45f, 0}, {0.8f, 0.9f, 0.8f}, Color::Hex(0x804000));
}

void BeamModel(Transform* t) {
  Shape(t, PrimitiveType::Capsule, Color::Hex(0x4CC9F0), {0, 0.9f, 0}, {0.45f, 1.4f, 0.45f}, Color::Hex(0x1E6E8C));
  Shape(t, PrimitiveType::Cylinder, Color::white(), {0, 0.9f, 0}, {1.3f, 0.08f, 1.3f}, Color::Hex(0x60A0C0));
}

struct PickupDef {
  const char* prefab;
  const char* tag;
  void (*model)(Transform*);
};

// Each prefab name must begin with the seven characters "Pickup/", because MakePickup cuts that
// many off to name the object. The bottle lambdas capture nothing, which lets them convert to the
// plain function pointer in PickupDef; their colour has to be written inside.
const PickupDef kPickups[] = {
    {"Pickup/Coins", "Coins", CoinModel},
    {"Pickup/SpeedBooster", "SpeedBooster", [](Transform* t) { Bottle(t, Color::Hex(0xE040FB)); }},
    {"Pickup/DamageBooster", "DamageBooster", [](Transform* t) { Bottle(t, Color::Hex(0x00E5FF)); }},
    {"Pickup/RageAbility", "RageAbility", RageModel},
    {"Pickup/BeamAbility", "BeamAbility", BeamModel},
};

// Dropped from above the collapsing building, it falls, settles and waits to be touched;
// uncollected it vanishes after a while.
GameObject* MakePickup(const PickupDef& d) {
  GameObject* g = GameObject::Create(std::string(d.prefab).substr(7));
  g->setTag(d.tag);
  auto* rb = g->AddComponent<Rigidbody>();
  rb->setMass(5);
  // Without this the ball collider could roll and tip the model, the disc and the light column
  // over with it.
  rb->setFreezeRotation(true);
  auto* ball = g->AddComponent<SphereCollider>(1.4f);
  // With radius 1.4 and its centre 1.4 up, the ball touches the root's origin from above, so the
  // root comes to rest at ground level and the flat glow at 0.05 lies just over it.
  ball->setCenter({0, 1.4f, 0});
  g->AddComponent<destroyMe>();
  g->AddComponent<BlobShadow>()->radius = 0.9f;
  GameObject* model = GameObject::Create("Model", &g->transform());
  model->transform().SetLocalScale({1.6f, 1.6f, 1.6f});  // read at a glance beside a giant
  model->AddComponent<PickupSpin>();
  // The 1.6 scale on the parent enlarges offsets as well as sizes: the coin's centre at 0.9 ends
  // up 1.44 above the root. Collider and glow hang on the root and keep their own measures, and
  // the spin doesn't reach them.
  d.model(&model->transform());
  // A glowing disc under it and a pale column of light over it: seen from afar, over rubble.
  GameObject* glow = GameObject::Create("Glow", &g->transform());
  Shape(&glow->transform(), PrimitiveType::Cylinder, Color::Hex(0xFFF3B0), {0, 0.05f, 0}, {3.2f, 0.04f, 3.2f},
        Color::Hex(0xFFD23F));
  AddModelPart(glow->transform(), PrimitiveType::Cylinder,
               Material::Create(Color::Hex(0xFFF3B0), Color::Hex(0xFFD23F))->SeeThroughVariant(0.3f), {0, 5, 0},
               {0.6f, 10, 0.6f}, {});
  return g;
}

GameObject* Child(GameObject* parent, const char* name, bool active = true) {
  return GameObject::Create(name, &parent->transform(), active);
}

GameObject* WarningArea(GameObject* root) {
  GameObject* w = Child(root, "WarningArea");
  const Color red = Color::Hex(0xFF1744);
  Shape(&w->transform(), PrimitiveType::Cylinder, Color::Hex(0xFF1744, 0.35f), {0, 0.08f, 0}, {12, 0.04f, 12},
        red * 0.5f);
  Shape(&w->transform(), PrimitiveType::Cylinder, Color::Hex(0xFFD23F, 0.6f), {0, 0.1f, 0}, {3, 0.04f, 3},
        Color::Hex(0x806000));
  // An exclamation mark that stands over the spot and turns to the camera.
  GameObject* sign = Child(w, "Sign");
  sign->transform().SetLocalPosition({0, 5, 0});
  sign->AddComponent<LookatCamera>();
  Shape(&sign->transform(), PrimitiveType::Box, red, {0, 1.2f, 0}, {0.6f, 2.0f, 0.3f}, red * 0.7f);
  Shape(&sign->transform(), PrimitiveType::Box, red, {0, -0.3f, 0}, {0.6f, 0.6f, 0.3f}, red * 0.7f);
  auto* beep = w->AddComponent<AudioSource>();
  beep->clip = AudioLibrary::Get(Sound::Warning);
  beep->playOnAwake = true;
  beep->setVolume(0.5f);  // a square-wave alarm: heard over the fight at half the level
  return w;
}

GameObject* Rock(GameObject* root, MeteorController* mc) {
  GameObject* rock = Child(root, "Rock", false);
  Shape(&rock->transform(), PrimitiveType::Sphere, Color::Hex(0x5C4033), {}, {3, 3, 3}, Color::Hex(0xFF4500) * 0.6f);
  // The trail streams behind the rock: the rock's forward is its direction of fall.
  Shape(&rock->transform(), PrimitiveType::Cone, Color::Hex(0xFFB703, 0.7f), {0, 0, -3.2f}, {2.2f, 4.0f, 2.2f},
        Color::Hex(0xFF6B00), {-90, 0, 0});
  auto* rb = rock->AddComponent<Rigidbody>();
  rb->setMass(2000);
  rock->AddComponent<SphereCollider>(1.5f);
  auto* dmg = rock->AddComponent<MeteorDmg>();
  dmg->MController = mc;
  return rock;
}

GameObject* Explosion(GameObject* root) {
  GameObject* e = Child(root, "ExplosionPartical", false);
  const struct {
    BurstKind kind;
    float scale;
    Color color;
  } bursts[] = {{BurstKind::Explosion, 4.0f, Color::Hex(0xFF6B00)},
                {BurstKind::Debris, 2.5f, Color::Hex(0x5C4033)},
                {BurstKind::Smoke, 4.0f, Color::Hex(0x4A4A4A)}};
  // A ParticleBurst carries one kind, scale and colour, so each layer gets its own child;
  // activating the parent brings up all three together.
  for (const auto& b : bursts) {
    auto* p = Child(e, "Burst")->AddComponent<ParticleBurst>();
    p->kind = b.kind;
    p->scale = b.scale;
    p->color = b.color;
  }
  return e;
}

GameObject* Crater(GameObject* root) {
  GameObject* c = Child(root, "GroundDmgEffect", false);
  Shape(&c->transform(), PrimitiveType::Cylinder, Color::Hex(0x2B2118), {0, 0.06f, 0}, {9, 0.06f, 9}, Color::black());
  Shape(&c->transform(), PrimitiveType::Cylinder, Color::Hex(0xFF4500), {0, 0.1f, 0}, {5, 0.04f, 5},
        Color::Hex(0xFF4500) * 0.8f);
  // The harm area is a square of side 8 over a disc 9 wide: its sides stop 0.5 inside the disc's
  // edge, yet its corners, about 5.7 from the centre, reach past the 4.5 radius. As a trigger it
  // doesn't block movement.
  auto* box = c->AddComponent<BoxCollider>(Vector3{8, 0.3f, 8});
  box->setCenter({0, 0.15f, 0});
  box->setIsTrigger(true);
  c->AddComponent<HoleDmg>()->Damage = 10;
  return c;
}

GameObject* MakeMeteor() {
  GameObject* g = GameObject::Create("Meteor");
  auto* mc = g->AddComponent<MeteorController>();
  GameObject* from = Child(g, "MeteorSpawnPoint");
  from->transform().SetLocalPosition({0, 45, 0});
  from->transform().SetLocalEulerAngles({90, 0, 0});  // facing down: the blast sweeps into the ground
  mc->MeteorSpawnPoint = from;
  mc->WarningArea = WarningArea(g);
  // The rock needs the controller for its damage component's back link, so the controller is added
  // before the children are built.
  mc->Meteor = Rock(g, mc);
  mc->ExplosionPartical = Explosion(g);
  mc->GroundDmgEffect = Crater(g);
  auto* boom = g->AddComponent<AudioSource>();
  boom->clip = AudioLibrary::Get(Sound::Explosion);
  mc->_ad = boom;
  return g;
}

}  // namespace

void CityLifePrefabs::Register() {
  for (const PickupDef& p : kPickups) {
    // The lambda keeps a pointer to the table row, which is valid whenever the registry calls it
    // because kPickups lives as long as the program.
    const PickupDef* def = &p;
    Prefabs::Register(p.prefab, [def] { return MakePickup(*def); });
  }
  Prefabs::Register("Meteor", MakeMeteor);
}

}  // namespace gs
