/*
 * Plays the menus and a level through injected keys and controller buttons, and checks after each
 * step which panel is up and which widget holds the focus. An input helper injects the press and
 * runs a few frames; Focused and Shown then read the result from the live UI. One long script is
 * written against a small table of actions, so the pad test and the keyboard test share it and
 * differ only in the table they pass. The other tests cover the Tab order of the main menu and the
 * pause when the window goes to the background.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/GameOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/hub/Report.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiSystem.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "support/MenuFixture.h"

namespace gs {
namespace {

// The game driven by one kind of device only: a keyboard, or a game controller.
class FocusScenario : public test::MenuFixture {
 protected:
  // Gives the widget's name only while the ring is drawn; a focus the player can't see reads as
  // the empty string. Comparing with a name therefore checks both where the focus is and that it
  // shows.
  std::string Focused() {
    Selectable* s = UiSystem::current()->focus().focused();
    return s && UiSystem::current()->focus().ringVisible() ? s->gameObject()->name() : "";
  }
  // Press and release fall in separate frames, so the game has a frame in which the button is
  // held. The two frames after the release give panels and focus time to react before the caller
  // looks.
  void Pad(PadButton b) {
    inject.PadButtonDown(0, b);
    frame();
    inject.PadButtonUp(0, b);
    frame(2);
  }
  void Tap(Key k) {
    inject.TapKey(k);
    frame(2);
  }
  // Waits up to `seconds` for a widget to be shown, and a frame more: a press in the frame
  // a panel opens only shows where the focus went.
  bool WaitShown(const char* name, double seconds) {
    // Time is counted at 60 frames a second, so a wait of 2 seconds is at most 120 frames. The
    // widget is looked up again after the extra frame, so one that vanishes at once counts as not
    // shown.
    for (int f = 0; f < static_cast<int>(seconds * 60) && !Shown(name); ++f) frame();
    frame();
    return Shown(name);
  }
  // The tests fill this by position. All six actions have the same type, so two swapped entries
  // would still compile and only show up as a failing step.
  struct Device {
    const char* name;
    std::function<void()> press, down, pause, back, left, right;
  };
  void PlayFromTheSplashToAResult(const Device& d);
};

// Each step starts from the focus the previous one left, so steps can't be reordered or dropped
// alone. A failed ASSERT leaves this function but not the calling test, which is enough because
// both callers do nothing after it.
void FocusScenario::PlayFromTheSplashToAResult(const Device& d) {
  askConsent = true;  // a first launch: the advertising question comes first
  Launch({});
  ASSERT_TRUE(WaitForScene(SceneIndex::Menu, 8));
  ASSERT_TRUE(WaitShown("ConsentPanel", 2)) << d.name;
  d.press();
  EXPECT_EQ(Focused(), "ConsentNoThanks") << d.name << ": the first press shows the focus";
  d.press();
  EXPECT_FALSE(Shown("ConsentPanel")) << d.name << ": answered";
  ASSERT_TRUE(WaitShown("MainMenuPanel", 2));
  EXPECT_EQ(Focused(), "PlayButton") << d.name << ": the main panel opens on PLAY";
  d.press();
  ASSERT_TRUE(Shown("ModeSelectionPanel")) << d.name;
  EXPECT_EQ(Focused(), "CareerButton") << d.name;
  d.press();
  ASSERT_TRUE(Shown("ChooseCareerTypePanel")) << d.name;
  EXPECT_EQ(Focused(), "VantorCareer");
  d.press();
  ASSERT_TRUE(Shown("VantorLevelSelPanel")) << d.name;
  EXPECT_EQ(Focused(), "PlayLevel");
  d.press();
  ASSERT_TRUE(WaitForScene(SceneIndex::Play)) << d.name;
  frame();
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->VantorLevels[0]->activeSelf()) << d.name << ": level 1";
  app.seconds(17);  // the intro
  ASSERT_TRUE(gm->_canmove);

  d.pause();
  ASSERT_TRUE(Shown("PausePanel")) << d.name;
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(Focused(), "Resume");
  // Read while the game is paused, so it is the value the countdown should carry on from; one
  // second of play later the time must be lower.
  const float left = TimeManager::Instance->RemainingTime;
  d.press();
  EXPECT_FALSE(Shown("PausePanel")) << d.name;
  EXPECT_EQ(Time::timeScale(), 1);
  app.seconds(1);
  EXPECT_LT(TimeManager::Instance->RemainingTime, left) << "the countdown runs again";

  // Paused again, the music turned down on the options screen, then back to play.
  d.pause();
  ASSERT_TRUE(Shown("PausePanel")) << d.name;
  d.down();  // HOME, straight under RESUME; OPTIONS is right of the row above it
  d.right();
  ASSERT_EQ(Focused(), "Options") << d.name;
  d.press();
  ASSERT_TRUE(Shown("OptionsPanel")) << d.name;
  EXPECT_EQ(Focused(), "Slider") << d.name << ": the music volume first";
  // Two steps left bring the volume to 90. The option holds a percentage and the audio group a
  // fraction, so the same setting is expected there as 0.9, before the options screen is closed.
  d.left();
  d.left();
  EXPECT_EQ(GameOptions::values().musicVolume, 90) << d.name;
  EXPECT_FLOAT_EQ(io.audio.groupVolume(AudioGroup::Music), 0.9f) << d.name << ": heard at once";
  // On the keyboard, back and pause are both Escape, so this also shows that the key closes the
  // options first and leaves the pause panel for the next tap.
  d.back();
  EXPECT_FALSE(Shown("OptionsPanel")) << d.name;
  ASSERT_TRUE(Shown("PausePanel")) << d.name << ": one step back at a time";
  d.back();
  EXPECT_FALSE(Shown("PausePanel")) << d.name;
  EXPECT_EQ(Time::timeScale(), 1) << d.name;

  // The countdown runs out: decline the second chance, then go home from the result.
  ASSERT_TRUE(WaitShown("ExtraLifePanel", 90)) << d.name;
  // The offer doesn't open on the refusal: without this step the press would go to whatever widget
  // has the focus first.
  d.down();
  EXPECT_EQ(Focused(), "NoThanks");
  d.press();
  ASSERT_TRUE(WaitShown("LevelFailedPanel", 10)) << d.name;
  frame(2);
  EXPECT_EQ(Focused(), "Home") << d.name;
  d.press();
  ASSERT_TRUE(WaitForScene(SceneIndex::Menu)) << d.name;
  ASSERT_TRUE(WaitShown("MainMenuPanel", 2));
}

TEST_F(FocusScenario, APadAloneGoesFromTheSplashThroughLevelOneToItsResultAndBack) {
  PlayFromTheSplashToAResult({"pad", [&] { Pad(PadButton::A); }, [&] { Pad(PadButton::DpadDown); },
                              [&] { Pad(PadButton::Start); }, [&] { Pad(PadButton::B); },
                              [&] { Pad(PadButton::DpadLeft); }, [&] { Pad(PadButton::DpadRight); }});
}

TEST_F(FocusScenario, AKeyboardAloneGoesFromTheSplashThroughLevelOneToItsResultAndBack) {
  PlayFromTheSplashToAResult({"keyboard", [&] { Tap(Key::Return); }, [&] { Tap(Key::DownArrow); },
                              [&] { Tap(Key::Escape); }, [&] { Tap(Key::Escape); },
                              [&] { Tap(Key::LeftArrow); }, [&] { Tap(Key::RightArrow); }});
}

// Tab walks every button of the main menu; pressing each one opens its screen, and the
// back key brings the focus back to the button that opened it.
TEST_F(FocusScenario, TheRingWalksEveryMainMenuButtonAndEachOpensItsScreen) {
  LaunchMenu();
  Tap(Key::Tab);
  // The widget reached by the first Tab marks the start of the round, and the walk ends when its
  // name comes up again. The limit of 40 stops a walk that never returns there.
  std::vector<std::string> walk{Focused()};
  for (int i = 0; i < 40; ++i) {
    Tap(Key::Tab);
    if (Focused() == walk.front()) break;
    walk.push_back(Focused());
  }
  // A set drops repeats: a walk of A, B, C, B has 4 entries but 3 in the set, so the sizes differ.
  // This catches a focus that circles without passing its starting button.
  const std::set<std::string> unique(walk.begin(), walk.end());
  EXPECT_EQ(unique.size(), walk.size()) << "each button once per round";
  std::set<std::string> pressable;
  for (Selectable* s : Selectable::enabledSelectables())
    if (UiFocus::Reachable(s)) pressable.insert(s->gameObject()->name());
  EXPECT_EQ(unique, pressable) << "the walk is every button a tap could reach";
  // The two sets would still match if a button were missing from both, so the expected names are
  // also spelled out.
  for (const char* b : {"PlayButton", "ArenaButton", "OptionsButton", "CreaturesButton", "ShopButton", "Spin", "Skins",
                        "NameField", "ProfilePicture", "RateUs"})
    EXPECT_TRUE(unique.count(b)) << b << " is not on the walk";

  struct Opens {
    const char* button;
    const char* panel;
  };
  for (const Opens& o : {Opens{"PlayButton", "ModeSelectionPanel"}, Opens{"ArenaButton", "PlayerSelectionPanel"},
                         Opens{"OptionsButton", "OptionsPanel"}, Opens{"CreaturesButton", "PlayerSelectionPanel"},
                         Opens{"ShopButton", "ShopPanel"}, Opens{"Spin", "SpinPanel"}, Opens{"Skins", "SkinPanel"},
                         Opens{"ProfilePicture", "AvatarPanel"}}) {
    // Starts from wherever the last round left the focus. Tab wraps round, so the rows needn't
    // follow the walk's order.
    for (int i = 0; i < 40 && Focused() != o.button; ++i) Tap(Key::Tab);
    ASSERT_EQ(Focused(), o.button);
    Tap(Key::Return);
    EXPECT_TRUE(Shown(o.panel)) << o.button;
    Tap(Key::Escape);
    frame(30);
    EXPECT_TRUE(Shown("MainMenuPanel")) << "back from " << o.panel;
    EXPECT_FALSE(Shown(o.panel));
    EXPECT_EQ(Focused(), o.button) << "the ring goes back to the button that opened " << o.panel;
  }
  for (int i = 0; i < 40 && Focused() != "RateUs"; ++i) Tap(Key::Tab);
  Tap(Key::Space);
  ASSERT_EQ(opened.size(), 1u) << "a store link opens its page";
}

TEST_F(FocusScenario, LosingTheWindowDuringPlayOpensThePausePanelUnlessTheOptionIsOff) {
  Launch({"--scene", "play", "--mode", "level", "--level", "1"});
  app.seconds(17);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->GameStart && gm->_canmove);
  ASSERT_TRUE(GameOptions::values().pauseOnFocusLoss) << "on by default";
  app.EnterBackground();
  frame(2);
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(TimeManager::Instance->_timeStart) << "the countdown stops";
  app.EnterForeground();
  frame(2);
  EXPECT_TRUE(Shown("PausePanel")) << "coming back finds the game paused";
  Press("Resume");
  ASSERT_FALSE(Shown("PausePanel"));

  // Edits a copy of the current values, so the other options stay as they were when the whole set
  // is applied. The game had to be resumed first, or the pause panel would still be up from the
  // first half.
  GameOptions::Values off = GameOptions::values();
  off.pauseOnFocusLoss = false;
  GameOptions::Change(off);
  app.EnterBackground();
  frame(2);
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(Time::timeScale(), 1);
  app.EnterForeground();
}

}  // namespace
}  // namespace gs
