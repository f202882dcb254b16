#include "showcase/menutextures.h"

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"

namespace gs {

namespace {
// Negative means the last colour; past the end is held at the last face rather than
// reading outside the table.
int FaceOf(int valor) { return valor < 0 || valor > 7 ? 7 : valor; }
}  // namespace

void menutextures::setrotation(int valor) {
  rollto = true;
  texture = FaceOf(valor);
  counter = 0;
}

void menutextures::rolltotext(int valor) {
  rollto = true;
  texture = FaceOf(valor);
}

void menutextures::Update() {
  if (!rollto) return;
  counter += Time::deltaTime();
  Transform& t = transform();
  t.SetLocalRotation(Quaternion::Slerp(t.localRotation(), view[static_cast<size_t>(texture)], kTurnFactor));
  if (counter > kTurnSeconds) {
    rollto = false;
    counter = 0;
  }
}

}  // namespace gs
