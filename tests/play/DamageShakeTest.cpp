/*
 * Damages buildings and follows the local position of their "Model" child, the part that
 * DamageShake moves. The fixture adds one shaker to the activated scene, and its shaking() count
 * shows how many shakes are in progress.
 */
#include <gtest/gtest.h>

#include "play/DamageShake.h"
#include "play/WreckFixture.h"

namespace gs {
namespace {

class DamageShakeTest : public test::WreckFixture {
 protected:
  void SetUp() override {
    WreckFixture::SetUp();
    Activate();
    shaker = GameObject::Create("Shaker")->AddComponent<DamageShake>();
  }
  health* Building(int points) {
    health* b = MakeThing("Buildings", points);
    // The offset is looked up by this child's name, and the child starts at local zero, so any
    // offset comes from the shake.
    GameObject::Create("Model", &b->transform());
    return b;
  }
  static Vector3 Offset(health* h) { return h->transform().Find("Model")->localPosition(); }
  DamageShake* shaker = nullptr;
};

TEST_F(DamageShakeTest, HurtModelSwingsAndSettlesBackWhileTheBodyStaysPut) {
  health* b = Building(50);
  app.frames(1);
  b->TakeDamage(5, nullptr);
  EXPECT_EQ(shaker->shaking(), 1);
  float furthest = 0;
  // A swing can pass through rest, so one sample could read almost zero; the largest of twelve
  // frames is kept.
  for (int f = 0; f < 12; ++f) {
    app.frames(1);
    furthest = std::max(furthest, Offset(b).magnitude());
  }
  EXPECT_GT(furthest, 0.05f);
  EXPECT_EQ(b->transform().position(), Vector3{}) << "only the model moves";
  app.seconds(shaker->duration);
  EXPECT_EQ(Offset(b), Vector3{});
  EXPECT_EQ(shaker->shaking(), 0);
}

TEST_F(DamageShakeTest, FelledOrEnvironmentHitObjectsAreNotShaken) {
  health* felled = Building(5);
  health* blasted = Building(50);
  app.frames(1);
  felled->TakeDamage(5, nullptr);
  // 45 points remain, so it is the meteor as the source, not death, that rules out the shake.
  blasted->TakeDamageWithMeteor(5);
  EXPECT_EQ(shaker->shaking(), 0);
}

TEST_F(DamageShakeTest, ManyAtOnceReuseTheOldestSlotAndLeaveItsModelAtRest) {
  std::vector<health*> all;
  for (int i = 0; i < 10; ++i) all.push_back(Building(50));
  app.frames(1);
  for (health* b : all) {
    b->TakeDamage(1, nullptr);
    app.frames(1);
  }
  // Ten shakes start one frame apart but eight can run at once, so the ninth and tenth take over
  // the slots of the first two.
  EXPECT_EQ(shaker->shaking(), 8);
  EXPECT_EQ(Offset(all[0]), Vector3{}) << "its slot went to a newer shake";
  EXPECT_EQ(Offset(all[1]), Vector3{});
}

}  // namespace
}  // namespace gs
