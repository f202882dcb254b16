/*
 * Checks how canvases turn a tree of UI objects into a flat draw list, and how reference units map
 * to screen pixels. The tests build a small hierarchy, collect the list and compare the order,
 * bounds and vertex colours of its commands. A list is a snapshot, so it is collected again after
 * a change to the tree. Two y directions are in play: layout and screen corners count y upwards
 * from the bottom, while draw list vertices count it downwards from the top.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"
#include "support/UiHelpers.h"

namespace gs {
namespace {

using test::MeshBounds;

// One screen with its expected scale and canvas size. `match` blends the width ratio (0) with the
// height ratio (1) to the 1920x1080 reference, and the size is the screen divided by the scale:
// 2400 / 1.118034 is about 2146.6 and 1080 / 1.118034 about 966.
struct ScaleCase {
  int w, h;
  float match;
  float scale;
  Vector2 size;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to name the case in a
// failure; without it the struct would be printed as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.w << "x" << c.h << " match " << c.match; }

class CanvasScale : public test::IoTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FitsTheReferenceLayoutToTheScreen) {
  const ScaleCase& c = GetParam();
  Screen::SetSize(c.w, c.h);
  Canvas* canvas = ui::CreateCanvas("c")->GetComponent<Canvas>();
  // The scale is read right after this change with no frame in between, so it must not depend on a
  // later update.
  canvas->matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
  // The looser tolerance allows for expected sizes that are rounded to a tenth of a unit.
  EXPECT_NEAR(canvas->size().x, c.size.x, 0.05);
  EXPECT_NEAR(canvas->size().y, c.size.y, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1920, 1080, 0.5f, 1.0f, {1920, 1080}},
                                           ScaleCase{1280, 720, 0.5f, 2.0f / 3.0f, {1920, 1080}},
                                           ScaleCase{3840, 2160, 0.5f, 2.0f, {1920, 1080}},
                                           // A tall phone: sqrt(1.25 × 1) with the 0.5 blend.
                                           ScaleCase{2400, 1080, 0.5f, 1.118034f, {2146.6f, 966.0f}},
                                           ScaleCase{2400, 1080, 1.0f, 1.0f, {2400, 1080}},
                                           ScaleCase{2400, 1080, 0.0f, 1.25f, {1920, 864}}));

// At 1920x1080 the canvas scale is 1, so units and pixels have the same size in these tests until
// one changes the screen.
class CanvasDraw : public test::IoTest {
 protected:
  CanvasDraw() {
    Screen::SetSize(1920, 1080);
    canvas = ui::CreateCanvas("HUD");
  }
  GameObject* canvas;
};

TEST_F(CanvasDraw, ParentsDrawBeforeChildrenAndSiblingsInOrder) {
  Image* panel = ui::AddPanel(canvas, "Panel", ui::Place::Centre({}, {800, 600}), Color::blue());
  Image* a = ui::AddPanel(panel->gameObject(), "A", ui::Place::Centre({-100, 0}, {100, 100}), Color::red());
  Image* b = ui::AddPanel(panel->gameObject(), "B", ui::Place::Centre({100, 0}, {100, 100}), Color::green());
  UiDrawList l = io.ui.CollectDrawList();
  // Three commands for three panels: the canvas object itself draws nothing.
  ASSERT_EQ(l.commands.size(), 3u);
  EXPECT_EQ(l.commands[0].source, panel->gameObject());
  EXPECT_EQ(l.commands[1].source, a->gameObject());
  EXPECT_EQ(l.commands[2].source, b->gameObject());
  // The order becomes panel, B, A. The parent still comes first, since only the order among
  // siblings has changed.
  a->transform().SetAsLastSibling();
  l = io.ui.CollectDrawList();
  EXPECT_EQ(l.commands[2].source, a->gameObject());
}

TEST_F(CanvasDraw, MeshesAreInTopLeftPixelsWithTheirColour) {
  // 200×100 with its top-left corner 50 in from the canvas's top-left.
  Image* img = ui::AddPanel(canvas, "Box", ui::Place::TopLeft({50, -50}, {200, 100}), Color(1, 0.5f, 0, 1));
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 1u);
  const UiDrawCommand& c = l.commands[0];
  EXPECT_EQ(c.kind, UiDrawCommand::Kind::Mesh);
  EXPECT_EQ(c.sprite, nullptr);
  // One rectangle is two triangles, hence six indices.
  EXPECT_EQ(c.indexCount, 6u);
  test::Bounds b = MeshBounds(l, c);
  // The offset of -50 means down in layout space, which becomes +50 in draw space: x runs from 50
  // to 250 and y from 50 to 150.
  EXPECT_NEAR(b.minX, 50, 1e-3);
  EXPECT_NEAR(b.maxX, 250, 1e-3);
  EXPECT_NEAR(b.minY, 50, 1e-3);
  EXPECT_NEAR(b.maxY, 150, 1e-3);
  EXPECT_EQ(l.vertices[c.firstVertex].color, img->color);
}

TEST_F(CanvasDraw, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
  Image* panel = ui::AddPanel(canvas, "Panel", ui::Place::Fill(), Color::blue());
  Image* child = ui::AddPanel(panel->gameObject(), "Child", ui::Place::Fill(), Color::red());
  panel->setEnabled(false);
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 1u) << "a disabled graphic does not hide its children";
  EXPECT_EQ(l.commands[0].source, child->gameObject());
  // Deactivating the object takes the whole subtree out, unlike disabling its Image, which left
  // the child visible.
  panel->gameObject()->SetActive(false);
  EXPECT_TRUE(io.ui.CollectDrawList().commands.empty());
}

TEST_F(CanvasDraw, CanvasGroupAlphasMultiplyDownTheTree) {
  Image* panel = ui::AddPanel(canvas, "Panel", ui::Place::Fill(), Color(1, 1, 1, 0.8f));
  Image* child = ui::AddPanel(panel->gameObject(), "Child", ui::Place::Fill(), Color(1, 1, 1, 1));
  panel->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  child->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 2u);
  // The panel's own alpha times its group: 0.8 * 0.5 = 0.4. The child passes through both groups:
  // 1 * 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(l.vertices[l.commands[0].firstVertex].color.a, 0.4f);
  EXPECT_FLOAT_EQ(l.vertices[l.commands[1].firstVertex].color.a, 0.25f);
  // At zero alpha the commands are dropped altogether, the child's included, instead of being
  // listed with invisible vertices.
  panel->GetComponent<CanvasGroup>()->setAlpha(0);
  EXPECT_TRUE(io.ui.CollectDrawList().commands.empty());
}

TEST_F(CanvasDraw, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
  // The popup is created before HUD2 but sorted above it. The panels are also added in the reverse
  // of the expected draw order, so creation order cannot give the right answer by chance.
  GameObject* popup = ui::CreateCanvas("Popup", 10);
  GameObject* hud2 = ui::CreateCanvas("HUD2", 0);
  Image* p = ui::AddPanel(popup, "P", ui::Place::Fill(), Color::red());
  Image* h = ui::AddPanel(hud2, "H", ui::Place::Fill(), Color::blue());
  Image* first = ui::AddPanel(canvas, "F", ui::Place::Fill(), Color::green());
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 3u);
  // The fixture's canvas and HUD2 are not told apart by a higher order, and the one created first
  // is drawn first.
  EXPECT_EQ(l.commands[0].source, first->gameObject());
  EXPECT_EQ(l.commands[1].source, h->gameObject());
  EXPECT_EQ(l.commands[2].source, p->gameObject());
}

TEST_F(CanvasDraw, OutlineDrawsFourOffsetCopiesBehindItsGraphic) {
  Image* img = ui::AddPanel(canvas, "Name", ui::Place::Centre({}, {100, 100}), Color(1, 1, 1, 0.5f));
  Outline* o = img->gameObject()->AddComponent<Outline>();
  o->effectColor = Color(0, 0, 1, 1);
  o->effectDistance = {4, -4};
  UiDrawList l = io.ui.CollectDrawList();
  // Four outline copies come first and the graphic itself last, at index 4, so that it covers
  // them.
  ASSERT_EQ(l.commands.size(), 5u);
  test::Bounds main = MeshBounds(l, l.commands[4]);
  EXPECT_FALSE(l.commands[4].outline);
  for (int i = 0; i < 4; ++i) {
    const UiDrawCommand& c = l.commands[i];
    EXPECT_TRUE(c.outline);
    EXPECT_EQ(l.vertices[c.firstVertex].color, Color(0, 0, 1, 0.5f)) << "tinted, with the graphic's alpha";
    test::Bounds b = MeshBounds(l, c);
    // The copies go to different sides of the graphic, so the distance is compared without its
    // sign.
    EXPECT_NEAR(std::fabs(b.minX - main.minX), 4, 1e-3);
    EXPECT_NEAR(std::fabs(b.minY - main.minY), 4, 1e-3);
  }
}

TEST_F(CanvasDraw, WorldSpaceCanvasIsProjectedThroughTheMainCameraAndTakesNoPointer) {
  GameObject* camObj = GameObject::Create("cam");
  // The tag is what makes this the main camera that world-space canvases are projected through.
  camObj->setTag("MainCamera");
  camObj->AddComponent<Camera>();
  // With no rotation the camera looks along +z, so from z = -10 it faces the label at the origin.
  camObj->transform().SetPosition({0, 0, -10});
  GameObject* label = GameObject::Create("label");
  label->AddComponent<RectTransform>()->sizeDelta = {2, 1};
  label->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
  Image* img = ui::AddPanel(label, "bg", ui::Place::Fill(), Color::white());
  UiDrawList l = io.ui.CollectDrawList();
  ASSERT_EQ(l.commands.size(), 1u);
  test::Bounds b = MeshBounds(l, l.commands[0]);
  // Centred on screen, narrower than it is far.
  EXPECT_NEAR((b.minX + b.maxX) * 0.5f, 960, 0.5);
  EXPECT_NEAR((b.minY + b.maxY) * 0.5f, 540, 0.5);
  // The label measures 2 by 1 units and faces the camera squarely, so projection keeps the 2:1
  // ratio whatever its size on screen.
  EXPECT_NEAR((b.maxX - b.minX) / (b.maxY - b.minY), 2.0f, 1e-3);
  EXPECT_EQ(io.ui.Raycast({960, 540}), nullptr);
  // From z = 10, still looking along +z, the label lies behind the camera and must yield no
  // command instead of a mirrored one.
  camObj->transform().SetPosition({0, 0, 10});
  camObj->transform().SetRotation(Quaternion::identity());
  EXPECT_TRUE(io.ui.CollectDrawList().commands.empty()) << "behind the camera";
  (void)img;
}

TEST_F(CanvasDraw, RectTransformPlacesAnchorsPivotsRotationAndScale) {
  GameObject* parent = ui::AddNode(canvas, "Parent", ui::Place::BottomLeft({100, 100}, {400, 200}));
  RectTransform* rt = parent->GetComponent<RectTransform>();
  Vector2 c[4];
  ASSERT_TRUE(rt->GetScreenCorners(c));
  // Corner 0 is the bottom left and corner 2 the top right: (100, 100) plus the size of 400x200
  // gives (500, 300).
  EXPECT_EQ(c[0], (Vector2{100, 100}));
  EXPECT_EQ(c[2], (Vector2{500, 300}));

  // Stretched with margins: 10 left, 20 bottom, 30 right, 40 top.
  RectTransform* child = ui::AddNode(parent, "Child", ui::Place::Fill(10, 20, 30, 40))->GetComponent<RectTransform>();
  ASSERT_TRUE(child->GetScreenCorners(c));
  // The margins count from the parent's edges: left 100 + 10 and bottom 100 + 20, then right 500 -
  // 30 and top 300 - 40. That leaves 360x140.
  EXPECT_EQ(c[0], (Vector2{110, 120}));
  EXPECT_EQ(c[2], (Vector2{470, 260}));
  EXPECT_EQ(child->size(), (Vector2{360, 140}));

  // Rotating the parent a quarter turn (anticlockwise) about its centre carries the child.
  parent->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  // The position refers to the pivot, so it has to move to the old centre, (100 + 200, 100 + 100),
  // for the rectangle to stay where it was.
  parent->GetComponent<RectTransform>()->anchoredPosition = {300, 200};
  parent->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  Vector2 centre = rt->screenCenter();
  EXPECT_NEAR(centre.x, 300, 1e-3);
  EXPECT_NEAR(centre.y, 200, 1e-3);
  ASSERT_TRUE(rt->GetScreenCorners(c));
  // From the centre the corner lies at (-200, -100). A quarter turn anticlockwise maps (x, y) to
  // (-y, x), so it goes to (100, -200), which is (400, 0) on screen.
  EXPECT_NEAR(c[0].x, 400, 1e-3) << "the bottom-left corner swings to the right";
  EXPECT_NEAR(c[0].y, 0, 1e-3);

  parent->transform().SetLocalRotation(Quaternion::identity());
  parent->transform().SetLocalScale({2, 2, 1});
  ASSERT_TRUE(rt->GetScreenCorners(c));
  EXPECT_NEAR(c[2].x - c[0].x, 800, 1e-3);

  // Screen points map back into local units and a pivot can be put on a screen point.
  Vector2 local = child->ScreenToLocal(child->screenCenter());
  // The parent is still scaled by 2 here, so the conversion has to undo the scale as well as the
  // offset.
  EXPECT_NEAR(local.x, child->rect().center().x, 1e-3);
  EXPECT_NEAR(local.y, child->rect().center().y, 1e-3);
  child->SetScreenPosition({1000, 700});
  EXPECT_NEAR(child->screenCenter().x, 1000, 1e-2);
  EXPECT_NEAR(child->screenCenter().y, 700, 1e-2);
}

TEST_F(CanvasDraw, ReferenceUnitsScaleWithTheScreen) {
  // The screen changes after the canvas was made. The scale is now 2/3, so the margin of 64
  // becomes about 42.67 pixels and the 192x96 button 128x64.
  Screen::SetSize(1280, 720);
  RectTransform* rt =
      ui::AddNode(canvas, "Btn", ui::Place::TopRight({-64, -64}, {192, 96}))->GetComponent<RectTransform>();
  Vector2 c[4];
  ASSERT_TRUE(rt->GetScreenCorners(c));
  EXPECT_NEAR(c[2].x, 1280 - 64 * 2.0f / 3.0f, 1e-3);
  EXPECT_NEAR(c[2].y, 720 - 64 * 2.0f / 3.0f, 1e-3);
  EXPECT_NEAR(c[2].x - c[0].x, 128, 1e-3);
  EXPECT_NEAR(c[2].y - c[0].y, 64, 1e-3);
}

}  // namespace
}  // namespace gs
