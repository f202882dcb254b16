/*
 * Turns the effect and projectile tables into prefab factories, then builds the object pool's
 * templates from such prefabs by name. Registration has to come before the pools are added,
 * because a pool entry whose name yields no object is logged and dropped. The factories run when a
 * prefab is asked for, so they keep pointers into tables that live as long as the program.
 */
#include "scenes/play/PlayPrefabs.h"

#include <string>
#include <vector>

#include "opponents/Kel_ObjectPooler.h"
#include "opponents/ProjectilePlaceholder.h"
#include "opponents/bullet.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/object/Prefabs.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MinimapCamera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "play/PooledEffect.h"
#include "content/PoolTable.h"
#include "scenes/play/AbilityGear.h"
#include "scenes/play/CityLifePrefabs.h"
#include "scenes/play/OpponentPrefabs.h"

namespace gs {

namespace {

// One burst of an effect, placed above the effect's origin (the ground under the wreck).
struct Burst {
  // Offsets and sizes belong to one burst; a single effect may stack several, such as fire, debris
  // and smoke for a building.
  BurstKind kind;
  float scale;
  Color color;
  float height;
};

struct EffectDef {
  const char* prefab;
  std::vector<Burst> bursts;
  Sound sound;
  float volume = 1;
};

// Read at a glance from a high camera: a building goes up in a fireball with stones and a
// cloud of dust, a vehicle in flame, smoke and sparks; each with its sound.
const std::vector<EffectDef>& Effects() {
  // Being a function-local static, the list is built on first use and never moves afterwards.
  // Register's factories hold pointers to its elements, so it must not be changed or returned by
  // value.
  static const std::vector<EffectDef> defs = {
      {"Effect/BuildingExplosion",
       {{BurstKind::Explosion, 3.0f, Color::Hex(0xFF8C42), 2.0f},
        {BurstKind::Debris, 1.6f, Color::Hex(0xE0D6C8), 1.0f},
        {BurstKind::Smoke, 3.2f, Color::Hex(0xD8C8A8), 2.5f}},
       Sound::Collapse},
      {"Effect/CarExplosion",
       {{BurstKind::Explosion, 1.2f, Color::Hex(0xFF5E3A), 0.6f},
        {BurstKind::Smoke, 1.1f, Color::Hex(0x6A6A6A), 1.2f},
        {BurstKind::Sparks, 0.8f, Color::Hex(0xFFC46B), 0.6f}},
       Sound::Explosion},
      {"Effect/SmallExplosion",
       {{BurstKind::Explosion, 0.8f, Color::Hex(0xFFD166), 0.4f},
        {BurstKind::Debris, 0.5f, Color::white(), 0.3f},
        {BurstKind::Sparks, 0.6f, Color::Hex(0xFFC46B), 0.4f}},
       // Every shot that bursts anywhere makes one: they sit under the city's big sounds.
       Sound::Impact, 0.5f},
      {"Effect/StonesEffect", {{BurstKind::Debris, 1.2f, Color::white(), 1.0f}}, Sound::Crunch},
      {"Effect/ColorSplash",
       {{BurstKind::Splash, 1.0f, Color::Hex(0xE0399B), 0.5f}, {BurstKind::Splash, 0.8f, Color::Hex(0xFFD23F), 0.6f}},
       Sound::Splash},
      {"Effect/VFX-Elec",
       {{BurstKind::Sparks, 1.0f, Color::Hex(0x4CC9F0), 0.5f}, {BurstKind::Sparks, 0.6f, Color::white(), 0.7f}},
       Sound::Zap},
  };
  return defs;
}

GameObject* MakeEffect(const EffectDef& def) {
  std::string name = def.prefab;
  // The object is named by what follows the slash: "Effect/CarExplosion" becomes "CarExplosion".
  // Without a slash, find gives npos, adding 1 wraps to 0 and the whole name is kept. The shake
  // test below compares against this shortened name.
  GameObject* g = GameObject::Create(name.substr(name.find('/') + 1));
  for (const Burst& b : def.bursts) {
    GameObject* part = GameObject::Create("Burst", &g->transform());
    part->transform().SetLocalPosition({0, b.height, 0});
    auto* burst = part->AddComponent<ParticleBurst>();
    burst->kind = b.kind;
    burst->scale = b.scale;
    burst->color = b.color;
    // Enabling the object must not start the burst by itself, as pooled objects are switched on
    // and off repeatedly.
    burst->playOnEnable = false;
  }
  g->AddComponent<AudioSource>()->setVolume(def.volume);
  auto* effect = g->AddComponent<PooledEffect>();
  effect->sound = AudioLibrary::Get(def.sound);
  // A building coming down shakes the screen.
  if (g->name() == "BuildingExplosion") effect->shake = 0.35f;
  return g;
}

MeshRenderer* Part(Transform* parent, PrimitiveType shape, Color c, Vector3 pos, Vector3 scale, Vector3 euler = {},
                   Color emission = Color::black()) {
  return AddModelPart(*parent, shape, Material::Create(c, emission), pos, scale, euler);
}

struct ProjectileDef {
  const char* prefab;
  const char* tag;  // the helicopter's bullets must never end a helicopter
  PrimitiveType shape;
  Vector3 size;
  Color color, glow;
  float speed;
};

const ProjectileDef kProjectiles[] = {
    {"Projectile/Bullet", "Untagged", PrimitiveType::Capsule, {0.12f, 0.3f, 0.12f}, Color::Hex(0xFFE066),
     Color::Hex(0xFFB703), 45},
    {"Projectile/Boulder", "Untagged", PrimitiveType::Sphere, {1.3f, 1.1f, 1.2f}, Color::Hex(0x7F6A56), Color::black(), 20},
    {"Projectile/Crate", "Untagged", PrimitiveType::Box, {1.0f, 1.0f, 1.0f}, Color::Hex(0xB08968), Color::black(), 20},
};

GameObject* MakeProjectile(const ProjectileDef& d) {
  // The 11 characters dropped are "Projectile/", so "Projectile/Boulder" becomes "Boulder". A new
  // row needs the same prefix: another one would be cut in the wrong place, and a name shorter
  // than 11 characters makes substr throw.
  GameObject* g = GameObject::Create(std::string(d.prefab).substr(11));
  g->setTag(d.tag);
  // Long shapes lie along the flight (+z).
  const bool lying = d.shape == PrimitiveType::Capsule || d.shape == PrimitiveType::Cylinder;
  // A capsule's long axis is y, so the bullet's 0.3 length is turned 90 degrees about x to point
  // along z. The boulder and crate stay unrotated.
  Part(&g->transform(), d.shape, d.color, {}, d.size, lying ? Vector3{90, 0, 0} : Vector3{}, d.glow);
  g->AddComponent<ProjectilePlaceholder>()->speed = d.speed;
  return g;
}

}  // namespace

void PlayPrefabs::Register() {
  AbilityGear::RegisterPrefabs();
  CityLifePrefabs::Register();
  for (const EffectDef& e : Effects()) {
    // The factory captures a pointer by value, not the loop's reference; it stays valid because
    // both tables are static.
    const EffectDef* def = &e;
    Prefabs::Register(e.prefab, [def] { return MakeEffect(*def); });
  }
  for (const ProjectileDef& p : kProjectiles) {
    const ProjectileDef* def = &p;
    Prefabs::Register(p.prefab, [def] { return MakeProjectile(*def); });
  }
  OpponentPrefabs::Register();
}

void PlayPrefabs::AddPools(Kel_ObjectPooler& pool, const PoolTable& table) {
  // The holder is created inactive, so the templates under it are not active in the scene while
  // the pool clones them.
  GameObject* templates = GameObject::Create("PoolTemplates", nullptr, false);
  for (const PoolDef& p : table.pools) {
    // The size is tested before anything is instantiated, so a bad entry costs no template; sizes
    // 0 and -3 are both skipped, 1 is accepted.
    if (p.size < 1) {
      Log::Error("Pool '" + p.tag + "' has size " + std::to_string(p.size) + "; left out");
      continue;
    }
    GameObject* t = Instantiate(PrefabRef{p.prefab}, {}, Quaternion::identity(), &templates->transform());
    if (!t) {
      Log::Error("Pool '" + p.tag + "': no template '" + p.prefab + "'; left out");
      continue;
    }
    if (!bullet::UsableTemplate(*t)) {
      Log::Error("Pool '" + p.tag + "': template '" + p.prefab + "' is a projectile without a body; left out");
      continue;
    }
    // Accepted entries are appended, so they keep the table's order and follow whatever the pool
    // already held.
    pool._pools.push_back({p.tag, t, p.size});
  }
}

void PlayPrefabs::ShowMinimap(Image& image, MinimapCamera& camera) {
  auto sprite = Sprite::Named("minimap", {256, 256});
  // If the camera has no texture yet, the image still gets the sprite, with its texture as Named
  // returned it. The id is read once here, so a texture created later needs another call.
  if (camera.texture()) sprite->texture = camera.texture()->id();
  image.sprite = sprite;
}

}  // namespace gs
