#include "showcase/TRweapon.h"

#include "engine/diag/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "showcase/ShowcaseAudio.h"
#include "showcase/enemy.h"

namespace gs {

namespace {
// Rings big enough for every beam and spark alive at once at 60 frames a second.
constexpr int kBeamClones = 8;
constexpr int kSparkClones = 16;
constexpr float kSingleSparkSeconds = 0.5f;
constexpr float kBeamSeconds = 0.05f;
constexpr float kBurstSparkSeconds = 0.2f;

// Hands a hit on to its target. Only an object tagged "enemy" that really is a target
// robot takes damage; anything else the beam strikes just shows sparks.
enemy* TargetOf(const RaycastHit& h) {
  if (!h.collider) return nullptr;
  GameObject* g = h.collider->gameObject();
  return g->CompareTag("enemy") ? g->GetComponent<enemy>() : nullptr;
}

// The one-in-four chance of a rapid-fire beam showing this frame.
bool BeamThisFrame() { return Random::Range(-2000.0f, 2000.0f) > 1000.0f; }
}  // namespace

void TRweapon::Start() {
  if (GameObject* e = effects.get()) e->SetActive(false);
  beams_.Fill(laser, kBeamClones);
  altBeams_.Fill(altlaser, kBeamClones);
  sparks_.Fill(sparks, kSparkClones);
}

void TRweapon::Update() {
  const float dt = Time::deltaTime();
  beams_.Tick(dt);
  altBeams_.Tick(dt);
  sparks_.Tick(dt);
}

void TRweapon::shot() { StartCoroutine(singlelaser()); }

void TRweapon::fire() {
  if (rapidfire) StopCoroutine(burst_);
  burst_ = StartCoroutine(multilaser());
}

Vector3 TRweapon::AimPoint(const GameObject& robot, float range, uint32_t mask) {
  const Vector3 chest = robot.transform().position() + Vector3{0, kChestHeight, 0};
  const Vector3 ahead = robot.transform().forward();
  RaycastHit h;
  if (Physics::Raycast(chest, ahead, h, range, mask, QueryTriggers::Ignore)) return h.point;
  return chest + ahead * range;
}

// From the muzzle to what the robot faces: the gun sits in the hand, off the robot's middle,
// and a beam parallel to its forward would pass beside what the crosshair marks.
bool TRweapon::Cast(RaycastHit& into) {
  Transform* spot = firespot.get();
  GameObject* p = player.get();
  if (!spot || !p) return false;
  Vector3 dir = AimPoint(*p, range, hitMask) - spot->position();
  if (dir.sqrMagnitude() < 1e-6f) dir = p->transform().forward();
  return Physics::Raycast(spot->position(), dir.normalized(), into, range, hitMask, QueryTriggers::Ignore);
}

// A beam from the hit point back to the muzzle, or straight ahead from the muzzle.
void TRweapon::Beam(EffectRing& ring, const RaycastHit* at, float lifetime) {
  Transform* spot = firespot.get();
  GameObject* p = player.get();
  if (!spot || !p) return;
  if (at) {
    const Vector3 back = spot->position() - at->point;
    ring.Spawn(at->point, Quaternion::LookRotation(back), at->distance * kLengthPerMetre, lifetime);
  } else {
    ring.Spawn(spot->position(), p->transform().rotation(), kMissLength, lifetime);
  }
}

Routine TRweapon::singlelaser() {
  co_await WaitForSeconds(0.09f);
  if (GameObject* e = effects.get()) e->SetActive(true);
  ShowcaseAudio::Play(Sound::Shot, 0.7f);
  if (Cast(hit)) {
    sparks_.Spawn(hit.point, Quaternion::identity(), 1.0f, kSingleSparkSeconds);
    Beam(altBeams_, &hit, kBeamSeconds);
    if (enemy* target = TargetOf(hit)) target->hit();
  } else {
    Beam(altBeams_, nullptr, kBeamSeconds);
  }
  co_await WaitForSeconds(0.125f);
  if (GameObject* e = effects.get()) e->SetActive(false);
}

Routine TRweapon::multilaser() {
  rapidfire = true;
  onTarget_ = kRapidHitSeconds;  // the first frame on target hits at once
  if (GameObject* e = effects.get()) e->SetActive(true);
  ShowcaseAudio::Play(Sound::Rocket, 0.5f);
  temp = 0;
  while (temp < kBurstSeconds) {
    if (Cast(gohit)) {
      sparks_.Spawn(gohit.point, Quaternion::identity(), 1.0f, kBurstSparkSeconds);
      if (BeamThisFrame()) Beam(beams_, &gohit, kBeamSeconds);
      if (enemy* target = TargetOf(gohit)) {
        // One point per kRapidHitSeconds on target, however many frames that is.
        onTarget_ += Time::deltaTime();
        for (; onTarget_ >= kRapidHitSeconds; onTarget_ -= kRapidHitSeconds) target->multyhit();
      }
    } else if (BeamThisFrame()) {
      Beam(beams_, nullptr, kBeamSeconds);
    }
    co_await NextFrame();
    temp += Time::deltaTime();
  }
  if (GameObject* e = effects.get()) e->SetActive(false);
  rapidfire = false;
}

}  // namespace gs
