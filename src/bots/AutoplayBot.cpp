#include "bots/AutoplayBot.h"

#include <cmath>
#include <limits>

#include "creature/PlayerController.h"
#include "engine/input/InputInjector.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/MeteorController.h"
#include "opponents/CheckTrigger.h"
#include "play/health.h"

namespace gs {

bool AutoplayBot::enabled = false;

GS_RESET_STATICS(AutoplayBot) { AutoplayBot::enabled = false; }

namespace {

struct Prey {
  const char* tag;
  int LevelObjChecker::*target;  // the level's target for the tag, or none
  const int* count;
};
const Prey kPrey[] = {
    {"Buildings", &LevelObjChecker::_buildingsToDestroy, &GameManager::BuildingsDestroyed},
    {"Cars", &LevelObjChecker::_carsToDestroy, &GameManager::CarsDestroyed},
    {"Bikes", &LevelObjChecker::_BikesToDestroy, &GameManager::BikesDestroyed},
    {"Boat", &LevelObjChecker::_boatsToDestroy, &GameManager::BoatsDestroyed},
    {"SmallObjects", nullptr, nullptr},
    {"Pickups", &LevelObjChecker::_pepoleToEat, &GameManager::PeopleKilled},
    {"Tank", &LevelObjChecker::_tanksToDestroy, &GameManager::TanksDestroyed},
    {"Helicopter", &LevelObjChecker::_heliToDestroy, &GameManager::HeliDestroyed},
};

// Dropped pickups close by are worth a detour; farther ones are left for later.
const char* const kPickupTags[] = {"Coins", "SpeedBooster", "DamageBooster", "RageAbility", "BeamAbility"};
constexpr float kPickupDetour = 18;

// Out of reach from the ground: helicopters in the air.
constexpr float kReachHeight = 6;

// A meteor's marked spot (the blast) or its crater, when the creature stands close enough
// to be hurt by it.
bool MeteorThreat(const GameManager& gm, Vector3 at, Vector3& spot) {
  GameObject* m = gm.lastMeteor();
  auto* mc = m && m->activeInHierarchy() ? m->GetComponent<MeteorController>() : nullptr;
  if (!mc) return false;
  float reach = 0;
  if (mc->WarningArea && mc->WarningArea->activeSelf()) reach = AutoplayBot::kBlastKeepAway;
  else if (mc->GroundDmgEffect && mc->GroundDmgEffect->activeSelf()) reach = AutoplayBot::kCraterKeepAway;
  spot = m->transform().position();
  Vector3 d = at - spot;
  d.y = 0;
  return d.sqrMagnitude() < reach * reach;
}

}  // namespace

Vector2 AutoplayBot::StickFor(Vector3 direction, float cameraYawDegrees) {
  Vector3 flat{direction.x, 0, direction.z};
  if (flat.sqrMagnitude() < 1e-8f) return {};
  // The controller turns a stick (h, v) into the heading atan2(h, v) + camera yaw.
  Vector3 local = Quaternion::Euler(0, -cameraYawDegrees, 0) * flat.normalized();
  return {local.x, local.z};
}

GameObject* AutoplayBot::Nearest(Vector3 from) {
  GameObject* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  const LevelObjChecker* level = LevelObjChecker::Instance;
  for (const Prey& prey : kPrey) {
    // What the level still asks for looks twice as close.
    const bool wanted = level && prey.target && *prey.count < level->*prey.target;
    const float weight = wanted ? 0.25f : 1.0f;
    for (const BotTargets::Target& target : targets_.Of(prey.tag)) {
      GameObject* g = target.object;
      if (!g->activeInHierarchy()) continue;
      Vector3 p = g->transform().position();
      if (p.y > from.y + kReachHeight) continue;
      if (const health* hp = target.hp.get(); hp && (hp->_currenthealth <= 0 || !hp->enabled()))
        continue;  // already going, or a wreck
      float d = (p - from).sqrMagnitude() * weight;
      if (d >= bestD) continue;
      // Looked up only for a nearer candidate: the search over children is the dear part.
      if (auto* t = g->GetComponentInChildren<CheckTrigger>(); t && t->_isPlayerDestructor && !t->_isdead) continue;
      bestD = d;
      best = g;
    }
  }
  for (const char* tag : kPickupTags)
    GameObject::ForEachWithTag(tag, [&](GameObject* g) {
      Vector3 p = g->transform().position();
      const float d = (p - from).sqrMagnitude();
      if (p.y > from.y + kReachHeight || d > kPickupDetour * kPickupDetour) return;
      if (d * 0.1f < bestD) {
        bestD = d * 0.1f;
        best = g;
      }
    });
  return best;
}

void AutoplayBot::Update() {
  if (!enabled) return;
  GameManager* gm = GameManager::Instance;
  GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
  InputInjector input;
  if (!player || !player->activeInHierarchy()) {
    input.ClearAxes();
    return;
  }
  const float now = Time::time();
  const Vector3 at = player->transform().position();
  GameObject* t = target_.get();
  const health* hp = t ? t->GetComponent<health>() : nullptr;
  const bool gone = !t || !t->activeInHierarchy() || (hp && (hp->_currenthealth <= 0 || !hp->enabled()));
  if (gone || now >= nextRetarget_) {
    GameObject* next = Nearest(at);
    if (next != target_.get()) {
      progressCheckAt_ = now + stuckTime;
      bestDistance_ = std::numeric_limits<float>::max();
    }
    target_ = next;
    nextRetarget_ = now + retargetInterval;
  }
  t = target_.get();
  if (!t) {
    input.ClearAxes();
    return;
  }
  auto* pc = player->GetComponent<PlayerController>();
  // Once a bite is over, walk away so the next approach touches the prey afresh; a building
  // throws the creature back by itself.
  const bool eating = pc && pc->eating;
  if (wasEating_ && !eating && t->tag() != "Buildings") backOffUntil_ = now + backOffTime;
  wasEating_ = eating;

  Vector3 toTarget = t->transform().position() - at;
  toTarget.y = 0;
  const float distance = toTarget.magnitude();
  if (distance < bestDistance_ - 0.5f) {
    bestDistance_ = distance;
    progressCheckAt_ = now + stuckTime;
  } else if (now >= progressCheckAt_ && now >= sideStepUntil_) {
    // Blocked by something else: walk round it, to the other side each time.
    sideStepUntil_ = now + sideStepTime;
    sideSign_ = -sideSign_;
    progressCheckAt_ = sideStepUntil_ + stuckTime;
    bestDistance_ = std::numeric_limits<float>::max();
  }

  Vector3 heading = toTarget;
  Vector3 meteor;
  Vector3 tank;
  if (MeteorThreat(*gm, at, meteor)) heading = at - meteor;  // step out of the blast and the crater
  else if (CheckTrigger::DestroyerNear(at, kDestroyerKeepAway, tank)) heading = at - tank;  // two blows end a run
  else if (now < backOffUntil_) heading = -toTarget;
  else if (now < sideStepUntil_) heading = Vector3::Cross(Vector3::up(), toTarget) * sideSign_ + toTarget * 0.2f;
  float yaw = pc && pc->cam ? pc->cam->eulerAngles().y : 0.0f;
  Vector2 stick = StickFor(heading, yaw);
  input.SetAxis("Horizontal", stick.x);
  input.SetAxis("Vertical", stick.y);
}

}  // namespace gs
