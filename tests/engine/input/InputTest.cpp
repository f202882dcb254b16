/*
 * Drives the input system through an injector and compares what the static Input queries answer
 * frame by frame. A test queues device events on inject, or calls io.input directly, then runs
 * frame(), and reads the result before the next frame() changes it. Presses and releases last one
 * frame, so the number of frame() calls between two checks is part of what is tested. The
 * parameterised suite sends keys, sticks, pad buttons and injected values through the same path to
 * named axes. The last two tests do without the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

using test::IoTest;

// One key's three answers in one value, so that a single EXPECT_EQ catches a wrong extra flag as
// well as a missing one.
struct KeyState {
  bool down, held, up;
  bool operator==(const KeyState&) const = default;
};
// Fills the fields by position, so the order must stay down, held, up. It reads the current frame,
// so call it after frame().
KeyState StateOf(Key k) { return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)}; }

// Adds nothing to IoTest; it gives these tests their own suite name, apart from AxisSources, which
// uses the same fixture.
class InputTest : public IoTest {};

// Four frames walk through the whole life of a press: down and held, held, up, nothing. The down
// frame already counts as held, and the up frame no longer does.
TEST_F(InputTest, KeyPressHoldReleaseEachReportedInExactlyOneFrame) {
  inject.KeyDown(Key::Space);
  frame();
  EXPECT_EQ(StateOf(Key::Space), (KeyState{true, true, false}));
  EXPECT_TRUE(Input::anyKeyDown());
  frame();
  EXPECT_EQ(StateOf(Key::Space), (KeyState{false, true, false})) << "held, no second down";
  inject.KeyUp(Key::Space);
  frame();
  EXPECT_EQ(StateOf(Key::Space), (KeyState{false, false, true}));
  frame();
  EXPECT_EQ(StateOf(Key::Space), (KeyState{false, false, false}));
}

// Held() takes no arguments and captures nothing, so its answer has to live outside the test body.
// It must be false again when the test ends, since the variable outlives it.
bool gHeld = false;
bool Held() { return gHeld; }

// Something above the game (a full-screen advertisement) holds the input: every query
// reads idle until it lets go, and then the devices read as they are.
TEST_F(InputTest, WhileHeldEveryQueryReadsIdle) {
  // Installing the predicate changes nothing while it answers false, which the check on D after
  // the first frame proves.
  Input::SetHeldWhile(Held);
  inject.KeyDown(Key::D);
  inject.PadButtonDown(0, PadButton::Start);
  inject.SetAxis("Horizontal", 1);
  frame();
  ASSERT_TRUE(Input::GetKey(Key::D));
  gHeld = true;
  // Tapped while the input is held, so even a fresh press must not show through.
  inject.TapKey(Key::Escape);
  frame();
  EXPECT_TRUE(Input::held());
  EXPECT_EQ(StateOf(Key::D), (KeyState{false, false, false}));
  EXPECT_EQ(StateOf(Key::Escape), (KeyState{false, false, false}));
  EXPECT_FALSE(Input::anyKey());
  EXPECT_FALSE(Input::GetPadButton(PadButton::Start));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "injected values too: the bot waits as well";
  EXPECT_TRUE(Input::IsPointerOverUi()) << "the pointer belongs to what holds the input";
  // No device event is queued here. D and the injected axis come back because their state was kept
  // underneath while the queries read idle.
  gHeld = false;
  frame();
  EXPECT_TRUE(Input::GetKey(Key::D));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Takes the predicate out again so that it does not reach beyond this test.
  Input::SetHeldWhile(nullptr);
}

// A press and release that arrive together would cancel out if both were applied in one frame, and
// a game polling once a frame would miss the tap. The release is put off to the next frame
// instead.
TEST_F(InputTest, TapBetweenTwoFramesIsSeenAsPressThenRelease) {
  inject.TapKey(Key::E);
  inject.KeyDown(Key::Q);  // queued after the tap: must keep its place behind it
  frame();
  EXPECT_EQ(StateOf(Key::E), (KeyState{true, true, false}));
  EXPECT_FALSE(Input::GetKey(Key::Q)) << "events after a deferred release wait with it";
  frame();
  EXPECT_EQ(StateOf(Key::E), (KeyState{false, false, true}));
  EXPECT_TRUE(Input::GetKeyDown(Key::Q));
}

// The mirror of the tap: W is already held, so the release takes this frame and the new press
// waits for the next. Collapsing the two would leave W looking held without a break.
TEST_F(InputTest, ReleaseAndPressAgainBetweenFramesGivesUpThenDown) {
  inject.KeyDown(Key::W);
  frame();
  inject.KeyUp(Key::W);
  inject.KeyDown(Key::W);
  frame();
  EXPECT_EQ(StateOf(Key::W), (KeyState{false, false, true}));
  frame();
  EXPECT_EQ(StateOf(Key::W), (KeyState{true, true, false}));
}

TEST_F(InputTest, KeyRepeatWhileHeldIsIgnored) {
  inject.KeyDown(Key::A);
  frame();
  // A second down without an up between them, as a keyboard's auto-repeat sends. It must not raise
  // the down flag again.
  inject.KeyDown(Key::A);
  frame();
  EXPECT_EQ(StateOf(Key::A), (KeyState{false, true, false}));
}

// Every source drives the same named axes.
struct AxisCase {
  // Names the case in failures and, with other characters replaced, in the test's own name, so
  // labels must stay distinct after that replacement.
  const char* label;
  // Queues the input for the case; the test runs it once, before its single frame.
  std::function<void(InputInjector&)> act;
  const char* axis;
  // What GetAxis gives after one frame. Keys reach a full 1 or -1 at once, so no smoothing over
  // frames is expected.
  float expected;
};
// GoogleTest finds this by argument type and prints the label in place of the bytes of the struct.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.label; }

// The fixture supplies inject and frame(), and the second base supplies GetParam().
class AxisSources : public IoTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisSources, ReachTheNamedAxis) {
  const AxisCase& c = GetParam();
  c.act(inject);
  frame();
  EXPECT_NEAR(Input::GetAxis(c.axis), c.expected, 1e-4) << c.label;
}

// The range past the dead zone is stretched back to 0..1, so 0.8 gives 0.55 / 0.75, about 0.733,
// and a full push still gives 1. The 0.2 case lies inside the zone and gives 0.
const float kStick = (0.8f - 0.25f) / 0.75f;  // 0.8 after the 0.25 radial dead zone

INSTANTIATE_TEST_SUITE_P(
    Input, AxisSources,
    ::testing::Values(
        AxisCase{"D", [](InputInjector& i) { i.KeyDown(Key::D); }, "Horizontal", 1},
        AxisCase{"left arrow", [](InputInjector& i) { i.KeyDown(Key::LeftArrow); }, "Horizontal", -1},
        AxisCase{"A and D cancel",
                 [](InputInjector& i) {
                   // Both directions held at once give -1 and 1, which must come out as 0 and not
                   // as whichever key came last.
                   i.KeyDown(Key::A);
                   i.KeyDown(Key::D);
                 },
                 "Horizontal", 0},
        AxisCase{"W", [](InputInjector& i) { i.KeyDown(Key::W); }, "Vertical", 1},
        AxisCase{"down arrow", [](InputInjector& i) { i.KeyDown(Key::DownArrow); }, "Vertical", -1},
        AxisCase{"Q looks left", [](InputInjector& i) { i.KeyDown(Key::Q); }, "Mouse X", -1},
        AxisCase{"E looks right", [](InputInjector& i) { i.KeyDown(Key::E); }, "Mouse X", 1},
        AxisCase{"left stick x", [](InputInjector& i) { i.PadAxis(0, PadAxis::LeftX, 0.8f); }, "Horizontal", kStick},
        AxisCase{"left stick pushed up", [](InputInjector& i) { i.PadAxis(0, PadAxis::LeftY, -1); }, "Vertical", 1},
        AxisCase{"left stick in dead zone", [](InputInjector& i) { i.PadAxis(0, PadAxis::LeftX, 0.2f); }, "Horizontal",
                 0},
        AxisCase{"right stick x", [](InputInjector& i) { i.PadAxis(0, PadAxis::RightX, -0.8f); }, "Mouse X", -kStick},
        AxisCase{"right stick does not move", [](InputInjector& i) { i.PadAxis(0, PadAxis::RightX, 1); }, "Horizontal",
                 0},
        AxisCase{"d-pad", [](InputInjector& i) { i.PadButtonDown(0, PadButton::DpadLeft); }, "Horizontal", -1},
        AxisCase{"injected", [](InputInjector& i) { i.SetAxis("Vertical", 0.3f); }, "Vertical", 0.3f},
        AxisCase{"injected beyond range", [](InputInjector& i) { i.SetAxis("Mouse X", 4); }, "Mouse X", 1},
        AxisCase{"keyboard beats a weaker injection",
                 [](InputInjector& i) {
                   // The result is the stronger value, not a sum: adding -1 and 0.3 would give
                   // -0.7.
                   i.KeyDown(Key::A);
                   i.SetAxis("Horizontal", 0.3f);
                 },
                 "Horizontal", -1},
        AxisCase{"second pad", [](InputInjector& i) { i.PadAxis(1, PadAxis::LeftY, 1); }, "Vertical", -1}),
    [](const ::testing::TestParamInfo<AxisCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "A and D
      // cancel" becomes A_and_D_cancel. The cast keeps a negative char from reaching isalnum,
      // which would be undefined.
      std::string n;
      for (const char* p = info.param.label; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return n;
    });

TEST_F(InputTest, SourcesCanBeReadSeparately) {
  inject.KeyDown(Key::E);
  // The widget value is filed under an owner, here the test object, and reads back as the Joystick
  // source. The same pointer must be given to ClearWidgetAxes to take it away.
  io.input.SetWidgetAxis(this, AxisId::MouseX, -0.4f);
  frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X", InputSource::Joystick), -0.4f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X", InputSource::Keyboard), 1.0f);
  // Without a source the stronger one wins: 1 from the keyboard over -0.4 from the widget.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  io.input.ClearWidgetAxes(this);
  // Read without another frame(), so clearing must take effect at once.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X", InputSource::Joystick), 0.0f);
}

// Look motion is the difference between two pointer positions, so this follows the remembered
// position through the moves as well as the button.
TEST_F(InputTest, MouseMotionLooksOnlyWhileTheLookButtonIsHeld) {
  io.input.OnMouseButton(1, true);
  inject.PointerMove({100, 100});
  frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the first position report is not a jump from the origin";
  io.input.OnMouseButton(1, false);
  frame();
  // These 5 px turn nothing, but they must still move the remembered position to 105. The next
  // move, to 108, then counts as 3 px; measured from 100 it would give 0.8.
  inject.PointerMove({105, 100});
  frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "plain motion (pointing at buttons) must not turn the view";
  io.input.OnMouseButton(1, true);
  inject.PointerMove({108, 100});
  frame();
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 0.3f, 1e-5) << "3 px at 0.1 per pixel";
  // 92 px at 0.1 would be 9.2, which is cut to the axis limit of 1.
  inject.PointerMove({200, 100});
  frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f) << "clamped";
  frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "no motion this frame";
}

// Button 0 and mousePosition follow whichever device is the primary pointer, so code written for a
// mouse also works with touch. The touch comes after the mouse button is up, and its press must
// read as a new one.
TEST_F(InputTest, PrimaryPointerIsTheMouseUntilATouchArrives) {
  inject.PointerDown({300, 200});
  frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{300, 200, 0}));
  inject.PointerMove({310, 220});
  frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{310, 220, 0}));
  inject.PointerUp({310, 220});
  frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  inject.TouchDown(7, {50, 60});
  frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first touch is the primary pointer";
  EXPECT_EQ(Input::mousePosition(), (Vector3{50, 60, 0}));
}

// Follows two overlapping touches. An ended touch stays in the list for the frame that reports
// Ended and leaves in the next, so an index is not a stable name for a finger: finger 2 moves from
// index 1 to 0 when finger 1 goes.
TEST_F(InputTest, TouchesGoThroughTheirPhasesAndLeave) {
  inject.TouchDown(1, {10, 10});
  frame();
  inject.TouchDown(2, {500, 300});
  inject.TouchMove(1, {20, 15});
  frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The movement from (10, 10) to (20, 15) since the last frame.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 5}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  inject.TouchUp(1, {20, 15});
  frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Finger 1 was the primary pointer, so its end also reads as button 0 going up, although finger
  // 2 is still down.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads as a default touch";
}

// The same deferral as for a tapped key: Began in one frame, Ended in the next, and then the touch
// is gone.
TEST_F(InputTest, ATouchBeganAndEndedBetweenFramesStillShowsItsPress) {
  inject.TouchDown(3, {40, 40});
  inject.TouchUp(3, {40, 40});
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// No release events are queued after EnterBackground, so whatever was down has to be let go by the
// system itself. Keys and pad buttons still report their up frame, so code waiting for a release
// gets one, and the touch ends as Canceled, not Ended.
TEST_F(InputTest, GoingToTheBackgroundReleasesEverythingHeld) {
  inject.KeyDown(Key::W);
  inject.PointerDown({10, 10});
  inject.TouchDown(4, {20, 20});
  inject.PadButtonDown(0, PadButton::A);
  inject.PadAxis(0, PadAxis::LeftX, 1);
  frame();
  ASSERT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
  app.EnterBackground();
  frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::W));
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_FALSE(io.input.GetMouseButton(0));
  EXPECT_TRUE(Input::GetPadButtonUp(PadButton::A));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "a stick held at focus loss must not keep walking";
}

// No OnControllerAdded call is made here, so the injected events alone make pad 2 known. The count
// is of pads, not of the highest index, hence 1.
TEST_F(InputTest, RemovingAControllerReleasesItsButtonsAndSticks) {
  inject.PadButtonDown(2, PadButton::Start);
  inject.PadAxis(2, PadAxis::LeftY, -1);
  frame();
  ASSERT_TRUE(Input::GetPadButton(PadButton::Start));
  ASSERT_EQ(io.input.controllerCount(), 1);
  // The stick was left at full deflection and will send nothing more, so removal has to clear its
  // axis as well as raise the button's up flag.
  io.input.OnControllerRemoved(2);
  frame();
  EXPECT_TRUE(Input::GetPadButtonUp(PadButton::Start));
  EXPECT_FALSE(Input::GetPadButton(PadButton::Start));
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(io.input.controllerCount(), 0);
}

// Games read axes each frame, so a misspelt name must not write a log line on each read.
TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOnce) {
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(app.log().count("Input axis 'Jump' is not set up"), 1);
}

TEST_F(InputTest, RebindingKeysChangesTheAxis) {
  io.input.BindKeys(AxisId::Horizontal, {Key::J}, {Key::L});
  // D is the default key for the right and J the new one for the left. If D still counted, the two
  // would cancel to 0 instead of giving -1.
  inject.KeyDown(Key::D);
  inject.KeyDown(Key::J);
  frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

TEST_F(InputTest, RebindingPadButtonsChangesTheAxisBesideTheStick) {
  io.input.OnControllerAdded(0);
  // The first button drives the axis to -1, as X shows below, and the pair replaces the D-pad.
  io.input.BindPadButtons(AxisId::Horizontal, PadButton::X, PadButton::B);
  io.input.BindPadButtons(AxisId::MouseX, PadButton::LeftShoulder, PadButton::Count);
  inject.PadButtonDown(0, PadButton::DpadRight);
  frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "the D-pad no longer walks";
  inject.PadButtonDown(0, PadButton::X);
  inject.PadButtonDown(0, PadButton::LeftShoulder);
  frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -1.0f) << "a button can look too";
  // The stick now pulls right while X still pulls left, so adding them would give something weaker
  // than -1.
  inject.PadAxis(0, PadAxis::LeftX, 0.5f);
  frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f) << "the stronger of stick and button";
  const float dz = io.input.stickDeadZone;
  EXPECT_NEAR(io.input.GetStick(AxisId::Horizontal), (0.5f - dz) / (1 - dz), 1e-4f) << "the stick alone";
}

TEST_F(InputTest, TypedTextIsReportedForOneFrame) {
  // The escapes are one two-byte UTF-8 character after the h; both bytes must arrive together and
  // in order.
  inject.Type("h\xC3\xA9");
  frame();
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
  frame();
  EXPECT_EQ(Input::inputString(), "");
}

// Uses a bare TestApp in place of the fixture, so the static queries must fall back to idle
// values.
TEST(InputWithoutSystem, ReadsAsIdle) {
  TestApp app;
  app.frames(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

// Names go both ways through one spelling, in lower case for letters, and an unknown name gives
// Key::None instead of failing.
TEST(KeyNames, RoundTripAndUnknown) {
  for (Key k : {Key::A, Key::Z, Key::Alpha5, Key::Space, Key::LeftShift, Key::UpArrow, Key::F12, Key::Slash, Key::AppBack})
    EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
  EXPECT_EQ(KeyName(Key::LeftShift), "left shift");
  EXPECT_EQ(KeyFromName("q"), Key::Q);
  EXPECT_EQ(KeyFromName("hyper"), Key::None);
}

}  // namespace
}  // namespace gs
