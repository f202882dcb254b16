#pragma once
#include <string>
#include <vector>

#include "arena/xpAnimal.h"
#include "opponents/IPooledObject.h"
#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "play/WreckFixture.h"

namespace gs::test {

// A pooled stand-in that records every hand-out: its ring, where, turned how, and when.
struct SpawnProbe : Component, IPooledObject {
  struct Spawn {
    std::string tag;
    Vector3 at;
    Quaternion rotation;
    float time;
  };
  static std::vector<Spawn>& spawns() {
    static std::vector<Spawn> s;
    return s;
  }
  void OnObjectSpawn() override {
    spawns().push_back({gameObject()->name(), transform().position(), transform().rotation(), Time::time()});
  }
};

// The wrecking fixture with its managers switched on and probe rings for the civilians
// and projectiles; helpers for a running game and for rivals built like the real ones.
class OpponentFixture : public WreckFixture {
 protected:
  void SetUp() override {
    WreckFixture::SetUp();
    SpawnProbe::spawns().clear();
    GameObject* templates = GameObject::Create("ProbeTemplates", nullptr, false);
    for (const char* tag : {"StickmanBlue", "StickmanGreen", "StickmanRed", "StickmanYellow", "StickmanRed2",
                            "TankRockets", "ChopperBullets"}) {
      std::string name = tag;
      Prefabs::Register("SpawnProbe/" + name, [name] {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<SpawnProbe>();
        return g;
      });
      pool->_pools.push_back({name, Instantiate(PrefabRef{"SpawnProbe/" + name}, {}, {}, &templates->transform()), 64});
    }
    Activate();
  }

  // GameStart and the countdown together: what makes rivals active.
  void Run(bool on = true) {
    gm->GameStart = on;
    timer->_timeStart = on;
    if (timer->_totalTime < 1) timer->_totalTime = 1000;
  }

  std::vector<SpawnProbe::Spawn> Spawns(const std::string& tag) const {
    std::vector<SpawnProbe::Spawn> out;
    for (const auto& s : SpawnProbe::spawns())
      if (s.tag == tag) out.push_back(s);
    return out;
  }

  // A rival as the rival builder makes one, without model or label: a dynamic body, a
  // capsule, statistics, an animator with the rival's parameters, an inactive hit volume.
  template <class Controller>
  Controller* MakeRival(int level, Vector3 at = {}, float speed = 3) {
    xpAnimal* xp = MakeFighter("Enemy", level);
    GameObject* g = xp->gameObject();
    g->SetActive(false);
    g->transform().SetPosition(at);
    xp->_speed = speed;
    auto* rb = g->AddComponent<Rigidbody>();
    rb->setMass(1000);
    rb->setFreezeRotation(true);
    rb->setUseGravity(false);
    g->AddComponent<CapsuleCollider>();
    auto* anim = g->AddComponent<Animator>();
    anim->LoadController("rival");
    GameObject* hit = GameObject::Create("HitBox", &g->transform(), false);
    auto* c = g->AddComponent<Controller>();
    c->_anim = anim;
    c->_hitBox = hit;
    g->SetActive(true);
    return c;
  }

  // Any object with a tag and a collider, for contacts sent by hand.
  Collider* Touching(const std::string& tag, int level = 0) {
    GameObject* g;
    if (level > 0) {
      g = MakeFighter(tag.c_str(), level)->gameObject();
    } else {
      g = GameObject::Create(tag);
      g->setTag(tag);
    }
    return g->AddComponent<BoxCollider>();
  }
};

}  // namespace gs::test
