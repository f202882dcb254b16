/*
 * Adds the play behaviour that a freshly built city and its creatures lack. Wire goes over the
 * buildings, the camera and the creatures in turn, then gives the game manager a sound source for
 * power use if it has none. It reads the manager's creature lists and joystick as they stand at
 * the call, so these must be filled first. AddReport separately registers a provider that adds
 * pickup, meteor and camera figures to the report.
 */
#include "scenes/play/CityLife.h"

#include <memory>

#include "creature/InputManager.h"
#include "creature/InputManagerCopy.h"
#include "creature/OccludeWhenPointed.h"
#include "creature/OccluderCamera.h"
#include "creature/PlayerController.h"
#include "creature/RotateManager.h"
#include "creature/followRef.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/RigPullIn.h"
#include "engine/hub/Report.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/UiLayout.h"
#include "play/GameManager.h"
#include "play/MeteorController.h"
#include "play/PickupPool.h"
#include "play/SpawnPickUps.h"
#include "content/PickupTable.h"

namespace gs {

namespace {

// Returned as a shared pointer to const, because the pickup buildings all hold this one table and
// none may change it.
std::shared_ptr<const SpawnItems> TableFrom(const PickupTable& t) {
  auto items = std::make_shared<SpawnItems>();
  for (const PickupRowDef& r : t.rows) items->_pickupItems.push_back({r.type, r.priority, PrefabRef{r.prefab}});
  return items;
}

// Makes the buildings able to turn see-through and gives some of them pickups. Without a pickup
// table, or with buildingsEvery at 0, the first part still happens and no building gets a spawner.
void WireBuildings(GameObject* cityRoot, const PickupTable* pickups) {
  Transform* things = cityRoot ? cityRoot->transform().Find("Destructibles") : nullptr;
  if (!things) return;
  std::shared_ptr<const SpawnItems> table = pickups ? TableFrom(*pickups) : nullptr;
  const int every = pickups ? pickups->buildingsEvery : 0;
  // Done before any spawner is added, and skipped when the settings rule pickups out.
  if (table && every > 0) PickupPool::Prepare(*table);
  int n = 0;
  for (Transform* child : things->children()) {
    GameObject* g = child->gameObject();
    if (g->tag() != "Buildings") continue;
    g->AddComponent<OccludeWhenPointed>();
    // The count moves on only for buildings, as other objects were skipped above: with every = 3,
    // buildings 0, 3, 6 and so on get a spawner. Testing every > 0 first also keeps the remainder
    // from dividing by zero.
    if (table && every > 0 && n++ % every == 0) g->AddComponent<SpawnPickUps>()->spawnItems = table;
  }
}

// The rig tracks the creature but takes its heading from a follow point that only the
// look input turns, so steering toward the camera's view stays steady.
void WireCamera(GameManager& gm, GameObject* mainCamera, FreeLookCamera* freeLook) {
  GameObject* follow = GameObject::Create("FollowRef");
  follow->AddComponent<followRef>();
  follow->AddComponent<RotateManager>();
  follow->AddComponent<InputManager>();
  // The follow point is created even without a free-look rig; only the link to it is left out.
  if (freeLook) {
    freeLook->headingTarget = &follow->transform();
    freeLook->xAxisInput.clear();  // the follow point's turn replaces direct orbit input
  }
  if (mainCamera) {
    auto* occluder = mainCamera->AddComponent<OccluderCamera>();
    // Faint, so that a creature seen through a building still looks solid, not washed out.
    auto glass = Material::Create(Color(0.85f, 0.93f, 1.0f, 0.14f), Color::black(), "SeeThroughBuilding");
    glass->seeThrough = true;
    occluder->TransparentMaterial = glass;
  }
  // A small look stick to the right of the move stick, shown and hidden with it.
  if (GameObject* stick = gm.Joystick.get())
    ui::AddJoystick(stick, "LookStick", ui::Place::Centre({850, -40}, {220, 220}), AxisId::MouseX, AxisId::MouseY);
}

// Builds a flat glowing ring at the creature's feet with sparks of the same colour. The effect
// starts switched off and, as a child of the creature, moves with it.
GameObject* BoostFx(GameObject* creature, const char* name, Color c) {
  GameObject* fx = GameObject::Create(name, &creature->transform(), false);
  GameObject* ring = GameObject::Create("Ring", &fx->transform());
  ring->transform().SetLocalPosition({0, 0.1f, 0});
  ring->transform().SetLocalScale({3.2f, 0.05f, 3.2f});
  ring->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cylinder), Material::Create(Color(c.r, c.g, c.b, 0.45f), c * 0.8f));
  auto* sparks = GameObject::Create("Sparks", &fx->transform())->AddComponent<ParticleBurst>();
  sparks->kind = BurstKind::Sparks;
  sparks->color = c;
  sparks->scale = 1.2f;
  return fx;
}

void WireCreatures(GameManager& gm) {
  for (auto* list : {&gm._vantorPlayer, &gm._zorboPlunkPlayers})
    for (const Handle<GameObject>& h : *list) {
      // A handle can be empty, so such entries are passed over.
      GameObject* creature = h.get();
      if (!creature) continue;
      creature->AddComponent<InputManagerCopy>();
      // The controller must already be on the creature, since the effects are handed over only
      // here. A creature without one still gets its input component.
      if (auto* pc = creature->GetComponent<PlayerController>()) {
        pc->SpeedBoostFx = BoostFx(creature, "SpeedBoostFx", Color::Hex(0xE040FB));
        pc->DmgBoostFx = BoostFx(creature, "DmgBoostFx", Color::Hex(0x00E5FF));
      }
    }
}

}  // namespace

void CityLife::Wire(const CityLifeParts& p) {
  // Without a game manager nothing is wired, not even the buildings.
  if (!p.gm) return;
  WireBuildings(p.cityRoot, p.pickups);
  WireCamera(*p.gm, p.mainCamera, p.freeLook);
  WireCreatures(*p.gm);
  // A source that is already set is kept, so the chime is only the default.
  if (!p.gm->PowerUse) {
    auto* power = p.gm->gameObject()->AddComponent<AudioSource>();
    power->clip = AudioLibrary::Get(Sound::Chime);
    p.gm->PowerUse = power;
  }
}

}  // namespace gs

namespace gs {

void CityLife::AddReport() {
  // The provider captures nothing and looks up the manager and camera each time it runs, so it can
  // be registered before the play scene exists.
  Report::AddProvider([](nlohmann::json& j) {
    nlohmann::json picked = nlohmann::json::object();
    // Only the tags listed here are reported; a new kind of pickup has to be added to the list to
    // show up.
    for (const char* tag : {"Coins", "SpeedBooster", "DamageBooster", "RageAbility", "BeamAbility"})
      picked[tag] = PlayerController::PickupsCollected(tag);
    j["pickupsCollected"] = picked;
    j["meteorsFallen"] = MeteorController::impacts();
    // The play camera: its lens and how far it is risen over or pulled in before a building.
    GameManager* gm = GameManager::Instance;
    // Each step allows for null: if the manager, the rig, its pull-in part or the main camera is
    // absent, the camera entry is left out and the counts above are still reported.
    GameObject* rig = gm ? gm->freeLookvcam.get() : nullptr;
    auto* pull = rig ? rig->GetComponent<RigPullIn>() : nullptr;
    Camera* cam = Camera::main();
    if (pull && cam)
      j["camera"] = {{"fieldOfView", cam->fieldOfView}, {"rise", pull->rise()}, {"pulledInTo", pull->heldDistance()}};
  });
}

}  // namespace gs
