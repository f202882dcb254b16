#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/hub/Report.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"
#include "showcase/DressedRobot.h"
#include "showcase/HandHold.h"
#include "showcase/TRweapon.h"
#include "engine/loop/Time.h"
#include "engine/render/MeshRenderer.h"
#include <cmath>
#include "showcase/PartRenderer.h"
#include "showcase/RobotMovement.h"
#include "showcase/RobotTables.h"
#include "showcase/enemy.h"
#include "showcase/menubody.h"

namespace gs {
namespace {

// A player dresses the robot in the workshop, takes it into the combat demo, picks up the
// laser rifle and shoots the target ahead down, all through the game's own input path.
class RobotShowcaseScenario : public ::testing::Test {
 protected:
  // Members are built in declaration order: `io` needs `app`, and `inject` needs `io.input`, so
  // the three must stay in that order. The fixed screen size makes {640, 360} the exact centre for
  // the shot later on.
  RobotShowcaseScenario() : io(InstallIoSystems(app)), inject(io.input) { Screen::SetSize(1280, 720); }
  // A missing button fails with its name, but the assertion only leaves this helper; the test body
  // carries on. The two frames give the click time to take effect before the caller looks.
  void Press(const char* button) {
    GameObject* b = GameObject::Find(button);
    ASSERT_NE(b, nullptr) << button;
    inject.Click(b->GetComponent<RectTransform>()->screenCenter());
    app.frames(2);
  }
  // Frames until `done` holds or `seconds` pass.
  template <class F>
  bool Until(F done, double seconds) {
    // Counts 60 frames to the second, so 2.0 seconds allows 120 frames. The condition is tested
    // before each frame and once more after the last, so a change made by that final frame still
    // counts.
    for (int f = 0; f < seconds * 60; ++f) {
      if (done()) return true;
      app.frames(1);
    }
    return done();
  }
  TestApp app;
  IoSystems io;
  InputInjector inject;
};

TEST_F(RobotShowcaseScenario, DressTheRobotEnterTheDemoAndShootATargetDown) {
  ParseResult cl = ParseCommandLine({"--scene", "robot"});
  ASSERT_TRUE(cl.ok()) << cl.error;
  ASSERT_EQ(SetUpGame(app, cl.options), 0);
  SceneManager::LoadSceneNow(StartSceneFor(cl.options));
  app.frames(1);
  menubody* workshop = GameObject::FindObjectOfType<menubody>();
  ASSERT_NE(workshop, nullptr);

  Press("Set heavy");
  Press("Base Colour");
  Press("Face Plate");
  EXPECT_EQ(workshop->head, 2);
  EXPECT_EQ(workshop->basematindx, 3);
  nlohmann::json report = Report::Build();
  EXPECT_EQ(report["robot"]["screen"], "configurator");
  EXPECT_EQ(report["robot"]["parts"]["body"], 2);
  EXPECT_EQ(report["robot"]["colours"]["base"], 3);

  Press("Fight");
  ASSERT_TRUE(Until([] { return SceneManager::GetActiveScene().buildIndex == SceneIndex::RobotDemo; }, 2.0));
  app.frames(2);
  RobotMovement* robot = GameObject::FindObjectOfType<RobotMovement>();
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->head, 2);
  EXPECT_EQ(robot->arms, 2);
  EXPECT_EQ(robot->body, 2);
  EXPECT_EQ(robot->legs, 2);
  EXPECT_FALSE(robot->Gface[2]->activeSelf()) << "the face was switched off in the workshop";
  // Dressed in the workshop's colours: heavy parts in colour 2 on a base of colour 3.
  const auto& palette = robot->GetComponent<DressedRobot>()->material;
  PartRenderer* body = robot->Gbody[2]->GetComponent<PartRenderer>();
  EXPECT_EQ(body->GetMaterial(kBodyMatIndex[2][0]), palette[2]);
  EXPECT_EQ(body->GetMaterial(kBodyMatIndex[2][2]), palette[3]);
  EXPECT_EQ(robot->Glegs[0]->GetComponent<PartRenderer>()->GetMaterial(kLegsMatIndex[0][2]), palette[3])
      << "parts picked up later wear the same base";
  report = Report::Build();
  EXPECT_EQ(report["robot"]["screen"], "combat");
  EXPECT_EQ(report["robot"]["dressed"], true);
  EXPECT_EQ(report["robot"]["colours"]["base"], 3);
  EXPECT_EQ(report["robot"]["weapon"], 0);
  const int standing = report["robot"]["targetsAlive"];
  EXPECT_EQ(standing, 5);

  // Walk ahead onto the rifle's pickup.
  inject.SetAxis("Vertical", 1);
  ASSERT_TRUE(Until([&] { return robot->weapon == 2; }, 4.0)) << "z = " << robot->transform().position().z;
  inject.SetAxis("Vertical", 0);
  app.seconds(0.5);

  // The rifle is in the robot's right hand, at the end of its arm.
  Transform* shoulder = HandHold::RightShoulder(*robot->gameObject());
  ASSERT_TRUE(shoulder);
  float lowest = 1e9f;
  Vector3 hand;
  for (MeshRenderer* piece : shoulder->gameObject()->GetComponentsInChildren<MeshRenderer>())
    if (float y = shoulder->InverseTransformPoint(piece->transform().position()).y; y < lowest) {
      lowest = y;
      hand = piece->transform().position();
    }
  EXPECT_LT(Vector3::Distance(robot->weaponB->transform().position(), hand), 0.35f) << "held, not floating";
  // A crosshair marks where the shots go.
  GameObject* cross = GameObject::Find("Crosshair");
  ASSERT_TRUE(cross && cross->activeInHierarchy());

  // Hold the fire button on the target straight ahead: down in about 3 s of aimed fire.
  GameObject* target = GameObject::Find("Target 1");
  enemy* e = target->GetComponent<enemy>();
  const Vector3 aim = TRweapon::AimPoint(*robot->gameObject(), 200, 0xFFFFFFFFu);
  EXPECT_LT(std::fabs(aim.x - target->transform().position().x), 1.0f) << "the crosshair is on the target ahead";
  const double start = Time::time();
  inject.PointerDown({640, 360});
  EXPECT_TRUE(Until([&] { return !e->alive; }, 5.0)) << "life left " << e->life;
  const double took = Time::time() - start;
  EXPECT_GT(took, 1.8) << "about 3 s";
  EXPECT_LT(took, 4.5) << "about 3 s";
  inject.PointerUp({640, 360});
  app.frames(2);
  report = Report::Build();
  EXPECT_EQ(report["robot"]["weapon"], 2);
  EXPECT_EQ(report["robot"]["targetsAlive"], standing - 1);
  EXPECT_FALSE(robot->anim->GetBool("fire"));
  for (const std::string& line : app.log().lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;

  // Back to the workshop: the robot the player dressed is on the stand again.
  inject.TapKey(Key::Escape);
  ASSERT_TRUE(Until([] { return SceneManager::GetActiveScene().buildIndex == SceneIndex::Robot; }, 3.0));
  app.frames(2);
  menubody* again = GameObject::FindObjectOfType<menubody>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->head, 2);
  EXPECT_EQ(again->body, 2);
  EXPECT_EQ(again->basematindx, 3);
  EXPECT_FALSE(again->face);
  EXPECT_TRUE(again->Gbody[2]->activeSelf());
  EXPECT_EQ(again->Rbody[2]->GetMaterial(kBodyMatIndex[2][2]), again->material[3]) << "in its base colour";
}

}  // namespace
}  // namespace gs
