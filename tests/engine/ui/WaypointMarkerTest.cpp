/*
 * Places markers that point at targets in the world and checks their screen position, edge arrow,
 * distance text, fading and spacing. The fixture wires a marker to a camera at the origin, a
 * player 5 units ahead of it and a target that each test moves. A frame must run after a move
 * before the marker is read. Smoothing is off by default, so one frame brings the marker to its
 * final place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WaypointMarker.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class WaypointMarkerTest : public test::IoTest {
 protected:
  WaypointMarkerTest() {
    Screen::SetSize(1920, 1080);  // canvas scale 1: the 96-unit icon is 96 px
    GameObject* c = GameObject::Create("Main Camera");
    c->setTag("MainCamera");
    cam = c->AddComponent<Camera>();  // at the origin, looking along +Z
    player = GameObject::Create("creature");
    // The gap between camera and player matters: a target can be behind the player and still in
    // front of the camera.
    player->transform().SetPosition({0, 0, 5});
    target = GameObject::Create("rival");
    canvas = ui::CreateCanvas("Pointers");
    marker = ui::AddWaypointMarker(canvas, "Pointer", Sprite::Named("rival_icon"), {96, 96});
    marker->target = &target->transform();
    marker->player = &player->transform();
    marker->camera = cam;
    marker->smoothing = 0;
  }
  Vector2 icon() const { return marker->icon->GetComponent<RectTransform>()->screenCenter(); }
  bool arrowShown() const { return marker->arrow->gameObject()->activeSelf(); }
  // Where the arrow's art (pointing up at rest) points now.
  Vector3 arrowPoints() const { return marker->arrow->transform().rotation() * Vector3::up(); }

  Camera* cam;
  GameObject* player;
  GameObject* target;
  GameObject* canvas;
  WaypointMarker* marker;
};

TEST_F(WaypointMarkerTest, ATargetInFrontSitsAtItsProjectionWithItsDistance) {
  // Distance is taken from the player at z = 5, not from the camera, so the offsets are 3, 2 and
  // 25.
  target->transform().SetPosition({3, 2, 30});
  frame();
  Vector3 s = cam->WorldToScreenPoint({3, 2, 30});
  EXPECT_NEAR(icon().x, s.x, 1e-2);
  EXPECT_NEAR(icon().y, s.y, 1e-2);
  EXPECT_FALSE(marker->heldAtEdge());
  EXPECT_FALSE(arrowShown());
  // sqrt(9 + 4 + 625) = 25.26: whole metres.
  EXPECT_EQ(marker->distanceText->text, "25m");
  EXPECT_FLOAT_EQ(marker->alpha(), 1.0f);
  // The marker passes its alpha on to its CanvasGroup, so icon, arrow and text fade together.
  EXPECT_FLOAT_EQ(marker->GetComponent<CanvasGroup>()->alpha(), 1.0f);
  UiDrawList l = io.ui.CollectDrawList();
  EXPECT_NE(l.FindText("25m"), nullptr);
}

TEST_F(WaypointMarkerTest, ATargetFarToTheSideIsHeldAtTheEdgeWithAnArrow) {
  // Far off to the right at the camera's own height, so the icon stops at 1920 - 48 = 1872 and
  // keeps the middle height of 540.
  target->transform().SetPosition({200, 0, 10});
  frame();
  EXPECT_NEAR(icon().x, 1920 - 48, 1e-2) << "held in by half the icon";
  EXPECT_NEAR(icon().y, 540, 1e-2);
  EXPECT_TRUE(marker->heldAtEdge());
  EXPECT_FALSE(marker->behind());
  EXPECT_TRUE(arrowShown());
  Vector3 p = arrowPoints();
  EXPECT_NEAR(p.x, 1, 1e-4) << "points right";
  EXPECT_NEAR(p.y, 0, 1e-4);

  // The same rule upward: 1080 - 48 = 1032, with the arrow turned to point up.
  target->transform().SetPosition({0, 500, 20});
  frame();
  EXPECT_NEAR(icon().y, 1080 - 48, 1e-2) << "above the screen: held at the top";
  EXPECT_NEAR(arrowPoints().y, 1, 1e-4);
}

TEST_F(WaypointMarkerTest, ATargetBehindThePlayerGoesToTheSideEdgeItIsOn) {
  // This point is behind the camera too, where a plain projection would swap left and right. The
  // sign of x picks the edge: -10 gives the left one.
  target->transform().SetPosition({-10, 0, -30});
  frame();
  EXPECT_TRUE(marker->behind());
  EXPECT_NEAR(icon().x, 48, 1e-2);
  EXPECT_TRUE(arrowShown());
  EXPECT_NEAR(arrowPoints().x, -1, 1e-4);

  target->transform().SetPosition({10, 0, -30});
  frame();
  EXPECT_NEAR(icon().x, 1920 - 48, 1e-2);
  EXPECT_NEAR(arrowPoints().x, 1, 1e-4);

  // Behind the player yet in front of the camera: still pushed out to the edge.
  target->transform().SetPosition({1, 0, 3});
  // At z = 3 the target is between the camera at 0 and the player at 5, and x = 1 chooses the
  // right edge.
  frame();
  EXPECT_TRUE(marker->behind());
  EXPECT_NEAR(icon().x, 1920 - 48, 1e-2);
}

// Rivals crowding behind the player all want one spot on the left edge: each marker steps
// off those placed before it to a place clear of all of them, never back and forth between
// two neighbours in a column.
TEST_F(WaypointMarkerTest, MarkersWantingOneSpotEndClearOfEachOther) {
  // The fixture's marker and target come first, so both lists hold six entries and share their
  // indices.
  std::vector<WaypointMarker*> all = {marker};
  std::vector<GameObject*> targets = {target};
  for (int i = 1; i < 6; ++i) {
    GameObject* t = GameObject::Create("rival" + std::to_string(i));
    WaypointMarker* m = ui::AddWaypointMarker(canvas, "Pointer", Sprite::Named("rival_icon"), {96, 96});
    m->target = &t->transform();
    m->player = &player->transform();
    m->camera = cam;
    m->smoothing = 0;
    all.push_back(m);
    targets.push_back(t);
  }
  // Heights run from 0 to 1.0 in steps of 0.2, so the wanted places are nearly the same but not
  // identical.
  for (size_t i = 0; i < targets.size(); ++i)
    targets[i]->transform().SetPosition({-10, 0.2f * static_cast<float>(i), -30});
  // A single frame has to separate all six, since smoothing is off for each of them.
  frame();
  struct Box {
    Vector2 lo, hi;
  };
  std::vector<Box> boxes;
  // A marker's box is the union of its icon and its distance label, because a label covered by a
  // neighbour's icon would count as a collision too.
  for (WaypointMarker* m : all) {
    Box icon, label;
    ASSERT_TRUE(m->icon->GetComponent<RectTransform>()->GetScreenBounds(icon.lo, icon.hi));
    ASSERT_TRUE(m->distanceText->GetComponent<RectTransform>()->GetScreenBounds(label.lo, label.hi));
    boxes.push_back({{std::min(icon.lo.x, label.lo.x), std::min(icon.lo.y, label.lo.y)},
                     {std::max(icon.hi.x, label.hi.x), std::max(icon.hi.y, label.hi.y)}});
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      // An overlap of up to one pixel is let through for rounding: with a right edge at 148 and a
      // neighbour starting at 147, the test 147 < 147 is false.
      const bool overlap = a.lo.x < b.hi.x - 1 && b.lo.x < a.hi.x - 1 && a.lo.y < b.hi.y - 1 && b.lo.y < a.hi.y - 1;
      EXPECT_FALSE(overlap) << "markers " << i << " and " << j;
    }
}

TEST_F(WaypointMarkerTest, TheMarkerFadesOutInsideItsHideRange) {
  marker->hideRange = 10;
  marker->fadeLength = 5;
  // Full alpha at 10 and beyond, none at 10 - 5 = 5 and nearer, linear between: at 7 it is (7 - 5)
  // / 5 = 0.4.
  const std::pair<float, float> cases[] = {{20, 1}, {10, 1}, {7, 0.4f}, {5, 0}, {2, 0}};
  for (auto [dist, alpha] : cases) {
    // The player stands at z = 5, so adding 5 makes dist the distance from the player.
    target->transform().SetPosition({0, 0, 5 + dist});
    frame();
    EXPECT_NEAR(marker->alpha(), alpha, 1e-4) << dist;
  }
  // A distance of 7 again, now to see that the 0.4 reaches the vertices that are drawn. Commands
  // hold an index into the list's shared vertex array.
  target->transform().SetPosition({0, 0, 12});
  frame();
  UiDrawList l = io.ui.CollectDrawList();
  auto cmds = l.For(marker->icon->gameObject());
  ASSERT_FALSE(cmds.empty());
  EXPECT_NEAR(l.vertices[cmds[0]->firstVertex].color.a, 0.4f, 1e-4);
  // A distance of 3 gives alpha 0, and then no commands are made at all rather than clear ones.
  target->transform().SetPosition({0, 0, 8});
  frame();
  EXPECT_TRUE(io.ui.CollectDrawList().commands.empty()) << "faded right out";
}

TEST_F(WaypointMarkerTest, NothingIsDrawnUntilTheMarkerIsWiredAndEnabled) {
  target->transform().SetPosition({0, 0, 50});
  marker->setEnabled(false);
  frame();
  EXPECT_TRUE(io.ui.CollectDrawList().commands.empty());
  marker->setEnabled(true);
  // A marker without a camera must get through the frame and stay hidden, then appear once a
  // camera is set.
  marker->camera.reset();
  frame();
  EXPECT_TRUE(io.ui.CollectDrawList().commands.empty()) << "no camera yet";
  marker->camera = cam;
  frame();
  EXPECT_FALSE(io.ui.CollectDrawList().commands.empty());
  // The target is straight ahead, so its icon sits at half of 1920.
  EXPECT_NEAR(icon().x, 960, 1e-2);
}

TEST_F(WaypointMarkerTest, MovesSmoothlyAfterItsFirstPlacement) {
  marker->smoothing = 10;
  target->transform().SetPosition({0, 0, 50});
  // The first placement ignores smoothing; otherwise the marker would slide in from wherever it
  // was created.
  frame();
  EXPECT_NEAR(icon().x, 960, 1e-2) << "the first placement is exact";
  target->transform().SetPosition({200, 0, 50});
  frame();
  float goal = cam->WorldToScreenPoint({200, 0, 50}).x;
  // The goal gets the same limit as the icon, in case the target projects past the right edge.
  goal = std::min(goal, 1920.0f - 48);
  float step = icon().x;
  // After one frame the icon must have left 960 without having arrived; a second later it is
  // within a pixel of the goal.
  EXPECT_GT(step, 960);
  EXPECT_LT(step, goal);
  app.seconds(1.0);
  EXPECT_NEAR(icon().x, goal, 1.0);
}

TEST_F(WaypointMarkerTest, PlacementUsesTheCameraAsTheRigsLeftItThisFrame) {
  VirtualCamera* rig = GameObject::Create("rig")->AddComponent<VirtualCamera>();
  rig->follow = &player->transform();
  rig->followOffset = {0, 3, -8};
  target->transform().SetPosition({6, 0, 40});
  frame();
  // The rig moves the camera during the next frame. A marker placed before the rig ran would use
  // last frame's camera and miss the projection checked below.
  player->transform().SetPosition({-20, 0, 5});
  frame();
  // If the camera had not followed to x = -20, the checks after this would pass without proving
  // the order, so the test stops here.
  ASSERT_NEAR(cam->transform().position().x, -20, 1e-3);
  Vector3 s = cam->WorldToScreenPoint({6, 0, 40});
  EXPECT_NEAR(icon().x, s.x, 1e-2);
  EXPECT_NEAR(icon().y, s.y, 1e-2);
}

TEST_F(WaypointMarkerTest, TheMarkerNeverTakesThePointer) {
  target->transform().SetPosition({0, 0, 50});
  frame();
  // No other widget is on the canvas, so a null result means that neither the icon nor any other
  // part of the marker catches the pointer there.
  EXPECT_EQ(io.ui.Raycast(icon()), nullptr);
}

}  // namespace
}  // namespace gs
