#include <gtest/gtest.h>

#include "creature/ThrownObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// A creature's shot flies by physics steps: a thin thing in its way is struck at any frame
// rate. Moved per frame, a slow frame carried it past in one jump between two steps.
TEST(ShotFlightTest, AFastShotStrikesAThinTargetAtThirtyFramesASecondAsAtSixty) {
  TestApp app;
  InstallPhysics(app);
  for (double frame : {1.0 / 60.0, 1.0 / 30.0, 1.0 / 24.0})
    for (float start : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f}) {
      SCOPED_TRACE("frame " + std::to_string(frame) + ", start " + std::to_string(start));
      GameObject* post = GameObject::Create("Post");
      post->transform().SetPosition({0, 0, 10});
      post->AddComponent<BoxCollider>(Vector3{2, 2, 0.7f});
      GameObject* shot = GameObject::Create("Shot", nullptr, false);
      shot->transform().SetPosition({0, 0, start});
      auto* rb = shot->AddComponent<Rigidbody>();
      rb->setIsKinematic(true);
      rb->setUseGravity(false);
      shot->AddComponent<SphereCollider>()->setRadius(0.25f);
      shot->GetComponent<SphereCollider>()->setIsTrigger(true);
      shot->AddComponent<ThrownObject>()->speed = 45;
      shot->SetActive(true);
      for (double t = 0; t < 1.0 && shot->activeSelf(); t += frame) app.Frame(frame);
      EXPECT_FALSE(shot->activeSelf()) << "burst on the post";
      EXPECT_LT(shot->transform().position().z, 11.0f) << "not past it";
      DestroyImmediate(shot);
      DestroyImmediate(post);
    }
}

}  // namespace
}  // namespace gs
