/*
 * Walks the UI focus with keys, pad buttons and a stick, and checks which widget has it, what gets
 * pressed and when the focus ring shows. Each test starts with four buttons, whose callbacks add
 * their names to clicked, and sends input through helpers that also run the frames needed to
 * handle it. Focus and ring are separate states: the focus can stay on a widget while the ring is
 * hidden. Most tests begin with a Tab because the first key only reveals the ring.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/AllocationHook.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

using ui::Place;

// A 2 × 2 grid of buttons under a title row, on a 1920×1080 screen; a panel over it.
class UiFocusTest : public test::IoTest {
 protected:
  UiFocusTest() {
    Screen::SetSize(1920, 1080);
    canvas = ui::CreateCanvas("Menu");
    // Offsets count from the canvas centre with y upward, so TopLeft covers x 510 to 810 and y 580
    // to 700 on screen.
    for (auto [name, x, y] : {std::tuple{"TopLeft", -300.0f, 100.0f}, std::tuple{"TopRight", 300.0f, 100.0f},
                              std::tuple{"BottomLeft", -300.0f, -100.0f}, std::tuple{"BottomRight", 300.0f, -100.0f}})
      buttons.push_back(Add(canvas, name, {x, y}));
  }
  // The name serves as object name, label and entry in clicked. The callback keeps its own
  // std::string because a caller may pass a pointer that dies with the call, as the Row buttons
  // below do.
  Button* Add(GameObject* parent, const char* name, Vector2 at) {
    return ui::AddButton(parent, name, Place::Centre(at, {300, 120}), name, [this, n = std::string(name)] { clicked.push_back(n); });
  }
  // Gives an empty string when nothing has the focus. It does not look at the ring, so a hidden
  // ring can still come with a name.
  std::string Focused() {
    Selectable* s = io.ui.focus().focused();
    return s ? s->gameObject()->name() : "";
  }
  void Tap(Key k) {
    inject.TapKey(k);
    frame(2);
  }
  // Press and release each get a frame of their own, so that the press is seen as down and the
  // next call counts as a new press.
  void Pad(PadButton b) {
    inject.PadButtonDown(0, b);
    frame();
    inject.PadButtonUp(0, b);
    frame();
  }
  GameObject* canvas;
  std::vector<Button*> buttons;
  std::vector<std::string> clicked;
};

TEST_F(UiFocusTest, TheFirstKeyShowsTheRingOnTheFirstButtonThenTabWalksInReadingOrder) {
  frame();
  EXPECT_FALSE(io.ui.focus().ringVisible());
  Tap(Key::Tab);
  EXPECT_EQ(Focused(), "TopLeft") << "the first key only shows where the focus is";
  EXPECT_TRUE(io.ui.focus().ringVisible());
  std::vector<std::string> walk;
  // Reading order is row by row from the top, left to right within a row; the fourth Tab wraps to
  // the start.
  for (int i = 0; i < 4; ++i) {
    Tap(Key::Tab);
    walk.push_back(Focused());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"TopRight", "BottomLeft", "BottomRight", "TopLeft"}));
  // Shift stays down over the whole tap, and from TopLeft one step back wraps to the last button.
  inject.KeyDown(Key::LeftShift);
  Tap(Key::Tab);
  inject.KeyUp(Key::LeftShift);
  frame();
  EXPECT_EQ(Focused(), "BottomRight") << "Shift+Tab goes back, wrapping";
  EXPECT_TRUE(clicked.empty());
}

TEST_F(UiFocusTest, ArrowsDpadAndStickMoveToTheNeighbourInThatDirection) {
  Tap(Key::Tab);
  struct Case {
    const char* how;
    std::function<void()> move;
    const char* expected;
  };
  // The cases form one walk: each starts where the one before it ended, so they cannot be
  // reordered or run alone. The stick case returns the axis to 0, since a direction still held
  // would repeat during later cases.
  const std::vector<Case> cases = {
      {"right arrow", [&] { Tap(Key::RightArrow); }, "TopRight"},
      {"down arrow", [&] { Tap(Key::DownArrow); }, "BottomRight"},
      {"D-pad left", [&] { Pad(PadButton::DpadLeft); }, "BottomLeft"},
      {"stick up", [&] { inject.PadAxis(0, PadAxis::LeftY, -1); frame(); inject.PadAxis(0, PadAxis::LeftY, 0); frame(); }, "TopLeft"},
      {"left at the edge stays", [&] { Tap(Key::LeftArrow); }, "TopLeft"},
      // Walking moved onto a face button leaves the ring on the D-pad and the stick.
      {"a button bound to walking does not move it",
       [&] {
         io.input.BindPadButtons(AxisId::Horizontal, PadButton::DpadLeft, PadButton::X);
         Pad(PadButton::X);
       },
       "TopLeft"},
      {"nor does the D-pad stop moving it", [&] { Pad(PadButton::DpadRight); }, "TopRight"},
  };
  for (const Case& c : cases) {
    c.move();
    EXPECT_EQ(Focused(), c.expected) << c.how;
  }
}

TEST_F(UiFocusTest, AHeldDirectionRepeatsAfterAPause) {
  Tap(Key::Tab);
  // These continue the left column below BottomLeft at y -250, -400 and -550, giving the held key
  // a straight path with one button to spare after Row1. The temporary string lives only until Add
  // returns.
  for (int i = 0; i < 3; ++i) Add(canvas, ("Row" + std::to_string(i)).c_str(), {-300, -250.0f - 150.0f * i});
  inject.KeyDown(Key::DownArrow);
  // The press itself moves one step at once, from TopLeft to BottomLeft.
  frame();
  EXPECT_EQ(Focused(), "BottomLeft");
  app.seconds(UiFocus::kRepeatDelay - 0.1);
  EXPECT_EQ(Focused(), "BottomLeft") << "no repeat before the pause";
  // The key has now been down for the delay plus one and a half repeats. Steps fall at the delay
  // (Row0) and one interval later (Row1); stopping halfway to the next step keeps frame rounding
  // from changing the count.
  app.seconds(0.1 + UiFocus::kRepeatEvery * 1.5);
  EXPECT_EQ(Focused(), "Row1") << "then one step per repeat";
  inject.KeyUp(Key::DownArrow);
  frame(30);
  EXPECT_EQ(Focused(), "Row1");
}

TEST_F(UiFocusTest, ReturnSpaceAndPadAPressTheFocusedButtonOnce) {
  Tap(Key::Tab);
  Tap(Key::Return);
  Tap(Key::RightArrow);
  Tap(Key::Space);
  Tap(Key::DownArrow);
  Pad(PadButton::A);
  // One entry for each press also shows that holding a key over several frames does not press
  // again.
  EXPECT_EQ(clicked, (std::vector<std::string>{"TopLeft", "TopRight", "BottomRight"}));
}

TEST_F(UiFocusTest, APanelOpenedOverTheFocusTakesItAndGivesItBackWhenItCloses) {
  Tap(Key::Tab);
  Tap(Key::RightArrow);
  ASSERT_EQ(Focused(), "TopRight");
  GameObject* panel = ui::AddPanel(canvas, "Panel", Place::Fill(), Color::black())->gameObject();
  Add(panel, "Cancel", {-200, 0});
  Button* ok = Add(panel, "Ok", {200, 0});
  // Without the flag the walk would have Cancel first, as it lies to the left in the same row.
  ok->focusFirst = true;
  frame();
  EXPECT_EQ(Focused(), "Ok") << "the panel's first-focus button";
  // Ok is last in the panel, so Tab wraps to Cancel instead of going on to the buttons beneath.
  Tap(Key::Tab);
  EXPECT_EQ(Focused(), "Cancel") << "only the panel on top is walked";
  Tap(Key::Tab);
  EXPECT_EQ(Focused(), "Ok");
  panel->SetActive(false);
  frame();
  EXPECT_EQ(Focused(), "TopRight") << "back where it was before the panel";
  panel->SetActive(true);
  frame();
  EXPECT_EQ(Focused(), "Ok") << "a panel opened again starts at its first button";
}

TEST_F(UiFocusTest, HiddenDisabledAndUnnavigableButtonsAreSkipped) {
  // Three separate reasons to be skipped, one for each button: not interactable, not navigable,
  // and inactive.
  buttons[1]->interactable = false;
  buttons[2]->navigable = false;
  buttons[3]->gameObject()->SetActive(false);
  Tap(Key::Tab);
  // With one candidate left, Tab wraps back onto the same button.
  Tap(Key::Tab);
  EXPECT_EQ(Focused(), "TopLeft") << "the only one left";
  Tap(Key::DownArrow);
  Tap(Key::RightArrow);
  EXPECT_EQ(Focused(), "TopLeft");
}

TEST_F(UiFocusTest, AFocusedSliderTakesLeftAndRightAsStepsAndAToggleFlips) {
  Slider* s = ui::AddSlider(canvas, "Volume", Place::Centre({-300, -300}, {400, 60}), Color::white(), Color::black());
  s->SetRange(0, 100);
  s->wholeNumbers = true;
  // The second argument keeps this setup change from being reported.
  s->SetValue(50, false);
  Toggle* t = ui::AddToggle(canvas, "Shake", Place::Centre({300, -300}, {96, 96}), Color::black(), Color::white());
  frame();
  io.ui.focus().SetFocus(s);
  // One step is 5 on this range of 0 to 100: 50 goes to 55 and then 60, and the D-pad takes it
  // back to 55. The focus stays on the slider meanwhile.
  Tap(Key::RightArrow);
  Tap(Key::RightArrow);
  EXPECT_FLOAT_EQ(s->value(), 60);
  Pad(PadButton::DpadLeft);
  EXPECT_FLOAT_EQ(s->value(), 55);
  Tap(Key::Return);
  EXPECT_FLOAT_EQ(s->value(), 55) << "pressing a slider does not jump it";
  io.ui.focus().SetFocus(t);
  Tap(Key::Return);
  EXPECT_TRUE(t->isOn());
}

TEST_F(UiFocusTest, KeysThatEndTypingOrAreBeingBoundDoNotMoveOrPress) {
  InputField* f = ui::AddInputField(canvas, "Name", Place::Centre({0, 350}, {400, 96}), "name");
  Tap(Key::Tab);
  io.ui.focus().SetFocus(f);
  Tap(Key::Return);
  ASSERT_TRUE(f->isFocused()) << "Return starts editing the focused field";
  inject.Type("Rex");
  // The right arrow belongs to the field while it is being edited, and the Return after it ends
  // editing without also counting as a press that would start it again.
  Tap(Key::RightArrow);
  Tap(Key::Return);
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(Focused(), "Name") << "arrows and the Return that ends typing stay in the field";
  EXPECT_TRUE(clicked.empty());
  // While key capture is on, a key is meant for a binding, so Tab must not walk and Return must
  // not press.
  io.ui.SetKeyCapture(true);
  Tap(Key::Tab);
  Tap(Key::Return);
  EXPECT_EQ(Focused(), "Name");
  EXPECT_TRUE(clicked.empty());
}

TEST_F(UiFocusTest, APointerPressHidesTheRingAndTheRingIsDrawnAroundTheFocus) {
  Tap(Key::Tab);
  UiDrawList list;
  io.ui.CollectDrawList(list);
  // Tells the ring from the button's own panel by its missing sprite and its 16 vertices, so a
  // ring built from another number of vertices needs a new filter here. It reads list by
  // reference, which means the list must be collected again before each call.
  auto ringCommands = [&] {
    int n = 0;
    for (const UiDrawCommand& c : list.commands)
      if (c.source == buttons[0]->gameObject() && c.kind == UiDrawCommand::Kind::Mesh && !c.sprite && c.vertexCount == 16) ++n;
    return n;
  };
  EXPECT_EQ(ringCommands(), 1);
  // This point lies outside all four buttons, so the click hides the ring without pressing or
  // focusing anything.
  ClickAt({100, 100});
  io.ui.CollectDrawList(list);
  EXPECT_EQ(ringCommands(), 0);
  EXPECT_EQ(Focused(), "TopLeft") << "the focus is kept, only not shown";
}

TEST_F(UiFocusTest, ASteadyFrameWithTheRingShownAllocatesNothing) {
  Tap(Key::Tab);
  UiDrawList list;
  // The first frames may allocate while buffers grow to their working size. The list is reused, so
  // its storage is kept for the counted frames.
  for (int i = 0; i < 5; ++i) {
    frame();
    io.ui.CollectDrawList(list);
  }
  // Counting starts here, after the warm-up, and covers both the frame and the collecting of the
  // draw list.
  test::AllocationCount count;
  for (int i = 0; i < 10; ++i) {
    frame();
    io.ui.CollectDrawList(list);
  }
  EXPECT_EQ(count.count(), 0);
}

}  // namespace
}  // namespace gs
