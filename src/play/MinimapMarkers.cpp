#include "play/MinimapMarkers.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/World.h"
#include "engine/render/MinimapCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/health.h"

namespace gs {

const std::array<MinimapMarkers::Kind, MinimapMarkers::kKinds>& MinimapMarkers::Kinds() {
  static const std::array<Kind, kKinds> kinds = {{
      // Dropped pickups first, so a busy map never leaves them out.
      {"Coins", "*", "circle", 0xFFF3B0, nullptr, nullptr},
      {"SpeedBooster", "*", "circle", 0xE040FB, nullptr, nullptr},
      {"DamageBooster", "*", "circle", 0x00E5FF, nullptr, nullptr},
      {"RageAbility", "*", "circle", 0xFF5400, nullptr, nullptr},
      {"BeamAbility", "*", "circle", 0x4CC9F0, nullptr, nullptr},
      {"Cars", "C", "circle", 0xE63946, &LevelObjChecker::_carsToDestroy, &LevelObjChecker::CarsDestroyed},
      {"Buildings", "B", "", 0xF4A261, &LevelObjChecker::_buildingsToDestroy, &LevelObjChecker::BuildingsDestroyed},
      {"Bikes", "K", "circle", 0x9B5DE5, &LevelObjChecker::_BikesToDestroy, &LevelObjChecker::BikesDestroyed},
      {"Helicopter", "H", "ring", 0x4CC9F0, &LevelObjChecker::_heliToDestroy, &LevelObjChecker::HeliDestroyed},
      {"Pickups", "P", "ring", 0xFFD23F, &LevelObjChecker::_pepoleToEat, &LevelObjChecker::PeopleKilled},
      {"Tank", "T", "", 0x6A994E, &LevelObjChecker::_tanksToDestroy, &LevelObjChecker::TankDestroyed},
      {"Boat", "S", "circle", 0x2F6FE0, &LevelObjChecker::_boatsToDestroy, &LevelObjChecker::BoatDestroyed},
  }};
  return kinds;
}

MinimapMarkers::MinimapMarkers() {
  // Kinds without a shape name keep a null sprite, which Update still assigns so that a reused
  // marker loses its former picture.
  for (size_t k = 0; k < Kinds().size(); ++k)
    if (*Kinds()[k].shape) shapes_[k] = Sprite::Named(Kinds()[k].shape);
}

// Room for every object each kind's tag holds now, switched off ones too (pooled people come
// and go): a kind first looked at late in the level, or a look when more people are out
// than before, then does not grow a list in the middle of play.
void MinimapMarkers::Start() {
  for (size_t k = 0; k < Kinds().size(); ++k) {
    if (const auto* tagged = World::current().Tagged(Kinds()[k].tag)) candidates_[k].reserve(tagged->size());
    const std::string key = std::string("minimap.") + Kinds()[k].tag;
    letters_[k] = StringTable::Has(key) ? T(key) : Kinds()[k].letter;
  }
}

void MinimapMarkers::Gather(int kind) {
  auto& list = candidates_[static_cast<size_t>(kind)];
  // Clearing keeps the capacity reserved in Start, so a refill within it does not allocate.
  list.clear();
  GameObject::ForEachWithTag(Kinds()[static_cast<size_t>(kind)].tag,
                             [&list](GameObject* g) { list.push_back({g, g->GetComponent<health>()}); });
  gathered_[static_cast<size_t>(kind)] = true;
}

void MinimapMarkers::Update() {
  GameManager* gm = GameManager::Instance;
  GameObject* creature = gm ? gm->CurrentPlayer.get() : nullptr;
  const MinimapCamera* cam = minimap.get();
  RectTransform* mapRect = map.get();
  if (RectTransform* a = arrow.get(); a && creature) {
    // Yaw turns clockwise seen from above; a UI rotation turns counter-clockwise.
    Vector3 f = creature->transform().forward();
    float yaw = std::atan2(f.x, f.z) * 57.29578f;
    a->transform().SetLocalEulerAngles({0, 0, -yaw});
  }
  const LevelObjChecker* level = LevelObjChecker::Instance;
  // Civilians come and go with the pool: look for them again now and then.
  const bool refresh = Time::time() >= nextRefresh_;
  if (refresh) nextRefresh_ = Time::time() + refreshInterval;

  size_t next = 0;
  if (creature && cam && mapRect && level) {
    const Vector3 centre = cam->transform().position();
    const float radius = cam->viewRadius;
    const Vector2 half = mapRect->sizeDelta * 0.5f;
    for (int k = 0; k < kKinds && next < markers.size(); ++k) {
      const Kind& kind = Kinds()[static_cast<size_t>(k)];
      const bool always = !kind.target;
      if (!always && (level->*kind.target <= 0 || level->*kind.done)) continue;
      // People and pickups come and go with their pools: looked for again now and then.
      const bool comesAndGoes = always || kind.tag == std::string_view("Pickups");
      if (!gathered_[static_cast<size_t>(k)] || (refresh && comesAndGoes)) Gather(k);
      for (const Candidate& c : candidates_[static_cast<size_t>(k)]) {
        if (next >= markers.size()) break;
        const GameObject* g = c.object.get();
        if (!g || !g->activeInHierarchy()) continue;
        if (const health* hp = c.hp.get(); hp && hp->_currenthealth <= 0) continue;
        const Vector3 p = g->transform().position();
        const float u = (p.x - centre.x) / radius, v = (p.z - centre.z) / radius;
        if (std::fabs(u) > 0.92f || std::fabs(v) > 0.92f) continue;  // off the map
        const Marker& m = markers[next++];
        if (RectTransform* r = m.rect.get()) {
          r->anchoredPosition = {u * half.x, v * half.y};
          r->gameObject()->SetActive(true);
        }
        if (Text* t = m.letter.get()) t->text = letters_[static_cast<size_t>(k)];
        if (Image* s = m.shape.get()) {
          s->color = Color::Hex(kind.color);
          s->sprite = shapes_[static_cast<size_t>(k)];
        }
      }
    }
  }
  shown_ = static_cast<int>(next);
  for (; next < markers.size(); ++next)
    if (RectTransform* r = markers[next].rect.get()) r->gameObject()->SetActive(false);
}

}  // namespace gs
