#include <gtest/gtest.h>

#include "creature/HitPulse.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// Counts the trigger's entries, each one a hit a beam would deal.
class EntryCounter : public Component {
 public:
  int entries = 0;
  void OnTriggerEnter(Collider&) override { ++entries; }
};

// A pulsing beam over something that stays inside it: as many hits a second at any frame
// rate, since a frame may run no physics step (at 60 frames a second one in six does) or two.
int HitsOver(TestApp& app, double frame, double seconds) {
  GameObject* target = GameObject::Create("Car");
  target->AddComponent<BoxCollider>(Vector3{2, 2, 2});
  GameObject* beam = GameObject::Create("Beam", nullptr, false);
  auto* rb = beam->AddComponent<Rigidbody>();
  rb->setIsKinematic(true);
  beam->AddComponent<BoxCollider>(Vector3{4, 4, 4})->setIsTrigger(true);
  auto* counter = beam->AddComponent<EntryCounter>();
  beam->AddComponent<HitPulse>()->interval = 0.1f;
  beam->SetActive(true);
  for (double t = 0; t < seconds - 1e-9; t += frame) app.Frame(frame);
  const int n = counter->entries;
  DestroyImmediate(beam);
  DestroyImmediate(target);
  return n;
}

TEST(HitPulseTest, PulsesAsOftenAtThirtyFramesASecondAsAtSixty) {
  TestApp app;
  InstallPhysics(app);
  const int at60 = HitsOver(app, 1.0 / 60.0, 4);
  const int at30 = HitsOver(app, 1.0 / 30.0, 4);
  EXPECT_GE(at60, 38) << "every 0.1 s for 4 s (and the first touch)";
  EXPECT_GE(at30, 38);
  EXPECT_LE(std::abs(at60 - at30), 2);
}

}  // namespace
}  // namespace gs
