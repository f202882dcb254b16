/*
 * Checks that the arena's decorative robots switch from animation to a limp pose at their own
 * time, and that display robots pick a pose that fits their weapon and flight.
 */
#include "showcase/RagDoll.h"

#include "scenes/game/showcase/ArenaFixture.h"
#include "showcase/RobotRig.h"
#include "showcase/allanimations.h"

namespace gs {
namespace {

using Arena = test::ArenaTest;

TEST_F(Arena, DecorativeRobotsGoLimpOnceTheirTimeBetweenOneAndFourSecondsIsUp) {
  std::vector<RagDoll*> dolls;
  for (int i = 1; i <= 3; ++i) dolls.push_back(GameObject::Find("Decor Robot " + std::to_string(i))->GetComponent<RagDoll>());
  for (RagDoll* d : dolls) {
    EXPECT_GE(d->time, 1.0f);
    EXPECT_LE(d->time, 4.0f);
  }
  // 300 frames are 5 s, past the longest time of 4 s, so each doll is seen both animated and limp.
  for (int f = 0; f < 300; ++f) {
    frame();
    for (RagDoll* d : dolls) {
      const bool animated = d->GetComponent<Animator>()->enabled();
      // Compared in every frame, so the animator must go off in the very frame the counter passes
      // the time, and still be on when they are equal.
      ASSERT_EQ(animated, d->counter <= d->time) << "at " << d->counter << " s of " << d->time;
    }
  }
  // Limp robots slump to the floor.
  for (RagDoll* d : dolls) EXPECT_GT(d->GetComponent<RobotRig>()->pose().drop, 0.4f);
}

TEST(allanimations, PicksAPoseThatSuitsItsWeaponAndWhetherItFlies) {
  struct Case {
    int weapon;
    bool fly;
    int lo, hi;  // pose in [lo, hi)
  };
  const Case cases[] = {{0, true, 0, 2}, {0, false, 2, 6}, {1, true, 0, 2}, {1, false, 6, 7},
                        {2, true, 7, 8}, {2, false, 8, 11}};
  TestApp app;
  InstallAnimation(app);
  for (const Case& c : cases)
    for (int n = 0; n < 12; ++n) {
      GameObject* g = GameObject::Create("Display");
      auto* anim = g->AddComponent<Animator>();
      ASSERT_TRUE(anim->LoadController("robotdisplay"));
      auto* a = g->AddComponent<allanimations>();
      // Weapon and flight must be set before the first frame, which is when the pose is picked.
      a->weapon = c.weapon;
      a->fly = c.fly;
      app.frames(1);
      ASSERT_GE(a->anim, c.lo);
      ASSERT_LT(a->anim, c.hi);
      EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, a->animname[static_cast<size_t>(a->anim)]);
      EXPECT_EQ(anim->GetLayerWeight(1), c.weapon == 1 ? 1.0f : 0.0f);
      DestroyImmediate(g);
    }
}

}  // namespace
}  // namespace gs
