/*
 * Extends the play managers with physics, IO and an effect pool whose templates only record where
 * they were handed out. Tests build destructibles and fighters with the factories here, damage
 * them, and read the result from the recorded spawns, the `fired` list and the managers. The spawn
 * list is static and shared by all tests in the process, so `SetUp` empties it before the pool is
 * filled.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "opponents/IPooledObject.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/animation/Animator.h"
#include "engine/io/IoSystems.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "play/PlayFixture.h"
#include "play/health.h"

namespace gs::test {

// A pooled stand-in effect: records every hand-out (its pool tag and where it went).
struct FxProbe : Component, IPooledObject {
  struct Spawn {
    std::string tag;
    Vector3 at;
  };
  static std::vector<Spawn>& spawns() {
    static std::vector<Spawn> s;
    return s;
  }
  // Name and position are copied at hand-out, so a record stays valid when the ring later reuses
  // or moves the object. The name equals the pool tag because each template is created under its
  // tag.
  void OnObjectSpawn() override { spawns().push_back({gameObject()->name(), transform().position()}); }
};

// The play managers, physics, IO, and a pool with a ring for every tag the wrecking asks
// for. What the rings hand out is read back through `Spawned`.
class WreckFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    InstallIoSystems(app);
    physics = &InstallPhysics(app);
    FxProbe::spawns().clear();
    // Templates hang under a switched-off parent, so they stay inactive themselves.
    GameObject* templates = GameObject::Create("Templates", nullptr, false);
    GameObject* host = GameObject::Create("Pool");
    pool = host->AddComponent<Kel_ObjectPooler>();
    for (const char* tag : {"BuildingExplosion", "CarExplosion", "SmallExplosion", "StonesEffect", "ColorSplash",
                            "VFX-Elec"}) {
      // A string copy is captured by value below, since the registered factory outlives this loop
      // iteration.
      std::string name = tag;
      Prefabs::Register("Probe/" + name, [name] {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<FxProbe>();
        return g;
      });
      pool->_pools.push_back({name, Instantiate(PrefabRef{"Probe/" + name}, {}, {}, &templates->transform()), 4});
    }
    // The event is static while the callback holds `this`, so `TearDown` has to unsubscribe;
    // otherwise a later test's pop-up would write into a destroyed fixture.
    popUps = health::popUpFired.Subscribe([this](Animator* a) { fired.push_back(a); });
  }
  void TearDown() override { health::popUpFired.Unsubscribe(popUps); }

  // Hand-outs of `tag` so far.
  int Spawned(const std::string& tag) const {
    int n = 0;
    for (const auto& s : FxProbe::spawns()) n += s.tag == tag ? 1 : 0;
    return n;
  }
  // Searches from the newest record backwards. The pointer leads into the vector, so it is good
  // only until the next hand-out; null means the tag was never handed out.
  const FxProbe::Spawn* LastSpawn(const std::string& tag) const {
    for (auto it = FxProbe::spawns().rbegin(); it != FxProbe::spawns().rend(); ++it)
      if (it->tag == tag) return &*it;
    return nullptr;
  }

  // Level mode with the given checker wired and every objective text animated.
  LevelObjChecker* LevelMode(void (*targets)(LevelObjChecker&) = nullptr) {
    Prefs::SetInt("ModeToPlay", 0);
    GameObject* level = GameObject::Create("Level");
    checker = level->AddComponent<LevelObjChecker>();
    if (targets) targets(*checker);
    // Each field gets an animator of its own, so the pointer recorded in `fired` tells which count
    // popped up.
    for (Handle<Animator> GameUiManager::*a :
         {&GameUiManager::CarsTextAnimator, &GameUiManager::BuildingsTextAnimator, &GameUiManager::BikesTextAnimator,
          &GameUiManager::HelisTextAnimator, &GameUiManager::PeopleTextAnimator, &GameUiManager::LevelTextAnimator,
          &GameUiManager::TanksTextAnim, &GameUiManager::BoatTxtAnim})
      ui->*a = GameObject::Create("CountText")->AddComponent<Animator>();
    return checker;
  }
  void FreeMode() { Prefs::SetInt("ModeToPlay", 1); }

  // A destructible as the city builds one: tag, box, hit points; buildings on a kinematic
  // body. Started (its points filled) by the next frame.
  health* MakeThing(const std::string& tag, int points, Vector3 at = {}) {
    GameObject* g = GameObject::Create(tag, nullptr, false);
    g->setTag(tag);
    g->transform().SetPosition(at);
    if (tag == "Buildings") {
      auto* rb = g->AddComponent<Rigidbody>();
      rb->setMass(50);
      rb->setIsKinematic(true);
    }
    g->AddComponent<BoxCollider>(Vector3{2, 4, 2})->setCenter({0, 2, 0});
    auto* hp = g->AddComponent<health>();
    hp->_totalhealth = points;
    g->SetActive(true);
    return hp;
  }
  // The label, crown, box and name text are all wired before activation. `IsPlayer` follows from
  // the tag, so "Player" is the one tag that yields a player.
  xpAnimal* MakeFighter(const char* tag, int level = 1, int damage = 1) {
    GameObject* g = GameObject::Create(tag, nullptr, false);
    g->setTag(tag);
    auto* xp = g->AddComponent<xpAnimal>();
    xp->level = level;
    xp->_damage = damage;
    xp->_canvas = GameObject::Create("label", &g->transform());
    xp->_crown = GameObject::Create("crown", &g->transform());
    xp->_levelUpBox = GameObject::Create("box", &g->transform(), false);
    xp->_nameText = MakeText("name");
    xp->IsPlayer = std::string(tag) == "Player";
    g->SetActive(true);
    return xp;
  }
  NullAudioBackend* audio() { return AudioSystem::current()->backendAs<NullAudioBackend>(); }

  PhysicsSystem* physics = nullptr;
  Kel_ObjectPooler* pool = nullptr;
  LevelObjChecker* checker = nullptr;
  // Pop-ups in the order they fired; a test that expects none checks that this is empty.
  std::vector<Animator*> fired;
  EventToken popUps;
};

}  // namespace gs::test
