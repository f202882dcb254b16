#include "scenes/play/PlayPrefabs.h"

#include "opponents/Kel_ObjectPooler.h"
#include "platform/object/Prefabs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MinimapCamera.h"
#include "platform/render/ParticleBurst.h"
#include "platform/ui/Image.h"
#include "play/MeteorPlaceholder.h"

namespace gs {

namespace {
struct Effect {
  const char* tag;
  BurstKind kind;
  float scale;
  Color color;
  int size;
};
const Effect kEffects[] = {
    {"BuildingExplosion", BurstKind::Explosion, 3.0f, Color::Hex(0xFF8C42), 8},
    {"CarExplosion", BurstKind::Explosion, 1.6f, Color::Hex(0xFF5E3A), 8},
    {"SmallExplosion", BurstKind::Explosion, 0.8f, Color::Hex(0xFFD166), 8},
    {"StonesEffect", BurstKind::Debris, 1.2f, Color::Hex(0x8D8D8D), 8},
    {"ColorSplash", BurstKind::Splash, 1.0f, Color::Hex(0x7B2CBF), 8},
    {"VFX-Elec", BurstKind::Sparks, 1.0f, Color::Hex(0x4CC9F0), 6},
};
}  // namespace

void PlayPrefabs::Register() {
  for (const Effect& e : kEffects) {
    Effect copy = e;
    Prefabs::Register(std::string("Effect/") + e.tag, [copy] {
      GameObject* g = GameObject::Create(copy.tag);
      auto* b = g->AddComponent<ParticleBurst>();
      b->kind = copy.kind;
      b->scale = copy.scale;
      b->color = copy.color;
      b->deactivateWhenDone = true;
      return g;
    });
  }
  Prefabs::Register("Meteor", [] {
    GameObject* g = GameObject::Create("Meteor");
    GameObject* rock = GameObject::Create("Rock", &g->transform());
    rock->transform().SetLocalPosition({0, 1.5f, 0});
    rock->transform().SetLocalScale({3, 3, 3});
    rock->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Sphere),
                                     Material::Create(Color::Hex(0x5C4033), Color::Hex(0xFF4500)));
    g->AddComponent<MeteorPlaceholder>();
    return g;
  });
}

void PlayPrefabs::AddPools(Kel_ObjectPooler& pool) {
  GameObject* templates = GameObject::Create("PoolTemplates", nullptr, false);
  auto add = [&](const std::string& tag, const std::string& prefab, int size) {
    GameObject* t = Instantiate(PrefabRef{prefab}, {}, Quaternion::identity(), &templates->transform());
    if (t) pool._pools.push_back({tag, t, size});
  };
  for (const Effect& e : kEffects) add(e.tag, std::string("Effect/") + e.tag, e.size);
  add("Meteor", "Meteor", 2);
}

void PlayPrefabs::ShowMinimap(Image& image, MinimapCamera& camera) {
  auto sprite = Sprite::Named("minimap", {256, 256});
  if (camera.texture()) sprite->texture = camera.texture()->id();
  image.sprite = sprite;
}

}  // namespace gs
