/*
 * Turns the gun towards its aim point each frame and starts a firing coroutine whenever the last
 * one has cleared the flag. The aim point is looked up once, so a gun that finds none fires along
 * its own heading. Sound, flash and rocket go through static helpers that take the handles they
 * need.
 */
#include "opponents/TankController.h"

#include "opponents/Kel_ObjectPooler.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleBurst.h"
#include "core/PlayGates.h"

namespace gs {

GameObject* TankController::FindAimPoint() { return GameObject::FindWithTag("Target"); }

// Each part is skipped on its own when missing or switched off, so neither can hold up a shot.
void TankController::PlayShot(const Handle<AudioSource>& sound, const Handle<ParticleBurst>& flash) {
  if (AudioSource* s = sound.get(); s && s->isActiveAndEnabled()) s->Play();
  if (ParticleBurst* f = flash.get(); f && f->gameObject()->activeInHierarchy()) f->Play();
}

void TankController::Launch(const char* pool, const Handle<GameObject>& muzzle) {
  GameObject* m = muzzle.get();
  if (m && Kel_ObjectPooler::instance)
    Kel_ObjectPooler::instance->SpawnFromPool(pool, m->transform().position(), m->transform().rotation());
}

void TankController::Start() { StartCoroutine(FindTarget()); }

Routine TankController::FindTarget() {
  co_await WaitForSeconds(1);
  target = FindAimPoint();
}

void TankController::Update() {
  // A destroyed aim point reads as empty: the gun keeps its last heading.
  if (GameObject* t = target.get()) transform().LookAt(t->transform().position());
  PlayGates* gm = PlayGates::driver;
  // Fire stays true through the 4 s reload; setting it before the coroutine starts keeps later
  // frames from starting a second shot.
  if (!Fire && gm && gm->GameStart) {
    Fire = true;
    StartCoroutine(StartFire());
  }
}

void TankController::Firing() { StartCoroutine(StartFire()); }

Routine TankController::StartFire() {
  PlayShot(_aSource, _flash);
  StartCoroutine(JerkCo());
  Launch("TankRockets", SpawnPoint);
  co_await WaitForSeconds(4);
  Fire = false;
}

Routine TankController::JerkCo() {
  transform().Translate(-transform().forward() * kJerk, Space::World);
  co_await WaitForSeconds(0.2f);
  transform().Translate(transform().forward() * kJerk, Space::World);
}

}  // namespace gs
