/*
 * Checks when overlapping 2D colliders on a canvas report an enter. The fixture holds two 40x40
 * boxes, each with a component that records the names of whatever enters it. Tests move, rotate or
 * switch off the boxes, let time pass so that a physics step runs, and compare the records. An
 * enter is reported once per overlap, so the records grow again after the two have separated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class Peg : public Component {
 public:
  // Repeated names are kept, so the size of the list is the number of enters so far.
  void OnTriggerEnter2D(Collider2D& other) override { hits.push_back(other.name()); }
  std::vector<std::string> hits;
};

class Collider2DTest : public test::IoTest {
 protected:
  Collider2DTest() {
    Screen::SetSize(1920, 1080);
    canvas = ui::CreateCanvas("Wheel");
    pointer = Box("Pointer", {0, 0}, {40, 40});
    peg = Box("Peg", {200, 0}, {40, 40});
  }
  GameObject* Box(const char* name, Vector2 at, Vector2 size) {
    GameObject* go = ui::AddNode(canvas, name, ui::Place::Centre(at, size));
    go->AddComponent<Collider2D>();
    go->AddComponent<Peg>();
    return go;
  }
  std::vector<std::string>& hits(GameObject* g) { return g->GetComponent<Peg>()->hits; }
  // Places the object in one jump, with no positions in between, and then lets the step find the
  // new overlap.
  void MoveTo(GameObject* g, Vector2 at) {
    g->GetComponent<RectTransform>()->anchoredPosition = at;
    app.seconds(0.02);  // at least one physics step
  }
  GameObject* canvas;
  GameObject* pointer;
  GameObject* peg;
};

TEST_F(Collider2DTest, EnteringFiresOnceOnBothAndAgainAfterLeaving) {
  frame();
  EXPECT_TRUE(hits(pointer).empty());
  // Two boxes with half sizes of 20 overlap while their centres are less than 40 apart on both
  // axes: 30 touches, 100 does not.
  MoveTo(peg, {30, 0});
  EXPECT_EQ(hits(pointer), (std::vector<std::string>{"Peg"}));
  EXPECT_EQ(hits(peg), (std::vector<std::string>{"Pointer"}));
  MoveTo(peg, {20, 10});
  EXPECT_EQ(hits(pointer).size(), 1u) << "staying inside is not a new enter";
  MoveTo(peg, {100, 0});
  MoveTo(peg, {0, 0});
  EXPECT_EQ(hits(pointer).size(), 2u);
  peg->SetActive(false);
  // Time passes while the peg is off, which ends the old overlap. The peg then comes back 5 units
  // from the pointer and counts as a new enter.
  MoveTo(pointer, {5, 0});
  peg->SetActive(true);
  app.seconds(0.05);
  EXPECT_EQ(hits(pointer).size(), 3u) << "switching off ends the overlap";
}

TEST_F(Collider2DTest, RotatedBoxesAndCirclesOverlapByTheirRealShape) {
  // Side by side, 45 apart: squares of 40 miss, but a square turned 45° reaches 28 out.
  MoveTo(peg, {45, 0});
  EXPECT_TRUE(hits(pointer).empty());
  // The turned square reaches 20 * 1.414 = 28.3 along x, and 28.3 + 20 is more than the distance
  // of 45.
  peg->transform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
  app.seconds(0.02);
  EXPECT_EQ(hits(pointer).size(), 1u);

  // A circle of radius 20 at 45, 45 from a square's centre stays clear of its corner.
  peg->transform().SetLocalRotation(Quaternion::identity());
  auto* c = peg->GetComponent<Collider2D>();
  c->shape = Collider2D::Shape::Circle;
  // The square's corner is at (20, 20). From (45, 45) it is 35.4 away, outside the radius of 20;
  // from (30, 30) it is 14.1 away, inside.
  MoveTo(peg, {45, 45});
  EXPECT_EQ(hits(pointer).size(), 1u);
  MoveTo(peg, {30, 30});
  EXPECT_EQ(hits(pointer).size(), 2u);
}

TEST_F(Collider2DTest, TwoSolidCollidersReportNothing) {
  pointer->GetComponent<Collider2D>()->isTrigger = false;
  peg->GetComponent<Collider2D>()->isTrigger = false;
  MoveTo(peg, {0, 0});
  EXPECT_TRUE(hits(pointer).empty());
}

TEST_F(Collider2DTest, WheelSpinCarriesPegsPastThePointer) {
  // Pegs on a spinning wheel, starting between two pegs: each passes the pointer once a turn.
  GameObject* wheel = ui::AddNode(canvas, "WheelDisc", ui::Place::Centre({0, -300}, {600, 600}));
  for (int i = 0; i < 8; ++i) {
    GameObject* p = ui::AddNode(wheel, "peg" + std::to_string(i), ui::Place::Centre({}, {20, 20}));
    float a = i * 45.0f * Mathf::Deg2Rad;
    p->GetComponent<RectTransform>()->anchoredPosition = {280 * std::sin(a), 280 * std::cos(a)};
    p->AddComponent<Collider2D>();
  }
  // Puts the pointer on the top rim of the wheel, where pegs circling at radius 280 pass through
  // it.
  pointer->GetComponent<RectTransform>()->anchoredPosition = {0, -300 + 300};
  peg->SetActive(false);
  for (int step = 0; step < 360; ++step) {
    // The half-peg offset of 22.5 degrees starts the pointer in a gap. One degree moves a peg
    // about 4.9 units, far less than its width of 20, so none can skip past between steps.
    wheel->transform().SetLocalRotation(Quaternion::Euler(0, 0, static_cast<float>(step) + 22.5f));
    app.seconds(0.02);
  }
  EXPECT_EQ(hits(pointer).size(), 8u);
}

}  // namespace
}  // namespace gs
