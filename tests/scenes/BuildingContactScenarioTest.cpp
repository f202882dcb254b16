#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "creature/PlayerController.h"
#include "support/TestApp.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "bots/AbilityBot.h"
#include "bots/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/health.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

// How deep a point lies inside a building's footprint (negative: outside).
float Depth(const BoxCollider& box, Vector3 p) {
  // Working in the box's own space makes this hold for a turned building too. The smaller margin
  // decides and height is ignored: with half sizes 5 and 4, local (3, 1) gives min(2, 3) = 2,
  // while local (6, 1) gives -1.
  Vector3 local = box.transform().InverseTransformPoint(p) - box.center();
  Vector3 half = box.size() * 0.5f;
  return std::min(half.x - std::fabs(local.x), half.z - std::fabs(local.z));
}

struct Attempt {
  float toppledAfter = -1;  // seconds of pushing, -1 when it still stands
  int strikes = 0;          // separate drops of the building's points
  float deepest = -1e9f;    // of the creature's centre inside the footprint
};

// Level 1 after its intro, with one small building left standing nearest the creature and
// every other thing that could be struck or block the way switched off.
class BuildingContactScenario : public ::testing::Test {
 protected:
  Attempt Push(bool bot, float seconds) {
    TestApp app;
    test::StartPlayScene(app, {"--scene", "play", "--level", "1"});
    app.seconds(6.2);
    GameObject* player = GameManager::Instance->CurrentPlayer.get();
    auto* pc = player->GetComponent<PlayerController>();
    GameObject* building = nullptr;
    float best = std::numeric_limits<float>::max();
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Buildings")) {
      if (g->GetComponent<health>()->_currenthealth > 30) continue;
      float d = (g->transform().position() - player->transform().position()).sqrMagnitude();
      if (d < best) {
        best = d;
        building = g;
      }
    }
    EXPECT_NE(building, nullptr);
    if (!building) return {};
    for (const char* tag : {"Buildings", "SmallObjects", "Cars", "Bikes", "Boat", "Tank", "Helicopter", "Pickups"})
      for (GameObject* g : GameObject::FindGameObjectsWithTag(tag))
        if (g != building) g->SetActive(false);
    Handle<BoxCollider> box = building->GetComponent<BoxCollider>();
    Handle<health> hp = building->GetComponent<health>();
    AutoplayBot::enabled = bot;
    AbilityBot::enabled = false;  // walking against walking: the beam would topple it in three
    InputInjector input;
    Attempt a;
    int last = hp->_currenthealth;
    const Vector3 aim = building->transform().position();
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (!bot) {
        Vector2 stick = AutoplayBot::StickFor(aim - player->transform().position(), pc->cam->eulerAngles().y);
        input.SetAxis("Horizontal", stick.x);
        input.SetAxis("Vertical", stick.y);
      }
      app.frames(1);
      // A toppled building may be gone by the end of the frame.
      const int now = hp ? hp->_currenthealth : 0;
      if (now > 0 && box) a.deepest = std::max(a.deepest, Depth(*box, player->transform().position()));
      if (now < last) ++a.strikes;
      last = now;
      if (now <= 0) {
        a.toppledAfter = static_cast<float>(f) / 60.0f;
        break;
      }
    }
    return a;
  }
};

TEST_F(BuildingContactScenario, HoldingTheStickIntoASmallBuildingStrikesItAgainAndAgainUntilItFalls) {
  Attempt hand = Push(false, 40);
  EXPECT_LT(hand.deepest, 0.0f) << "the creature never stands inside the building";
  EXPECT_GE(hand.strikes, 4) << "the push-back lets the next push strike again";
  ASSERT_GT(hand.toppledAfter, 0.0f) << "toppled by holding the stick; strikes: " << hand.strikes;

  Attempt bot = Push(true, 40);
  ASSERT_GT(bot.toppledAfter, 0.0f);
  // The margin scales with the bot's time: if the bot needs 10 s, the hand may take up to 17 s.
  EXPECT_LE(hand.toppledAfter, bot.toppledAfter * 1.5f + 2.0f)
      << "by hand " << hand.toppledAfter << " s, the bot " << bot.toppledAfter << " s";
}

TEST(CameraInTheCity, FromTheIntroOnTheCameraNeverSitsInsideABuilding) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--level", "1", "--autoplay"});
  AbilityBot::enabled = false;  // walking only: with its abilities the bot wins before 30 s
  // Nor may the guns end the walk before then: the camera is what is watched here.
  if (auto* hp = GameManager::Instance->CurrentPlayer->GetComponent<health>()) hp->_totalhealth = hp->_currenthealth = 100000;
  std::vector<Handle<BoxCollider>> boxes;  // toppled buildings go away
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Buildings")) boxes.push_back(g->GetComponent<BoxCollider>());
  int inside = 0, frames = 0;
  for (int f = 0; f < 60 * 45; ++f) {
    app.frames(1);
    const Camera* cam = Camera::main();
    if (!cam || !GameManager::Instance->GameStart) continue;
    ++frames;
    const Vector3 p = cam->transform().position();
    for (const Handle<BoxCollider>& h : boxes) {
      BoxCollider* box = h.get();
      if (!box || !box->gameObject()->activeInHierarchy() || !box->enabled()) continue;
      Vector3 local = box->transform().InverseTransformPoint(p) - box->center();
      Vector3 half = box->size() * 0.5f;
      if (std::fabs(local.x) < half.x && std::fabs(local.y) < half.y && std::fabs(local.z) < half.z) {
        ++inside;
        break;
      }
    }
  }
  EXPECT_GT(frames, 60 * 30) << "frames of play";
  EXPECT_EQ(inside, 0) << "frames with the camera inside a building";
}

}  // namespace
}  // namespace gs
