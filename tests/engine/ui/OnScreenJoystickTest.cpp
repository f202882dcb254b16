/*
 * Checks that on-screen sticks turn pointer and touch drags into input axes, and that the axes
 * return to zero on release or when the stick is hidden. The fixture places a movement stick on
 * the left and a horizontal-only look stick on the right, each feeding its own pair of axes. Drags
 * are given in pixels from a stick's centre, and 100 pixels mean full deflection.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class JoystickTest : public test::IoTest {
 protected:
  JoystickTest() {
    Screen::SetSize(1280, 720);  // scale 2/3: the range of 150 units is 100 px
    canvas = ui::CreateCanvas("HUD");
    stick = ui::AddJoystick(canvas, "Joystick", ui::Place::BottomLeft({150, 150}, {300, 300}));
    look = ui::AddJoystick(canvas, "Look", ui::Place::BottomRight({-150, 150}, {300, 300}), AxisId::MouseX,
                           AxisId::MouseY);
    look->axes = OnScreenJoystick::Axes::HorizontalOnly;
    // Taken after the screen size is set, since the pixel position depends on the canvas scale:
    // 300 units * 2/3 = 200 pixels on both axes.
    centre = stick->GetComponent<RectTransform>()->screenCenter();
    lookCentre = look->GetComponent<RectTransform>()->screenCenter();
  }
  GameObject* canvas;
  OnScreenJoystick* stick;
  OnScreenJoystick* look;
  Vector2 centre, lookCentre;
};

TEST_F(JoystickTest, DragDeflectsTheAxesAndReleaseReturnsThemToZero) {
  ASSERT_NEAR(centre.x, 200, 1e-3);
  ASSERT_NEAR(centre.y, 200, 1e-3);
  inject.PointerDown(centre);
  frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(stick->isHeld());
  inject.PointerMove(centre + Vector2{50, 0});
  frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.0f, 1e-4);
  inject.PointerMove(centre + Vector2{-30, 40});
  frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.4f, 1e-4);
  // The handle lives in canvas units, so -30 pixels divided by 2/3 gives -45.
  EXPECT_NEAR(stick->handle->anchoredPosition.x, -45, 1e-2) << "the thumb follows, in reference units";
  // Far beyond the range: held on the unit circle.
  inject.PointerMove(centre + Vector2{400, 400});
  frame();
  // The direction is kept and the length cut to 1, so a diagonal gives about 0.707 on each axis
  // and not 1 on both.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(Input::GetAxis("Vertical"), std::sqrt(0.5f), 1e-4);
  inject.PointerUp(centre + Vector2{400, 400});
  frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(stick->handle->anchoredPosition, Vector2{});
  EXPECT_FALSE(stick->isHeld());
}

TEST_F(JoystickTest, ATinyDeflectionIsReportedAsIs) {
  // The press alone deflects the stick, because the offset counts from its centre and not from
  // where the finger landed: 1 pixel of 100 is 0.01.
  inject.PointerDown(centre + Vector2{1, 0});
  frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.01f, 1e-4) << "no dead zone: the game treats any deflection as a move";
}

TEST_F(JoystickTest, HidingTheStickWhileHeldReleasesIt) {
  inject.PointerDown(centre + Vector2{80, 0});
  frame();
  ASSERT_GT(Input::GetAxis("Horizontal"), 0.5f);
  stick->gameObject()->SetActive(false);
  // Read without a frame in between, so hiding the stick has to clear the axis at once.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  inject.PointerMove(centre + Vector2{90, 0});
  frame();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "a hidden stick takes no more drags";
}

TEST_F(JoystickTest, MoveAndLookSticksWorkTogetherUnderTwoThumbs) {
  inject.TouchDown(1, centre);
  inject.TouchDown(2, lookCentre);
  frame();
  inject.TouchMove(1, centre + Vector2{0, 100});
  // The vertical part must be dropped before the length is limited. (-100, 60) is about 117 pixels
  // long, and limiting it first would leave about -0.86 instead of the full -1.
  inject.TouchMove(2, lookCentre + Vector2{-100, 60});
  frame();
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-4);
  EXPECT_NEAR(Input::GetAxis("Mouse X", InputSource::Joystick), -1.0f, 1e-4);
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f) << "the look stick is horizontal only";
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "the look stick does not steer";
  inject.TouchUp(2, lookCentre);
  frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-4) << "the other thumb still holds its stick";
}

TEST_F(JoystickTest, KeyboardAndStickShareTheAxis) {
  inject.KeyDown(Key::A);
  inject.PointerDown(centre + Vector2{30, 0});
  frame();
  // The key gives -1 and the stick 0.3. The larger magnitude is taken and the two are not added,
  // which would give -0.7. Asking for the joystick source alone still returns the stick's own
  // value.
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f) << "the stronger source wins";
  EXPECT_NEAR(Input::GetAxis("Horizontal", InputSource::Joystick), 0.3f, 1e-4);
}

}  // namespace
}  // namespace gs
