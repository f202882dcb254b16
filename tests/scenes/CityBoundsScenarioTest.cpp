#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/xpAnimal.h"
#include "bots/AutoplayBot.h"
#include "content/ContentLoader.h"
#include "creature/PlayerController.h"
#include "engine/input/InputInjector.h"
#include "play/GameManager.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/PlayScene.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

Rect CityRect() { return PlayContent::Get()->cityLayout.bounds; }

// How far a point lies outside the city's rectangle (0 inside).
float Outside(const Rect& b, Vector3 p) {
  float d = 0;
  d = std::max(d, b.minX - p.x);
  d = std::max(d, p.x - b.maxX);
  d = std::max(d, b.minZ - p.z);
  d = std::max(d, p.z - b.maxZ);
  return d;
}

// Everything that could stand in the way switched off, so only the walls can stop the run.
void ClearTheCity() {
  for (const char* tag : {"Buildings", "SmallObjects", "Cars", "Bikes", "Boat", "Tank", "Helicopter", "Pickups"})
    for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) g->SetActive(false);
}

struct EdgeCase {
  const char* name;
  std::vector<std::string> args;
  Vector3 heading;  // where the creature is steered, for a minute and a half
  bool rage;        // the rage run instead of walking
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class CityEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(CityEdge, TheCreatureIsStoppedAtTheWall) {
  const EdgeCase& c = GetParam();
  TestApp app;
  test::StartPlayScene(app, c.args);
  app.seconds(6.5);
  ClearTheCity();
  GameObject* player = GameManager::Instance->CurrentPlayer.get();
  auto* pc = player->GetComponent<PlayerController>();
  const Rect b = CityRect();
  InputInjector input;
  float worst = 0;
  for (int f = 0; f < 60 * 90; ++f) {
    Vector2 stick = AutoplayBot::StickFor(c.heading, pc->cam->eulerAngles().y);
    input.SetAxis("Horizontal", stick.x);
    input.SetAxis("Vertical", stick.y);
    // The rage run holds for as long as it is on; switched on again whenever it ends.
    if (c.rage) pc->RunAttacking = true;
    app.frames(1);
    worst = std::max(worst, Outside(b, player->transform().position()));
  }
  EXPECT_LT(worst, 0.5f) << "metres beyond the city's edge";
  // It did reach the edge: the wall, not something else, stopped it.
  EXPECT_GT(Outside(b.Inset(8), player->transform().position()), 0.0f) << "the creature never came near the edge";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CityEdge,
    ::testing::Values(EdgeCase{"WalkingNorth", {"--scene", "play", "--level", "1"}, {0, 0, 1}, false},
                      EdgeCase{"WalkingWest", {"--scene", "play", "--level", "1"}, {-1, 0, 0}, false},
                      EdgeCase{"RagingEast", {"--scene", "play", "--level", "1"}, {1, 0, 0}, true},
                      EdgeCase{"RagingSouthInTheArena", {"--scene", "play", "--mode", "arena"}, {0, 0, -1}, true},
                      EdgeCase{"WalkingDiagonallyInTheArena", {"--scene", "play", "--mode", "arena"}, {1, 0, 1}, false}),
    [](const ::testing::TestParamInfo<EdgeCase>& i) { return std::string(i.param.name); });

// A long arena match: rivals roam and civilians wander; none of them ends up beyond the walls.
TEST(CityEdgeLife, RivalsAndCiviliansStayInside) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--mode", "arena", "--autoplay"});
  const Rect b = CityRect();
  float worstRival = 0, worstCivilian = 0;
  int rivals = 0;
  for (int s = 0; s < 110; ++s) {
    app.seconds(1);
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Enemy")) {
      if (!g->activeInHierarchy() || !g->GetComponent<xpAnimal>()) continue;
      ++rivals;
      worstRival = std::max(worstRival, Outside(b, g->transform().position()));
    }
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Pickups"))
      if (g->activeInHierarchy()) worstCivilian = std::max(worstCivilian, Outside(b, g->transform().position()));
  }
  EXPECT_GT(rivals, 0);
  EXPECT_LT(worstRival, 0.5f);
  EXPECT_LT(worstCivilian, 0.5f);
}

}  // namespace
}  // namespace gs
