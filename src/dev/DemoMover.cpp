/*
 * Folds the total distance travelled into a place on the path between the two points, adds the hop
 * and faces the object along its way.
 */
#include "dev/DemoMover.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace gs {

void DemoMover::Update() {
  const float length = Vector3::Distance(from, to);
  // Coinciding ends would mean a division by zero and no direction to face.
  if (length <= 0.0f) return;
  travelled_ += speed * Time::deltaTime();
  clock_ += Time::deltaTime();
  float t = Mathf::PingPong(travelled_, length) / length;
  // One round trip is twice the length. With length 110 and 150 travelled, t is 70 / 110 and 150 >
  // 110, so it is on its way back.
  bool returning = Mathf::Repeat(travelled_, length * 2.0f) > length;
  Vector3 p = Vector3::LerpUnclamped(from, to, t);
  if (bounceHeight > 0.0f && bouncePeriod > 0.0f)
    p.y += bounceHeight * std::fabs(std::sin(Mathf::PI * clock_ / bouncePeriod));
  transform().SetPosition(p);
  transform().SetRotation(Quaternion::LookRotation(returning ? from - to : to - from));
}

}  // namespace gs
