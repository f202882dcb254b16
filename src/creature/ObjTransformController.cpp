/*
 * Grows and shrinks the inner form with two coroutines that drive the same scale. Enabling starts
 * the growth, whose handle is kept so that InnerObjDecrease can stop it before starting the
 * shrink. Both look the form up again after their waits, as it may be gone by then.
 */
#include "creature/ObjTransformController.h"

#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"

namespace gs {

void ObjTransformController::PlaySound(size_t i, bool loop) {
  AudioSource* s = _as.get();
  if (!s) return;
  s->loop = loop;
  if (i >= TranformationSounds.size() || !TranformationSounds[i]) return;
  s->clip = TranformationSounds[i];
  s->Play();
}

void ObjTransformController::OnEnable() {
  SetActive(Innerobj, false);
  grow_ = StartCoroutine(TransCo());
}

Routine ObjTransformController::TransCo() {
  growing_ = true;
  PlaySound(0, false);
  co_await WaitForSeconds(0.5f);
  GameObject* inner = Innerobj.get();
  if (!inner) {
    growing_ = false;
    co_return;
  }
  inner->transform().SetLocalScale(Vector3::zero());
  inner->SetActive(true);
  while (Innerobj && Innerobj->transform().localScale().x < MaxObjSize) {
    co_await WaitForSeconds(0.1f);
    if (GameObject* g = Innerobj.get()) {
      const float d = 20.0f * Time::deltaTime();
      // One step per pass, sized by the current frame: at 0.02 s it adds 0.4, so a size of 1.5
      // takes four passes.
      g->transform().SetLocalScale(g->transform().localScale() + Vector3{d, d, d});
    }
    co_await EndOfFrame();
  }
  // The last step can overshoot, here to 1.6, so the exact size is set.
  if (GameObject* g = Innerobj.get()) g->transform().SetLocalScale({MaxObjSize, MaxObjSize, MaxObjSize});
  co_await WaitForSeconds(1);
  growing_ = false;
  PlaySound(1, true);
}

void ObjTransformController::InnerObjDecrease() {
  // A shrink asked for while the form still grows ends the growth first, or the two
  // would fight over the scale and the loop would start on a vanished form.
  StopCoroutine(grow_);
  grow_ = {};
  // The stopped coroutine can no longer clear this itself.
  growing_ = false;
  if (AudioSource* s = _as.get()) s->Stop();
  PlaySound(0, false);
  StartCoroutine(DecreaseCo());
}

Routine ObjTransformController::DecreaseCo() {
  while (Innerobj && Innerobj->transform().localScale().x > 0) {
    co_await WaitForSeconds(0.1f);
    if (GameObject* g = Innerobj.get()) {
      const float d = 30.0f * Time::deltaTime();
      g->transform().SetLocalScale(g->transform().localScale() - Vector3{d, d, d});
    }
    co_await EndOfFrame();
  }
  // Steps of 0.6 take 1.5 to 0.9, 0.3 and then -0.3; a negative scale would show the form
  // mirrored.
  if (GameObject* g = Innerobj.get()) g->transform().SetLocalScale(Vector3::zero());
}

}  // namespace gs
