/*
 * Makes the templates for projectiles, civilians and the enemy pointer, and paints the rival and
 * destroyer icons pixel by pixel. Register walks two tables and gives the registry a builder for
 * each row, then adds the pointer. For an icon, Picture prepares a transparent square and calls a
 * paint function once per pixel, which writes only the pixels it covers.
 */
#include "scenes/play/OpponentPrefabs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "opponents/UnitLook.h"
#include "opponents/bullet.h"
#include "opponents/npcController.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/WaypointMarker.h"
#include "play/health.h"

namespace gs {

namespace {

Transform* Part(Transform* parent, PrimitiveType shape, Color c, Vector3 pos, Vector3 scale, Vector3 euler = {},
                Color glow = Color::black()) {
  return &AddModelPart(*parent, shape, Material::Create(c, glow), pos, scale, euler)->transform();
}

struct ProjectileDef {
  const char* prefab;
  const char* tag;  // the helicopter's bullets must never end a helicopter
  float mass;
  int damage;
  bool rocket;
};

// Names must begin with "Projectile/", eleven characters that MakeProjectile drops:
// "Projectile/Rocket" yields "Rocket".
const ProjectileDef kProjectiles[] = {
    {"Projectile/ChopperBullet", "ChooperBullets", OpponentPrefabs::kBulletMass, OpponentPrefabs::kBulletDamage, false},
    {"Projectile/Rocket", "Untagged", OpponentPrefabs::kRocketMass, OpponentPrefabs::kRocketDamage, true},
};

// A body without gravity that flies straight, a small trigger that bursts on contact, and
// the damage it does to creatures (before the burst puts it away).
GameObject* MakeProjectile(const ProjectileDef& d) {
  GameObject* g = GameObject::Create(std::string(d.prefab).substr(11));
  g->setTag(d.tag);
  g->setLayer(bullet::kLayer);
  Transform* t = &g->transform();
  if (d.rocket) {
    Part(t, PrimitiveType::Cylinder, Color::Hex(0x6C757D), {}, {0.22f, 0.3f, 0.22f}, {90, 0, 0});
    // Turning a cone by 90 degrees about x points its tip along +z, the front of the rocket; the
    // exhaust below uses -90 so its tip trails backward.
    Part(t, PrimitiveType::Cone, Color::Hex(0xE63946), {0, 0, 0.4f}, {0.22f, 0.2f, 0.22f}, {90, 0, 0});
    // The exhaust: a glowing cone trailing behind.
    Part(t, PrimitiveType::Cone, Color::Hex(0xFFB703, 0.85f), {0, 0, -0.75f}, {0.3f, 0.9f, 0.3f}, {-90, 0, 0},
         Color::Hex(0xFF6B00));
  } else {
    Part(t, PrimitiveType::Capsule, Color::Hex(0xFFE066), {}, {0.12f, 0.3f, 0.12f}, {90, 0, 0}, Color::Hex(0xFFB703));
  }
  auto* rb = g->AddComponent<Rigidbody>();
  rb->setMass(d.mass);
  rb->setUseGravity(false);
  rb->setFreezeRotation(true);
  auto* trigger = g->AddComponent<SphereCollider>(d.rocket ? 0.3f : 0.2f);
  trigger->setIsTrigger(true);
  auto* damage = g->AddComponent<ProjectileDamage>();  // before the burst switches it off
  damage->damage = d.damage;
  damage->kind = d.rocket ? ProjectileDamage::Rocket : ProjectileDamage::Bullet;
  g->AddComponent<bullet>();
  return g;
}

struct StickmanDef {
  const char* prefab;
  Color shirt;
};

const StickmanDef kStickmen[] = {
    {"Stickman/Blue", Color::Hex(0x3A86FF)},   {"Stickman/Green", Color::Hex(0x38B000)},
    {"Stickman/Red", Color::Hex(0xE63946)},    {"Stickman/Yellow", Color::Hex(0xFFD60A)},
    {"Stickman/Red2", Color::Hex(0x9D0208)},
};

// A civilian the size of a person next to the creature (about 0.75 units), eaten in one
// bite: tagged "Pickups", one hit point, a body the walker drives, limbs that swing from
// shoulders and hips.
GameObject* MakeStickman(const StickmanDef& d) {
  // Skips the nine characters of "Stickman/" by moving the pointer, so "Stickman/Blue" gives
  // "StickmanBlue". Each name in the table must carry that prefix.
  GameObject* g = GameObject::Create(std::string("Stickman") + (d.prefab + 9));
  g->setTag("Pickups");
  Transform* t = &g->transform();
  const Color skin = Color::Hex(0xF1C27D), dark = Color::Hex(0x2B2D42);
  Part(t, PrimitiveType::Sphere, skin, {0, 0.66f, 0}, {0.16f, 0.16f, 0.16f});
  Part(t, PrimitiveType::Box, d.shirt, {0, 0.47f, 0}, {0.2f, 0.24f, 0.11f});
  auto* swing = g->AddComponent<LimbSwing>();
  // The joint sits at the limb's top and the box hangs half its length below, so turning the joint
  // swings the limb from shoulder or hip. Legs start at 0.36 and are 0.36 long, which puts the
  // feet at 0.
  auto limb = [&](const char* name, float x, float top, float length, float width, Color c, bool fwd) {
    GameObject* joint = GameObject::Create(name, t);
    joint->transform().SetLocalPosition({x, top, 0});
    Part(&joint->transform(), PrimitiveType::Box, c, {0, -length * 0.5f, 0}, {width, length, width});
    (fwd ? swing->forward : swing->backward).push_back(&joint->transform());
  };
  // The last argument sets the phase: left arm and right leg swing together, right arm and left
  // leg against them, as in a walk.
  limb("ArmL", -0.14f, 0.58f, 0.22f, 0.05f, d.shirt, true);
  limb("ArmR", 0.14f, 0.58f, 0.22f, 0.05f, d.shirt, false);
  limb("LegL", -0.05f, 0.36f, 0.36f, 0.07f, dark, false);
  limb("LegR", 0.05f, 0.36f, 0.36f, 0.07f, dark, true);
  auto* rb = g->AddComponent<Rigidbody>();
  rb->setMass(60);
  rb->setFreezeRotation(true);
  auto* box = g->AddComponent<BoxCollider>(Vector3{0.35f, 0.75f, 0.25f});
  // Half of 0.75 up, so the box starts at the feet and just covers the head, whose top is at 0.66
  // + 0.08 = 0.74.
  box->setCenter({0, 0.375f, 0});
  auto* hp = g->AddComponent<health>();
  hp->_totalhealth = 1;
  hp->_currenthealth = 1;
  g->AddComponent<npcController>();
  g->AddComponent<BlobShadow>()->radius = 0.25f;
  return g;
}

// The pointer template: switched off until the registry hands it the player and the camera.
GameObject* MakePointer() {
  GameObject* root = GameObject::Create("EnemyPointer");
  ui::Place::Fill().ApplyTo(*root->AddComponent<RectTransform>());
  WaypointMarker* m = ui::AddWaypointMarker(root, "Marker", nullptr, {88, 88});
  m->hideRange = 14;
  m->fadeLength = 6;
  m->edgePadding = 64;  // clear of the phone's rounded corners
  m->targetOffset = {0, 4, 0};
  m->setEnabled(false);
  return root;
}

// A round face on a transparent ground: the faction's colour, two eyes, horns for Vantor
// and antennae for Zorbo/Plunk. Drawn once per scene; 48 px.
std::shared_ptr<Sprite> Picture(const char* name, void (*paint)(int x, int y, int n, uint8_t* px)) {
  auto s = Sprite::Named(name, {48, 48});
  const int n = 48;
  s->width = s->height = n;
  // Zero bytes give a fully transparent canvas of 48 x 48 x 4 = 9216 bytes. Rows are stored one
  // after another, so the pixel at x 3, y 2 starts at byte (2 x 48 + 3) x 4 = 396.
  s->rgba.assign(static_cast<size_t>(n * n * 4), 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) paint(x, y, n, &s->rgba[static_cast<size_t>((y * n + x) * 4)]);
  return s;
}

void Put(uint8_t* px, Color c) {
  // Components are expected in 0 to 1, the range whose products fit a byte; the cast cuts off
  // fractions, so 0.5 becomes 127. Alpha is set to 255 whatever the colour's own, so painted
  // pixels are fully opaque.
  px[0] = static_cast<uint8_t>(c.r * 255);
  px[1] = static_cast<uint8_t>(c.g * 255);
  px[2] = static_cast<uint8_t>(c.b * 255);
  px[3] = 255;
}

template <int Faction>
void PaintFace(int x, int y, int n, uint8_t* px) {
  // The half pixel makes the face symmetric: x 23 and 24 map to -0.5 and 0.5. Vertically the
  // centre is at 26.4, a little below the middle, which leaves room for horns or antennae.
  const float cx = static_cast<float>(x) - n * 0.5f + 0.5f, cy = static_cast<float>(y) - n * 0.55f;
  const float r = std::sqrt(cx * cx + cy * cy);
  const Color body = Faction == 0 ? Color::Hex(0xE63946) : Color::Hex(0x8338EC);
  const Color ink = Color::Hex(0x14213D);
  auto eye = [&](float ex) { return std::hypot(cx - ex, cy + 2) < 4.5f; };
  auto pupil = [&](float ex) { return std::hypot(cx - ex, cy + 2) < 2.0f; };
  // Horns (Vantor) or antennae (Zorbo/Plunk) above the face.
  const bool top = cy < -13 && cy > -23 && (Faction == 0 ? std::abs(std::abs(cx) - 12 + (cy + 13) * 0.4f) < 3
                                                         : std::abs(std::abs(cx) - 8) < 1.5f);
  // Tests run from the inside out: pupil, eye, face disc, then the ink ring and the horns, so
  // those show only outside radius 16. The horns lean outward, from 12 off centre at cy -13 to
  // nearly 16 towards cy -23, while the antennae rise straight at 8.
  if (pupil(-7) || pupil(7)) Put(px, ink);
  else if (eye(-7) || eye(7)) Put(px, Color::white());
  else if (r < 16) Put(px, body);
  else if (r < 19 || top) Put(px, ink);
}

void PaintTank(int x, int y, int, uint8_t* px) {
  const Color olive = Color::Hex(0x6A994E), ink = Color::Hex(0x14213D), red = Color::Hex(0xE63946);
  const bool hull = x >= 6 && x < 42 && y >= 24 && y < 36;
  const bool turret = x >= 15 && x < 31 && y >= 15 && y < 25;
  const bool barrel = x >= 30 && x < 44 && y >= 18 && y < 22;
  const bool track = x >= 4 && x < 44 && y >= 35 && y < 41;
  // Row 35 belongs to both track and hull; testing the track first makes it ink. The coordinates
  // assume the 48-pixel square that Picture uses, so a new size means new numbers.
  if (track) Put(px, ink);
  else if (hull || turret || barrel) Put(px, olive);
  else if (std::hypot(x - 40.0f, y - 8.0f) < 5) Put(px, red);  // the "danger" spot
}

}  // namespace

std::shared_ptr<Sprite> OpponentPrefabs::RivalIcon(int faction) {
  // Picture takes a plain function pointer, which can't carry the faction, so each one has its own
  // PaintFace instance and sprite name. Any number but 0 gives the second picture.
  return faction == 0 ? Picture("rival_vantor", PaintFace<0>) : Picture("rival_zorbo", PaintFace<1>);
}

std::shared_ptr<Sprite> OpponentPrefabs::TankIcon() { return Picture("destroyer_tank", PaintTank); }

void OpponentPrefabs::Register() {
  for (const ProjectileDef& p : kProjectiles) {
    const ProjectileDef* def = &p;
    Prefabs::Register(p.prefab, [def] { return MakeProjectile(*def); });
  }
  for (const StickmanDef& s : kStickmen) {
    const StickmanDef* def = &s;
    Prefabs::Register(s.prefab, [def] { return MakeStickman(*def); });
  }
  Prefabs::Register(kPointerPrefab, [] { return MakePointer(); });
}

}  // namespace gs
