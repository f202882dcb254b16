/*
 * Makes screen pointers and wires them to the player and the camera. `CreatePointer` clones the
 * template, fills in target, icon and furniture, and lists the clone with the registry that
 * `_instance` names, so that registry's `Awake` must have run first. While the player is unknown
 * it also starts `WaitCoForRef`, which 2 s later looks up the missing references and switches on
 * the listed markers.
 */
#include "opponents/EnemyPointer.h"

#include "arena/xpAnimal.h"
#include "engine/camera/Camera.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointMarker.h"
#include "core/PlayGates.h"

namespace gs {

EnemyPointer* EnemyPointer::_instance = nullptr;

GS_RESET_STATICS(EnemyPointer) { EnemyPointer::_instance = nullptr; }

void EnemyPointer::Awake() { _instance = this; }

// The registry dies with its scene; a rival of the next scene must not reach it.
void EnemyPointer::OnDestroy() {
  // The test spares a newer registry that has already taken over `_instance`.
  if (_instance == this) _instance = nullptr;
}

void EnemyPointer::AddWayPointToList(GameObject* WayPointObject) {
  if (!WayPointObject) return;
  WayPointUi.push_back(WayPointObject);
  if (RectTransform* c = CanvasContainer.get()) WayPointObject->transform().SetParent(&c->transform(), true);
}

bool EnemyPointer::contains(const GameObject* WayPointObject) const {
  for (const Handle<GameObject>& h : WayPointUi)
    if (h.get() == WayPointObject) return true;
  return false;
}

void EnemyPointer::SetWayPointRef() { StartCoroutine(WaitCoForRef()); }

// The first creature tagged "Player": hit volumes carry the tag too but are no creature.
// Without one (not switched on yet, or a test scene) the play driver's current creature.
Transform* EnemyPointer::FindPlayer() const {
  // The single look-up may return a hit volume, so the full list is searched only when it does not
  // give a creature.
  if (GameObject* g = GameObject::FindWithTag("Player"); g && g->GetComponent<xpAnimal>()) return &g->transform();
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Player"))
    if (g->GetComponent<xpAnimal>()) return &g->transform();
  PlayGates* gm = PlayGates::driver;
  GameObject* current = gm ? gm->CurrentPlayer.get() : nullptr;
  return current ? &current->transform() : nullptr;
}

Routine EnemyPointer::WaitCoForRef() {
  Log::Info("SetWayPointRef");
  co_await WaitForSeconds(2);
  if (!_MainCam)
    if (GameObject* cam = GameObject::FindWithTag("MainCamera")) _MainCam = cam->GetComponent<Camera>();
  // References that are already set are kept; only missing ones are looked up.
  if (!_Player) _Player = FindPlayer();
  for (const Handle<GameObject>& entry : WayPointUi) {
    GameObject* g = entry.get();
    if (!g) continue;  // its owner's scene part is gone
    auto* marker = g->GetComponentInChildren<WaypointMarker>(true);
    if (!marker) continue;
    // Player and camera are handed over before enabling, so the marker's first placement already
    // has them.
    marker->player = _Player;
    marker->camera = _MainCam;
    marker->setEnabled(true);
  }
}

GameObject* EnemyPointer::CreatePointer(const Handle<GameObject>& templ, Transform& target,
                                        const std::shared_ptr<Sprite>& icon) {
  GameObject* t = templ.get();
  if (!t) return nullptr;
  GameObject* clone = Instantiate(t, t->transform().position(), t->transform().rotation());
  if (!clone) return nullptr;
  if (auto* marker = clone->GetComponentInChildren<WaypointMarker>(true)) {
    marker->target = &target;
    if (Image* img = marker->icon.get()) img->sprite = icon;
  }
  EnemyPointer* registry = _instance;
  if (registry)
    if (auto* marker = clone->GetComponentInChildren<WaypointMarker>(true)) marker->avoid = registry->keepClear;
  // Without a registry the clone is still returned, with its target and icon set, but it is
  // neither listed nor wired.
  if (!registry) {
    Log::Error("EnemyPointer: no pointer registry in the scene; the pointer stays off");
    return clone;
  }
  registry->AddWayPointToList(clone);
  // Several pointers made before the player is known each start a pass. Each pass walks the whole
  // list, so a repeat merely hands out the current references again.
  if (!registry->_Player) registry->StartCoroutine(registry->WaitCoForRef());
  return clone;
}

void SwipeBoss::Start() {
  if (Image* img = BossIcon.get()) img->sprite = VantorSprite;
}

}  // namespace gs
