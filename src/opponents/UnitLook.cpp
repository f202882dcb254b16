#include "opponents/UnitLook.h"

#include <cmath>

#include "opponents/HeliController.h"
#include "engine/animation/Animator.h"
#include "engine/diag/Random.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"

namespace gs {

void RotorSpin::Start() { flight_ = GetComponentInParent<HeliController>(); }

void RotorSpin::Update() {
  const float dt = Time::deltaTime();
  Component* f = flight_.get();
  if (f && !f->enabled()) factor_ = std::max(0.0f, factor_ - dt / std::max(windDown, 0.01f));
  if (factor_ > 0) transform().Rotate(Vector3::up(), speed * factor_ * dt);
}

// Civilians handed out together do not march in step.
void LimbSwing::OnEnable() { phase_ = Random::Range(0.0f, 1.0f); }

void LimbSwing::Update() {
  phase_ = Mathf::Repeat(phase_ + frequency * Time::deltaTime(), 1.0f);
  const float angle = amplitude * std::sin(phase_ * 6.2831853f);
  // One rotation per side, shared by its limbs (a crowd of walkers runs this every frame).
  const Quaternion ahead = Quaternion::Euler(angle, 0, 0), behind = Quaternion::Euler(-angle, 0, 0);
  for (const auto& t : forward)
    if (Transform* x = t.get()) x->SetLocalRotation(ahead);
  for (const auto& t : backward)
    if (Transform* x = t.get()) x->SetLocalRotation(behind);
}

namespace {
const std::shared_ptr<Material>& Charred() {
  static const auto charred = Material::Create(Color::Hex(0x2B2622));
  return charred;
}

// The T components of the object and its children that are switched on, walked in place:
// a tank is wrecked in the middle of play, where building a list would allocate.
template <class T, class Fn>
void ForEachActiveInTree(GameObject* g, Fn& fn) {
  if (!g->activeInHierarchy()) return;
  g->ForEachComponent<T>(fn);
  for (Transform* c : g->transform().children()) ForEachActiveInTree<T>(c->gameObject(), fn);
}
}  // namespace

void TankWreck::Awake() {
  Charred();  // made with the scene, not at the first wreck
  if (auto* a = GetComponent<Animator>()) a->AddEventHandler("Wrecked", [this] { Wreck(); }, this);
}

void TankWreck::Wreck() {
  if (wrecked_) return;
  wrecked_ = true;
  if (GameObject* m = model.get()) {
    auto charr = [](MeshRenderer* r) { r->material = Charred(); };
    ForEachActiveInTree<MeshRenderer>(m, charr);
  }
  if (GameObject* s = smoke.get()) s->SetActive(true);
}

void TankWreck::Update() {
  if (!wrecked_) return;
  sinceSmoke_ += Time::deltaTime();
  if (sinceSmoke_ < smokeEvery) return;
  sinceSmoke_ = 0;
  if (GameObject* s = smoke.get()) {
    auto play = [](ParticleBurst* b) { b->Play(); };
    ForEachActiveInTree<ParticleBurst>(s, play);
  }
}

}  // namespace gs
