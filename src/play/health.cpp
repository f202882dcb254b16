/*
 * Takes hit points off an object and, at zero, picks its end by tag. TakeDamage is the creature's
 * path: it counts the kill, pays the attacker and redraws the bar. TakeDamageWithMeteor has its
 * own tag list, which adds the player and enemy creatures, and pays nobody. A helicopter ends in
 * two stages on both paths: Fall lets it drop, then its first collision runs HeliDeathCo, which
 * removes and counts it.
 */
#include "play/health.h"

#include <algorithm>

#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "opponents/CheckTrigger.h"
#include "opponents/HeliController.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "play/SpawnPickUps.h"

namespace gs {

Event<Animator*> health::popUpFired;
Event<health*> health::hurt;

GS_RESET_STATICS(health) {
  health::popUpFired.Clear();
  health::hurt.Clear();
}

namespace {

using Target = int LevelObjChecker::*;
using TextAnimator = Handle<Animator> GameUiManager::*;

// A counted destruction in level mode: the counter, the category's pop-up when the level
// asks for that category, then the objective check.
void Count(int& counter, Target target, TextAnimator animator) {
  if (!health::LevelMode()) return;
  counter += 1;
  LevelObjChecker* checker = LevelObjChecker::Instance;
  GameUiManager* ui = GameUiManager::Instance;
  // The member pointers let one function serve each category: `target` reads the level's quota and
  // `animator` finds the matching text. With a quota of 0 the counter has still gone up; only the
  // pop-up is skipped.
  if (checker && ui && checker->*target >= 1)
    if (Animator* a = (ui->*animator).get()) {
      a->SetTrigger("PopUp");
      health::popUpFired.Raise(a);
    }
  if (checker) checker->UpdateObjectives();
}

bool Is(const GameObject* g, const char* tag) { return g->CompareTag(tag); }

}  // namespace

bool health::LevelMode() { return Prefs::GetInt(Keys::ModeToPlay) == 0; }

void health::Start() {
  // Overwrites whatever `_currenthealth` held before, so starting health is set through
  // `_totalhealth`.
  _currenthealth = _totalhealth;
  if (_fillbar) UpdateUI();
}

void health::UpdateUI() {
  const float total = static_cast<float>(std::max(_totalhealth, 1));
  // 30 of 120 fills 0.25, and an overkill of -5 fills 0. The inner max keeps the clamp's upper
  // bound from falling below its lower one, and `total` is at least 1, so nothing divides by zero.
  const float share = static_cast<float>(std::clamp(_currenthealth, 0, std::max(_totalhealth, 0))) / total;
  if (Image* bar = _fillbar.get()) bar->setFillAmount(share);
  if (GameObject* holder = barHolder.get()) {
    const bool hurt = _currenthealth < _totalhealth;
    // Switches the holder only when its state has to change, not on every hit.
    if (holder->activeSelf() != hurt) holder->SetActive(hurt);
  }
}

void health::TakeDamage(int d, xpAnimal* xpAnimal) {
  _currenthealth -= d;
  if (_currenthealth <= 0) {
    GameObject* self = gameObject();
    const Vector3 at = transform().position();
    if (Is(self, "Buildings")) {
      Kel_ObjectPooler::SpawnEffect("BuildingExplosion", at);
      // The draw may still yield nothing, and a building without this component drops nothing.
      if (auto* drop = GetComponent<SpawnPickUps>()) drop->SpawnPickableItem();
      Count(GameManager::BuildingsDestroyed, &LevelObjChecker::_buildingsToDestroy,
            &GameUiManager::BuildingsTextAnimator);
      Collapse();
    } else if (Is(self, "Cars")) {
      Kel_ObjectPooler::SpawnEffect("CarExplosion", at);
      Count(GameManager::CarsDestroyed, &LevelObjChecker::_carsToDestroy, &GameUiManager::CarsTextAnimator);
      GameObject* root = _CarMainParent.get();
      Destroy(root ? root : self);
    } else if (Is(self, "Boat")) {
      Kel_ObjectPooler::SpawnEffect("CarExplosion", at);
      Count(GameManager::BoatsDestroyed, &LevelObjChecker::_boatsToDestroy, &GameUiManager::BoatTxtAnim);
      Destroy(self);
    } else if (Is(self, "SmallObjects")) {
      Kel_ObjectPooler::SpawnEffect("SmallExplosion", at);
      Destroy(self);
    } else if (Is(self, "Bikes")) {
      Kel_ObjectPooler::SpawnEffect("CarExplosion", at);
      Count(GameManager::BikesDestroyed, &LevelObjChecker::_BikesToDestroy, &GameUiManager::BikesTextAnimator);
      Destroy(self);
    } else if (Is(self, "Pickups")) {
      // Set before the payout below: a total health of 5 pays 7. The object is switched off rather
      // than destroyed.
      bonusXP = 2;
      Count(GameManager::PeopleKilled, &LevelObjChecker::_pepoleToEat, &GameUiManager::PeopleTextAnimator);
      self->SetActive(false);
    } else if (Is(self, "Helicopter")) {
      // Not counted here: the count waits for the crash in HeliDeathCo.
      Fall();
    } else if (Is(self, "Tank")) {
      Count(GameManager::TanksDestroyed, &LevelObjChecker::_tanksToDestroy, &GameUiManager::TanksTextAnim);
      KillTank();
    }
    // Only the hit that empties the health pays, and it pays the full total however many attackers
    // shared the work. A null attacker is allowed.
    if (xpAnimal) xpAnimal->points += _totalhealth + bonusXP;
  } else {
    hurt.Raise(this);
  }
  // Reached after the Destroy calls above too, so this relies on the object outliving the call
  // that destroys it.
  if (_fillbar) UpdateUI();
}

void health::Collapse() {
  // With its box off the building no longer blocks anything and can sink through the ground. The
  // body must then stop being kinematic, since a kinematic body ignores forces.
  if (auto* box = GetComponent<BoxCollider>()) box->setEnabled(false);
  if (auto* rb = GetComponent<Rigidbody>()) {
    rb->setIsKinematic(false);
    rb->AddForce(Vector3::up() * 3000.0f, ForceMode::Force);
  }
  // A half turn about an axis a few degrees off vertical: the building twists as it sinks.
  const float r = static_cast<float>(Random::Range(0, 5));
  // These are raw quaternion parts, not degrees. The last one, w, is 0, which makes the half turn,
  // and a draw of 4 against -90 tilts the axis by about 2.5 degrees. The raw length is about 90,
  // hence the normalizing.
  transform().SetRotation(Quaternion(r, -90, 0, 0).normalized());
  Destroy(gameObject(), 3);
}

void health::Fall() {
  // Flight control goes off first so that it does not steer against the fall. The object stays in
  // the scene until OnCollisionEnter sees it touch something.
  if (auto* flight = GetComponent<HeliController>()) flight->setEnabled(false);
  if (auto* rb = GetComponent<Rigidbody>()) {
    rb->AddForce(transform().forward() * 1500.0f, ForceMode::Force);
    rb->setMass(200);
    rb->setUseGravity(true);
  }
}

void health::KillTank() {
  // The tank's end is left to its child trigger; a tank without one stays as it is.
  if (auto* trigger = GetComponentInChildren<CheckTrigger>()) trigger->Death();
}

void health::TakeDamageWithMeteor(int d) {
  // Just after a revive the creature is shielded from strikes and craters.
  if (GameManager* gm = GameManager::Instance; gm && gm->reviveShielded() && CompareTag("Player")) return;
  _currenthealth -= d;
  if (_currenthealth > 0) return;
  GameObject* self = gameObject();
  const Vector3 at = transform().position();
  if (Is(self, "Buildings")) {
    Kel_ObjectPooler::SpawnEffect("BuildingExplosion", at);
    // Goes at once, with no slow collapse and no pickup draw, unlike a building wrecked by a
    // creature.
    Destroy(self);
  } else if (Is(self, "Cars") || Is(self, "Boat") || Is(self, "Bikes")) {
    Kel_ObjectPooler::SpawnEffect("CarExplosion", at);
    Destroy(self);
  } else if (Is(self, "SmallObjects")) {
    Kel_ObjectPooler::SpawnEffect("SmallExplosion", at);
    Destroy(self);
  } else if (Is(self, "Pickups")) {
    self->SetActive(false);
  } else if (Is(self, "Helicopter")) {
    // The crash that follows still runs HeliDeathCo, so in level mode this helicopter is counted.
    Fall();
  } else if (Is(self, "Tank")) {
    KillTank();
  } else if (Is(self, "Player")) {
    GameManager* gm = GameManager::Instance;
    // GameStart doubles as a latch: once it is cleared, further strikes on the dead player do not
    // open the panel again.
    if (gm && gm->GameStart) {
      gm->GameStart = false;
      gm->ShowExtraLifePanel(0);
    }
  } else if (Is(self, "Enemy")) {
    if (auto* xp = GetComponent<xpAnimal>()) {
      if (xp->deathSound)
        if (auto* voice = GetComponent<AudioSource>()) voice->PlayOneShot(xp->deathSound);
      xp->DieFun();
    }
  }
}

void health::OnCollisionEnter(Collision& collision) {
  // Health is not consulted: a helicopter still in full flight also ends at its first contact,
  // unless that is with an object tagged ChooperBullets.
  if (!CompareTag("Helicopter") || crashed_) return;
  Collider* other = collision.collider();
  if (other && other->CompareTag("ChooperBullets")) return;
  HeliDeathCo();
}

void health::HeliDeathCo() {
  // Set before anything else so that further contacts in the same step return early and the kill
  // counts once.
  crashed_ = true;
  Kel_ObjectPooler::SpawnEffect("CarExplosion", transform().position());
  Destroy(gameObject());
  Count(GameManager::HeliDestroyed, &LevelObjChecker::_heliToDestroy, &GameUiManager::HelisTextAnimator);
  Log::Info("HEliDeathCo");
}

}  // namespace gs
