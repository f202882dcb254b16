/*
 * Runs a combat target from its first hit to lying still. Hits arrive through hit() and
 * multyhit(), which lower life and push the body but never kill. Update() does that on its next
 * run once it finds life at zero or below, so the fall starts in one place. It also refreshes
 * lookaway, which the hits and the death read to choose between forward and backward motion. After
 * death Update() only waits for the body to stop.
 */
#include "showcase/enemy.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "showcase/ShowcaseAudio.h"

namespace gs {

// Counts a target whose Start() has not run yet, since alive is still false but life is 25, and
// one whose life is gone but whose fall has not begun.
int enemy::AliveCount() {
  int n = 0;
  GameObject::ForEachWithTag("enemy", [&n](GameObject* g) {
    if (enemy* e = g->GetComponent<enemy>(); e && (e->alive || e->life > 0)) ++n;
  });
  return n;
}

void enemy::Start() {
  anim = GetComponent<Animator>();
  rigid = GetComponent<Rigidbody>();
  player = GameObject::FindWithTag("Player");
  alive = true;
  if (weapon == 2)
    if (Animator* a = anim.get()) a->SetLayerWeight(1, 1);
}

// With no object tagged "Player" in the scene the target stands idle and keeps looking
// for one, rather than turning towards nothing.
GameObject* enemy::Player() {
  if (!player) player = GameObject::FindWithTag("Player");
  return player.get();
}

void enemy::FacePlayer(GameObject& p) {
  Vector3 to = p.transform().position() - transform().position();
  // Flattened so the target turns about the vertical only. The length check skips a player
  // straight above or below, where no direction is left to look along.
  to.y = 0;
  if (to.sqrMagnitude() > 1e-6f) transform().SetRotation(Quaternion::LookRotation(to));
}

void enemy::Die(GameObject& p) {
  alive = false;
  ShowcaseAudio::Play(Sound::Crunch);
  Animator* a = anim.get();
  Rigidbody* body = rigid.get();
  if (a) a->SetLayerWeight(1, 0);
  if (lookaway) {
    // Taking the player's rotation makes forward point the way the player looks, so the push
    // throws the target onward. The other branch turns to the player first and pushes backwards.
    transform().SetRotation(p.transform().rotation());
    if (body) body->AddForce(transform().forward() * kFallPush, ForceMode::VelocityChange);
    if (a) a->Play("dieforward");
  } else {
    FacePlayer(p);
    if (body) body->AddForce(transform().forward() * -kFallPush, ForceMode::VelocityChange);
    if (a) a->Play("diebackwards");
  }
  counter = 0;
}

void enemy::Update() {
  if (!alive) {
    // Rest only at exactly no speed: until then the fall is still going.
    Rigidbody* body = rigid.get();
    if (!resting_ && body && body->velocity().magnitude() == 0) {
      // resting_ lets this run once. A target without a Rigidbody never gets here and never
      // reports resting.
      if (Collider* c = GetComponent<Collider>()) c->setEnabled(false);
      body->Sleep();
      resting_ = true;
    }
    return;
  }
  GameObject* p = Player();
  if (!p) return;
  if (life <= 0) {
    Die(*p);
    return;
  }
  // True when the target has its back to the player. With the player at the origin and the target
  // at z = 5 looking along +z, both vectors agree, the angle is 0 and lookaway is true.
  lookaway = Vector3::Angle(transform().forward(), transform().position() - p->transform().position()) < 90.0f;
  if (hited) {
    counter += Time::deltaTime();
    Vector3 to = p->transform().position() - transform().position();
    to.y = 0;
    if (to.sqrMagnitude() > 1e-6f)
      transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(to), kTurnFactor));
    // multyhit() sets counter back to 0, so the stagger lasts until 0.1 s have passed without a
    // new hit.
    if (counter > kStaggerSeconds) {
      hited = false;
      if (Animator* a = anim.get()) a->SetBool("hit", false);
      counter = 0;
    }
  }
}

void enemy::hit() {
  if (!alive) return;
  // The hit pose belongs to the layer of what it holds; an unarmed target (weapon 0)
  // uses the base layer.
  const int layer = std::max(0, weapon - 1);
  Animator* a = anim.get();
  Rigidbody* body = rigid.get();
  const Vector3 fwd = transform().forward();
  if (lookaway) {
    if (a) a->Play("hitforward", layer);
    if (body) body->setVelocity(fwd * 2.0f);
  } else {
    if (a) a->Play("hitbackwards", layer);
    if (body) body->setVelocity(fwd * -2.0f);
  }
  if (GameObject* p = Player()) FacePlayer(*p);
  ShowcaseAudio::Play(Sound::Impact, 0.6f);
  // From a life of 25, three hits leave 15, 5 and -5; the fall begins in the Update() after the
  // third.
  life -= 10;
}

// Costs 1 life against the 10 of hit(), and leaves the turn towards the player to Update(), which
// eases into it while hited is set.
void enemy::multyhit() {
  if (!alive) return;
  if (Animator* a = anim.get()) a->SetBool("hit", true);
  hited = true;
  counter = 0;
  if (Rigidbody* body = rigid.get()) body->setVelocity(lookaway ? transform().forward() : -transform().forward());
  life -= 1;
}

}  // namespace gs
