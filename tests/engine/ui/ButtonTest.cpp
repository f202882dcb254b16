/*
 * Drives a button with injected pointer and touch events and checks both what the widget does and
 * what code in the world gets to see. The fixture puts one button in the middle of a canvas and
 * adds a world object that counts mouse events. A test injects input, runs a frame so that it is
 * processed, and then compares the click counter with the world's counters. Input taken by the UI
 * must leave the world's counters at zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

// What world code (swipe steering) sees of the primary pointer, frame by frame.
class WorldPointer : public Component {
 public:
  // Downs and ups count the frames in which the button changed, while held grows on each frame it
  // stays down. The counters run on until a test resets them.
  void Update() override {
    if (Input::GetMouseButtonDown(0)) ++downs;
    if (Input::GetMouseButton(0)) ++held;
    if (Input::GetMouseButtonUp(0)) ++ups;
  }
  int downs = 0, held = 0, ups = 0;
};

class ButtonTest : public test::IoTest {
 protected:
  ButtonTest() {
    Screen::SetSize(1920, 1080);
    canvas = ui::CreateCanvas("Menu");
    // Centred on a 1920x1080 screen, the 400x120 button covers x 760 to 1160 and y 480 to 600, so
    // kCentre hits it and kOutside misses. The listener can use `clicks` because member
    // initialisers run before the constructor body.
    button = ui::AddButton(canvas, "Play", ui::Place::Centre({}, {400, 120}), "PLAY", [this] { ++clicks; });
    world = GameObject::Create("world")->AddComponent<WorldPointer>();
  }
  static constexpr Vector2 kCentre{960, 540};
  static constexpr Vector2 kOutside{100, 100};
  GameObject* canvas;
  Button* button;
  WorldPointer* world;
  int clicks = 0;
};

TEST_F(ButtonTest, AClickOnTheButtonRunsItsListenersOnceAndNeverReachesTheWorld) {
  inject.PointerDown(kCentre);
  frame();
  EXPECT_EQ(clicks, 0) << "the click comes with the release";
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(Input::IsPointerOverUi());
  inject.PointerUp(kCentre);
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
  // Further idle frames show that one release does not fire again.
  frame(3);
  EXPECT_EQ(clicks, 1);
  // None of the counters can go below zero, so a sum of zero proves that all three are zero.
  EXPECT_EQ(world->downs + world->held + world->ups, 0);
}

TEST_F(ButtonTest, AClickOutsideTheUiReachesTheWorld) {
  ClickAt(kOutside);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(world->downs, 1);
  EXPECT_EQ(world->ups, 1);
  EXPECT_FALSE(Input::IsPointerOverUi());
}

TEST_F(ButtonTest, AClickOnAPanelIsSwallowed) {
  ui::AddPanel(canvas, "Shop", ui::Place::Fill(), Color(0, 0, 0, 0.0f));  // even fully transparent
  ClickAt(kOutside);
  EXPECT_EQ(world->downs + world->held + world->ups, 0);
}

TEST_F(ButtonTest, NoClickWhenHiddenNotInteractableOrInAnInertGroup) {
  // Each case switches off one condition for a click and then puts it back, so the cases stay
  // independent. `worldSees` separates the two ways to fail: a hidden button or a group that lets
  // raycasts through leaves the press to the world, while a disabled or non-interactable button
  // still swallows it.
  struct Case {
    const char* label;
    std::function<void()> set, reset;
    bool worldSees;
  };
  CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
  const Case cases[] = {
      {"hidden", [&] { button->gameObject()->SetActive(false); }, [&] { button->gameObject()->SetActive(true); }, true},
      {"component disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }, false},
      {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }, false},
      {"group not interactable", [&] { group->interactable = false; }, [&] { group->interactable = true; }, false},
      {"group lets raycasts through", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; },
       true},
  };
  for (const Case& c : cases) {
    c.set();
    // Reset per case because the world may legitimately see a press. `clicks` is not reset, as it
    // has to stay 0 through the whole loop.
    world->downs = 0;
    ClickAt(kCentre);
    EXPECT_EQ(clicks, 0) << c.label;
    EXPECT_EQ(world->downs, c.worldSees ? 1 : 0) << c.label;
    c.reset();
  }
  ClickAt(kCentre);
  EXPECT_EQ(clicks, 1) << "every case was put back";
}

TEST_F(ButtonTest, ReleasingAwayFromTheButtonCancelsTheClick) {
  inject.PointerDown(kCentre);
  frame();
  // The pointer is over empty space at release, yet the world must not get an up without the
  // matching down.
  inject.PointerMove(kOutside);
  frame();
  inject.PointerUp(kOutside);
  frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(world->ups, 0) << "the press still belonged to the UI";
}

TEST_F(ButtonTest, TheTopmostWidgetTakesThePress) {
  int backClicks = 0, frontClicks = 0;
  Button* back = ui::AddButton(canvas, "Back", ui::Place::Centre({0, 300}, {300, 120}), "B", [&] { ++backClicks; });
  Button* front =
      ui::AddButton(canvas, "Front", ui::Place::Centre({100, 300}, {300, 120}), "F", [&] { ++frontClicks; });
  // Back spans x 810 to 1110 and Front 910 to 1210, both at y 780 to 900, so (1010, 840) lies
  // inside both.
  const Vector2 overlap{960 + 50, 540 + 300};
  ClickAt(overlap);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
  // Sibling order decides who is on top, so moving Back to the end reverses the result without
  // moving any rectangle.
  back->transform().SetAsLastSibling();
  ClickAt(overlap);
  EXPECT_EQ(backClicks, 1);

  GameObject* popup = ui::CreateCanvas("Popup", 5);
  int popupClicks = 0;
  ui::AddButton(popup, "Ok", ui::Place::Centre({}, {200, 100}), "OK", [&] { ++popupClicks; });
  ClickAt(kCentre);
  EXPECT_EQ(popupClicks, 1) << "a later-sorted canvas is on top";
  EXPECT_EQ(clicks, 0);
  (void)front;
}

TEST_F(ButtonTest, TheLabelDoesNotStealTheButtonsClick) {
  // A text child marked as a raycast target still hands the press to the button above it.
  Text* label = button->GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  label->raycastTarget = true;
  ClickAt(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisabledAndPressedTintsAreDrawn) {
  auto colourOf = [&] {
    UiDrawList l = io.ui.CollectDrawList();
    auto cmds = l.For(button->gameObject());
    return l.vertices[cmds.at(0)->firstVertex].color;
  };
  // Copied before any state change. Both tints are expected as factors on this colour and not on
  // the tint drawn before.
  Color base = button->GetComponent<Image>()->color;
  EXPECT_EQ(colourOf(), base);
  button->interactable = false;
  EXPECT_EQ(colourOf(), base * button->colors.disabled);
  button->interactable = true;
  inject.PointerDown(kCentre);
  frame();
  EXPECT_EQ(colourOf(), base * button->colors.pressed);
}

TEST_F(ButtonTest, AListenerThatHidesItsPanelIsSafe) {
  // Subscribed after the counting listener, so the object is deactivated while its own click is
  // still being dispatched.
  button->onClick.Subscribe([this] { button->gameObject()->SetActive(false); });
  ClickAt(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(io.ui.Raycast(kCentre), nullptr);
}

TEST_F(ButtonTest, TouchesPressWidgetsIndependently) {
  int other = 0;
  ui::AddButton(canvas, "Fire", ui::Place::Centre({600, 0}, {200, 200}), "F", [&] { ++other; });
  inject.TouchDown(1, kCentre);
  // Fire covers x 1460 to 1660, clear of the first button. Releasing touch 2 first shows that a
  // release clicks the widget pressed by that same touch.
  inject.TouchDown(2, {960 + 600, 540});
  frame();
  inject.TouchUp(2, {960 + 600, 540});
  frame();
  EXPECT_EQ(other, 1);
  EXPECT_EQ(clicks, 0);
  inject.TouchUp(1, kCentre);
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world->downs, 0);
}

}  // namespace
}  // namespace gs
