/*
 * Turns a held drag into a facing. Each Update first checks that play is running, then records
 * where the press began and, once the drag passes the threshold on either axis, faces the creature
 * along the line from that point to the pointer.
 */
#include "creature/InputManagerCopy.h"

#include <cmath>

#include "arena/xpAnimal.h"
#include "engine/hub/Screen.h"
#include "engine/input/Input.h"
#include "core/PlayGates.h"
#include "core/PlayClock.h"

namespace gs {

// Two percent of the screen height: 1000 pixels give a threshold of 20.
void InputManagerCopy::Start() { dragDistance = static_cast<float>((Screen::height() * 2) / 100); }

bool InputManagerCopy::Playing() const {
  PlayGates* gm = PlayGates::driver;
  if (!gm || !gm->GameStart) return false;
  auto* xp = GetComponent<xpAnimal>();
  if (xp && xp->_isdead) return false;
  return PlayClock::clock && PlayClock::clock->_timeStart;
}

void InputManagerCopy::Update() {
  if (!Playing()) {
    // A drag still held through a pause keeps its flag and carries on; one released meanwhile is
    // forgotten.
    if (!Input::GetMouseButton(0)) pressSeen_ = false;
    return;
  }
  t = Input::GetMouseButton(0);
  if (Input::GetMouseButtonDown(0)) {
    fp = Input::mousePosition();
    pressSeen_ = true;
  }
  if (Input::GetMouseButtonUp(0)) {
    lp = Input::mousePosition();
    pressSeen_ = false;
  }
  if (!t || !pressSeen_) return;
  lp = Input::mousePosition();
  if (std::fabs(lp.x - fp.x) > dragDistance || std::fabs(lp.y - fp.y) > dragDistance) {
    PlayGates* gm = PlayGates::driver;
    if (!gm->_canmove) gm->_canmove = true;
    Vector3 d{lp.x - fp.x, 0, lp.y - fp.y};
    const float len = d.magnitude();
    lookatdirection = len > 0.00001f ? d / len : Vector3::zero();
    transform().LookAt(transform().position() + lookatdirection * 10.0f);
  }
}

}  // namespace gs
