#include "creature/hitBox.h"

#include <cstdio>
#include <string>

#include "arena/xpAnimal.h"
#include "creature/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/physics/Collider.h"
#include "core/PlayGates.h"
#include "core/Destructible.h"
#include "opponents/Kel_ObjectPooler.h"

namespace gs {

void hitBox::Start() { FindOwner(); }

void hitBox::FindOwner() {
  started_ = true;
  if (CompareTag("Player")) _xpAnimal = GetComponentInParent<xpAnimal>();
  _ad = GetComponent<AudioSource>();
}

xpAnimal* hitBox::owner() const { return _xpAnimal.get(); }

GameObject* hitBox::ArmShot(GameObject* shot, xpAnimal* shooter) {
  if (shot)
    if (auto* box = shot->GetComponent<hitBox>()) box->SetShooter(shooter);
  return shot;
}

void hitBox::SetShooter(xpAnimal* shooter) {
  started_ = true;
  shot_ = true;
  _xpAnimal = shooter;
  _ad = GetComponent<AudioSource>();
}

void hitBox::OnTriggerEnter(Collider& other) {
  // A volume switched on by a routine can touch something in the physics steps of the next
  // frame, before its Start has run; it must already know whose it is then.
  if (!started_) FindOwner();
  GameObject* o = other.gameObject();
  xpAnimal* me = _xpAnimal.get();
  // A shot passes through its own side.
  if (shot_ && o->CompareTag("Player")) return;

  if (me) {
    _damage = me->_damage + me->level - 1;
  } else {
    _damage = kUnownedDamage;
    // Formatted in place: this line comes with every contact of an unowned volume.
    char line[32];
    const int n = std::snprintf(line, sizeof line, "Damage = %d", _damage);
    Log::Info(std::string_view(line, static_cast<size_t>(n > 0 ? n : 0)));
  }

  const Vector3 at = transform().position();
  if (FireSound && o->CompareTag("Buildings")) Kel_ObjectPooler::SpawnEffect("StonesEffect", at);

  if (me && (o->CompareTag("Enemy") || (o->CompareTag("Player") && CompareTag("Player"))))
    if (auto* rival = o->GetComponent<xpAnimal>()) {
      if (rival->level < me->level)
        rival->TakeDamage(me);
      else if (me->IsPlayer && o->CompareTag("Enemy"))
        rival->ShrugOff();  // the rules leave it unhurt; the player is told why
    }

  if (AudioSource* ad = _ad.get(); ad && FireSound && o->CompareTag("Pickups")) {
    PlayGates* gm = PlayGates::driver;
    GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
    auto* pc = player ? player->GetComponent<PlayerController>() : nullptr;
    Kel_ObjectPooler::SpawnEffect(pc && pc->isZorboPlunk ? "VFX-Elec" : "ColorSplash", at);
    if (_crunch) ad->PlayOneShot(_crunch);
  }

  // A shot hits by its owner's damage, not the beam's, whatever the creature is doing.
  const bool fire = PlayerController::FireBeam && !shot_;
  if (auto* hp = o->GetComponent<Destructible>()) hp->TakeDamage(fire ? _fireDamage : _damage, me);
}

}  // namespace gs
