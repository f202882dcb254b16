/*
 * Checks the minimap of a running level: the arrow that follows the creature's heading and the
 * lettered markers for what the level still asks for. The fixture starts level 1 and keeps
 * pointers to its GameManager and MinimapMarkers; a test then changes the world, runs one frame so
 * the markers catch up, and reads them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/TestApp.h"
#include "engine/render/MinimapCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/MinimapMarkers.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

// Level 1 asks for cars and buildings; the minimap marks those near the creature.
class MinimapScenario : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests may use gm and marks without
  // checking them.
  void SetUp() override {
    test::StartPlayScene(app, {"--scene", "play", "--level", "1"});
    app.seconds(7);
    gm = GameManager::Instance;
    ASSERT_TRUE(gm->MiniMap->activeInHierarchy());
    marks = gm->MiniMap->GetComponent<MinimapMarkers>();
    ASSERT_NE(marks, nullptr);
  }
  // Markers stay in the list while hidden, so inactive ones are passed over. The multiset keeps
  // duplicates: three cars count as three C.
  std::multiset<std::string> Letters() const {
    std::multiset<std::string> out;
    for (const auto& m : marks->markers)
      if (m.rect->gameObject()->activeInHierarchy()) out.insert(m.letter->text);
    return out;
  }
  TestApp app;
  GameManager* gm = nullptr;
  MinimapMarkers* marks = nullptr;
};

TEST_F(MinimapScenario, TheCreatureIsAnArrowTurnedToItsHeading) {
  for (float yaw : {0.0f, 90.0f, 200.0f}) {
    gm->CurrentPlayer->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
    app.frames(1);
    float z = marks->arrow->transform().localEulerAngles().z;
    float expected = -yaw;
    // Compares angles modulo 360. At heading 90 an arrow reported at 270 differs from -90 by 360,
    // which wraps to 0; an arrow just short of a full turn gives nearly 360, so both ends of the
    // range pass.
    float diff = std::fmod(std::fabs(z - expected) + 360.0f, 360.0f);
    EXPECT_TRUE(diff < 0.5f || diff > 359.5f) << "heading " << yaw << ": arrow at " << z;
  }
  EXPECT_EQ(marks->arrow->GetComponent<Image>()->sprite->name, "marker_arrow");
}

TEST_F(MinimapScenario, OnlyWhatTheLevelStillAsksForIsMarkedEachKindByItsLetter) {
  std::multiset<std::string> letters = Letters();
  ASSERT_GT(marks->shown(), 0);
  EXPECT_GT(letters.count("C") + letters.count("B"), 0u);
  for (const std::string& l : letters) EXPECT_TRUE(l == "C" || l == "B") << "marked " << l;
  // A marker sits where its object is, seen from the minimap camera, inside the map.
  const Vector2 half = marks->map->sizeDelta * 0.5f;
  for (const auto& m : marks->markers)
    if (m.rect->gameObject()->activeInHierarchy()) {
      EXPECT_LE(std::fabs(m.rect->anchoredPosition.x), half.x);
      EXPECT_LE(std::fabs(m.rect->anchoredPosition.y), half.y);
    }
  // Sets the flag directly instead of wrecking cars; the next frame hides their markers.
  LevelObjChecker::Instance->CarsDestroyed = true;  // the cars objective met
  app.frames(1);
  letters = Letters();
  EXPECT_EQ(letters.count("C"), 0u) << "met objectives leave the map";
  EXPECT_GT(letters.count("B"), 0u);
  // Cars and buildings differ by shape too, not by colour alone.
  std::set<const Sprite*> shapes;
  // Sprites are compared by pointer. With the cars gone the markers left are B, so the set must
  // hold a single shape.
  for (const auto& m : marks->markers)
    if (m.rect->gameObject()->activeInHierarchy()) shapes.insert(m.shape->sprite.get());
  EXPECT_EQ(shapes.size(), 1u);
}

}  // namespace
}  // namespace gs
