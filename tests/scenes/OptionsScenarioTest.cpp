/*
 * Plays through the options screen by clicks and keys and checks three places for a change: the
 * label on the screen, the running game's values and the options file on disk. OptionsLink joins
 * the game to the file, so it is added before a test relies on a change being written. Other tests
 * open the same screen over the pause panel of a running level, or lay it out at several window
 * sizes. Language and window size outlive a single screen, so tests that change them put English
 * and 1280 by 720 back at their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/Controls.h"
#include "core/GameOptions.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigSystem.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/hub/Screen.h"
#include "engine/loop/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiSystem.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "progression/OptionsScreen.h"
#include "shell/OptionsLink.h"
#include "support/MenuFixture.h"
#include "support/TempDir.h"
#include "support/ScreenBox.h"
#include "support/TidyLayout.h"

namespace gs {
namespace {

// Opens the file anew at each call, so it shows what is on disk at that moment. A file that cannot
// be opened gives an empty string, and the searches in it then fail.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The options screen as a player uses it, with the options file of a windowed game.
class OptionsScenario : public test::MenuFixture {
 protected:
  // The menu comes first, then the link that writes changes to the file, then the panel. The link
  // is owned by the app it is handed to.
  void OpenOptions() {
    LaunchMenu();
    link = &app.AddSystem(std::make_unique<OptionsLink>(file(), Options::Load(file()), nullptr));
    Press("OptionsButton");
    ASSERT_TRUE(Shown("OptionsPanel"));
  }
  std::filesystem::path file() { return dir.path() / "options.ini"; }
  // Looks the child up under the panel by a path such as music/Slider. The panel must exist; a
  // missing row or child gives null, which the callers here do not expect.
  GameObject* Row(const char* name, const char* child) {
    Transform* t = GameObject::Find("OptionsPanel")->transform().Find(std::string(name) + "/" + child);
    return t ? t->gameObject() : nullptr;
  }
  // Two frames follow the key so that its effect is in place when the test looks.
  void Tap(Key k) {
    inject.TapKey(k);
    frame(2);
  }
  // Holds the options file. The fixture is built anew for each test, so one test's options do not
  // reach the next.
  test::TempDir dir;
  // Points at the system the app owns; it must not be deleted here.
  OptionsLink* link = nullptr;
};

TEST_F(OptionsScenario, EachOptionChangedOnTheScreenIsWrittenAtOnceAndTakesEffect) {
  OpenOptions();
  // Music by keys: focus the slider, two steps left.
  UiSystem::current()->focus().SetFocus(Row("music", "Slider")->GetComponent<Slider>());
  Tap(Key::LeftArrow);
  Tap(Key::LeftArrow);
  EXPECT_EQ(GameOptions::values().musicVolume, 90);
  EXPECT_EQ(Row("music", "Value")->GetComponent<Text>()->text, "90");
  // The option runs in percent and the mixer in fractions: 90 becomes 0.9.
  EXPECT_FLOAT_EQ(io.audio.groupVolume(AudioGroup::Music), 0.9f) << "heard at once: the mixer's music group";
  EXPECT_NE(ReadAll(file()).find("music_volume = 90"), std::string::npos) << ReadAll(file());
  struct Step {
    const char* row;
    const char* button;
    const char* line;
  };
  // The steps add up, since nothing is put back between them, and the reload below therefore has
  // several changed values to restore. The effects row is clicked in the middle of its slider,
  // where the value depends on the spot hit, so just the key is looked for in the file.
  for (const Step& s : {Step{"renderScale", "Less", "render_scale = 90"}, Step{"uiScale", "More", "ui_scale = 110"},
                        Step{"frameCap", "More", "frame_cap = 144"}, Step{"pauseOnFocusLoss", "Toggle", "pause_on_focus_loss = false"},
                        Step{"cameraShake", "Toggle", "camera_shake = false"},
                        Step{"captions", "Toggle", "captions = off"},
                        Step{"effects", "Slider", "effects_volume ="}}) {
    ClickAt(Row(s.row, s.button)->GetComponent<RectTransform>()->screenCenter());
    EXPECT_NE(ReadAll(file()).find(s.line), std::string::npos) << s.row << "\n" << ReadAll(file());
  }
  // A fresh start reads them back.
  const GameOptions::Values before = GameOptions::values();
  // Replaces the values in memory first. Without this the comparison would hold even if nothing
  // had been read from the file.
  GameOptions::Load({});
  OptionsLink::ToGame(Options::Load(file()));
  EXPECT_EQ(GameOptions::values(), before);
}

TEST_F(OptionsScenario, TheScreenOpensOnItsFirstOptionAndTheQuestionOnKeep) {
  OpenOptions();
  Tap(Key::Tab);
  EXPECT_EQ(UiSystem::current()->focus().focused()->gameObject()->name(), "Slider");
  EXPECT_EQ(UiSystem::current()->focus().focused()->transform().parent()->gameObject()->name(), "music");
  // The question opens with the focus on the answer that keeps the progress, so a player who
  // confirms without reading loses nothing.
  Press("OptionsReset");
  frame();
  EXPECT_EQ(UiSystem::current()->focus().focused()->gameObject()->name(), "ResetNo");
  Tap(Key::Return);
  EXPECT_TRUE(Shown("ResetQuestion")) << "after a click the first key only shows the ring";
  Tap(Key::Return);
  EXPECT_FALSE(Shown("ResetQuestion"));
  EXPECT_TRUE(Shown("OptionsPanel"));
}

TEST_F(OptionsScenario, AdChoicesAsksTheAdvertisingQuestionAgain) {
  OpenOptions();
  ASSERT_FALSE(Shown("ConsentPanel"));
  Press("OptionsAds");
  EXPECT_TRUE(Shown("ConsentPanel")) << "the answer given at the first start can be changed here (as the question says)";
}

TEST_F(OptionsScenario, ResetProgressAsksNamingWhatGoesThenStartsAfresh) {
  OpenOptions();
  // Both values are written after the menu was built, which shows that the answer acts on what is
  // stored at the moment of asking.
  Prefs::SetInt("Coins", 5000);
  Prefs::SetInt("lvlunlock0", 7);
  Press("OptionsReset");
  ASSERT_TRUE(Shown("ResetQuestion"));
  const std::string lost = GameObject::Find("ResetQuestion")->transform().Find("Box/Lost")->gameObject()->GetComponent<Text>()->text;
  // These are English words, so the test relies on the screen being in English.
  for (const char* what : {"coins", "crystals", "experience", "creatures", "levels", "skins"})
    EXPECT_NE(lost.find(what), std::string::npos) << what;
  Press("ResetNo");
  EXPECT_EQ(Prefs::GetInt("Coins"), 5000) << "KEEP keeps everything";
  Press("OptionsReset");
  Press("ResetYes");
  ASSERT_TRUE(WaitForScene(SceneIndex::Menu));
  app.seconds(1.2);
  // A removed key gives -1 and a new game's starting amount gives that amount; either passes, as
  // long as the 5000 are gone.
  EXPECT_NE(Prefs::GetInt("Coins", -1), 5000);
  // With the default of 1, a removed key and a key written afresh both read as level 1.
  EXPECT_EQ(Prefs::GetInt("lvlunlock0", 1), 1);
}

TEST_F(OptionsScenario, TheControlsPageBindsTheNextKeyShowsClashesAndResets) {
  OpenOptions();
  Press("OptionsControls");
  ASSERT_TRUE(Shown("ControlsPanel"));
  // Only the page on top is walked: nothing of the options under it is reachable.
  GameObject* page = GameObject::Find("ControlsPanel");
  // Forty steps walk the focus round the page; it must neither get lost nor land on a control of
  // the options panel underneath.
  for (int i = 0; i < 40; ++i) {
    Tap(Key::Tab);
    Selectable* s = UiSystem::current()->focus().focused();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(test::Within(s->gameObject(), page)) << s->gameObject()->name() << " is not on the controls page";
  }
  GameObject* beam = GameObject::Find("ControlsPanel")->transform().Find("KeysPage/beam/Slot0")->gameObject();
  // Reads the label at each call, because its text changes from the key to PRESS and back while
  // the slot object stays the same.
  auto label = [&] { return beam->transform().Find("Label")->gameObject()->GetComponent<Text>(); };
  EXPECT_EQ(label()->text, "1");
  ClickAt(beam->GetComponent<RectTransform>()->screenCenter());
  EXPECT_EQ(label()->text, "PRESS");
  // While a slot waits for a key, Esc ends the waiting and is used up by it. Later in this test,
  // with no slot waiting, the same key closes the page.
  Tap(Key::Escape);
  EXPECT_EQ(label()->text, "1") << "Esc leaves the binding as it was";
  EXPECT_TRUE(Shown("ControlsPanel")) << "and is not also a step back";
  ClickAt(beam->GetComponent<RectTransform>()->screenCenter());
  Tap(Key::K);
  // A clash does not stop the binding: K is taken for the beam and written to the file although
  // the jump has it too. The player is warned by the red label and the line naming the other
  // action.
  EXPECT_EQ(Controls::binding(Action::Beam).keys[0], Key::K);
  EXPECT_EQ(Controls::KeyClash(Action::Beam, 0), Action::Jump) << "K is the jump's too";
  EXPECT_EQ(label()->color.r, 1.0f);
  EXPECT_LT(label()->color.g, 0.5f) << "a clash is shown in red";
  const std::string line = GameObject::Find("ClashLine")->GetComponent<Text>()->text;
  EXPECT_NE(line.find("JUMP"), std::string::npos) << line;
  EXPECT_NE(ReadAll(file()).find("key_beam = k"), std::string::npos);
  // The reset is written to the file as well, not just applied to the running game.
  Press("DefaultControls");
  EXPECT_EQ(Controls::binding(Action::Beam).keys[0], Key::Alpha1);
  EXPECT_NE(ReadAll(file()).find("key_beam = 1"), std::string::npos);
  Tap(Key::Escape);
  EXPECT_FALSE(Shown("ControlsPanel"));
  EXPECT_TRUE(Shown("OptionsPanel")) << "one step back at a time";
}

// Languages are offered by their own names, English first; a choice is written at once and
// the menu is built again in it, back on this row.
TEST_F(OptionsScenario, TheLanguageRowNamesEachLanguageInItselfAndAppliesItAtOnce) {
  OpenOptions();
  // Starts from the Menu object each time, since a change of language builds the menu again and
  // pointers into the old one would be stale. A missing path comes back as text, so a failed
  // comparison names it.
  auto text = [](const char* path) {
    Transform* t = GameObject::Find("Menu")->transform().Find(path);
    return t ? t->gameObject()->GetComponent<Text>()->text : std::string("(missing ") + path + ")";
  };
  EXPECT_EQ(text("OptionsPanel/language/Value"), "English");
  struct Step {
    const char* name;
    const char* code;
    const char* title;
    const char* button;
  };
  // The button moves one language on per click and wraps: English, Deutsch, Español, English.
  // Ending on English also leaves the shared string table as the test found it.
  for (const Step& s : {Step{"Deutsch", "de", "OPTIONEN", "OPTIONEN"}, Step{"Español", "es", "OPCIONES", "OPCIONES"},
                        Step{"English", "en", "OPTIONS", "OPTIONS"}}) {
    // The button is found again for each step because the click before it replaced the menu; the
    // frames after the click give the new one time to be built.
    ClickAt(GameObject::Find("Menu")->transform().Find("OptionsPanel/language/More")->gameObject()
                ->GetComponent<RectTransform>()->screenCenter());
    frame(3);
    ASSERT_TRUE(Shown("OptionsPanel")) << s.name << ": the rebuilt menu opens on the options";
    EXPECT_EQ(StringTable::language(), s.code);
    EXPECT_EQ(text("OptionsPanel/language/Value"), s.name) << "the test language is not offered";
    EXPECT_EQ(text("OptionsPanel/Title"), s.title);
    // The expected label is taken from the language's own table, so rewording it there does not
    // break the test.
    EXPECT_EQ(text("OptionsPanel/ControlsPanel/KeysPage/beam/Label"),
              StringTable::Peek(StringTable::folder(), s.code, "options.controls.beam"));
    EXPECT_EQ(text("MainMenuPanel/OptionsButton/Label"), s.button) << "the screens under it too";
    EXPECT_NE(ReadAll(file()).find(std::string("language = ") + s.code), std::string::npos) << ReadAll(file());
  }
  // A key is needed to bring the focus out; it must appear on the button that was clicked, though
  // that button's object has been replaced.
  Tap(Key::Tab);
  Selectable* focused = UiSystem::current()->focus().focused();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->gameObject()->name(), "More");
  EXPECT_EQ(focused->transform().parent()->gameObject()->name(), "language") << "the focus stays on the row";
}

// Over the pause panel the level goes on: the options screen relabels itself at once, the
// rest keeps its words until the level ends, and a note says so.
TEST_F(OptionsScenario, ALanguageChosenOverThePausePanelRelabelsTheScreenAndLeavesTheLevelRunning) {
  Launch({"--scene", "play", "--mode", "level", "--level", "1"}, GS_CONTENT_DIR);
  // Lets the start of the level pass; the assertion after it confirms that the creature can be
  // moved before the pause key is sent.
  app.seconds(17);
  GameManager* gm = GameManager::Instance;
  ASSERT_TRUE(gm && gm->_canmove);
  inject.TapKey(Key::Escape);
  frame(3);
  Press("Options");
  frame(2);
  GameObject* panel = GameObject::Find("OptionsPanel");
  // Here the panel pointer can be kept, unlike in the menu: the screen changes its texts in place
  // and is not built again.
  auto text = [&](const char* path) { return panel->transform().Find(path)->gameObject()->GetComponent<Text>()->text; };
  EXPECT_EQ(text("LanguageNote"), "");
  ClickAt(panel->transform().Find("language/More")->gameObject()->GetComponent<RectTransform>()->screenCenter());
  frame(2);
  EXPECT_EQ(StringTable::language(), "de");
  // The same pointer as before the click shows that the level's manager was not replaced.
  EXPECT_EQ(GameManager::Instance, gm) << "the level is not started again";
  EXPECT_EQ(Time::timeScale(), 0) << "and stays paused";
  EXPECT_EQ(text("Title"), "OPTIONEN");
  EXPECT_EQ(text("language/Value"), "Deutsch");
  EXPECT_EQ(text("ControlsPanel/ControlsBack/Label"), "ZURÜCK");
  // T is called after the switch, so the expected note is in the new language as well.
  EXPECT_EQ(text("LanguageNote"), T("options.languageLater"));
  EXPECT_EQ(GameObject::Find("Resume")->transform().Find("Label")->gameObject()->GetComponent<Text>()->text,
            "RESUME") << "the pause panel under it keeps its words";
  // The string table is shared by the whole program; a later test that looks for English words
  // would fail without this.
  StringTable::Switch("en");
}

// The UI scale sizes the play screen's controls about the corners they sit in: smaller at
// once, larger as far as each stays clear of its neighbours (the minimap, the look stick, the
// objectives).
TEST_F(OptionsScenario, TheUiScaleSizesThePlayControlsFromTheirCornersAndKeepsThemClear) {
  Launch({"--scene", "play", "--mode", "level", "--level", "1"});
  app.seconds(17);
  // The two flags name the corner that must stay put: neither set means bottom left, both mean top
  // right. The neighbours are the objects the control must not grow into.
  struct Control {
    const char* name;
    bool right, top;  // the corner it keeps
    std::vector<const char*> neighbours;
  };
  const Control controls[] = {{"Joystick", false, false, {"AbilityButtons", "LevelTasks"}},
                              {"AbilityButtons", true, false, {"MiniMap", "Joystick", "LookStick"}},
                              {"Pause", true, true, {"MiniMap", "TimeBar"}}};
  // Boxes at the starting scale, in the order of the controls; the later sizes are measured
  // against them.
  std::vector<test::Box> base;
  for (const Control& c : controls) {
    ASSERT_TRUE(Shown(c.name)) << c.name;
    base.push_back(test::ScreenBox(GameObject::Find(c.name)));
  }
  // Copies the current values and changes one, so the other options stay as they are; the frame
  // lets the layout follow.
  auto setScale = [&](int percent) {
    GameOptions::Values v = GameOptions::values();
    v.uiScale = percent;
    GameOptions::Change(v);
    frame();
  };
  setScale(80);
  for (size_t i = 0; i < std::size(controls); ++i) {
    const test::Box a = base[i], b = test::ScreenBox(GameObject::Find(controls[i].name));
    // Shrinking is exact: a control 200 pixels wide must become 160, within one pixel. The two
    // checks after it compare the edges at the control's own corner, which must not move.
    EXPECT_NEAR(b.x1 - b.x0, 0.8f * (a.x1 - a.x0), 1.0f) << controls[i].name;
    EXPECT_NEAR(controls[i].right ? b.x1 : b.x0, controls[i].right ? a.x1 : a.x0, 1.0f) << controls[i].name;
    EXPECT_NEAR(controls[i].top ? b.y1 : b.y0, controls[i].top ? a.y1 : a.y0, 1.0f) << controls[i].name;
  }
  setScale(150);
  float grown = 0;
  for (size_t i = 0; i < std::size(controls); ++i) {
    const test::Box a = base[i], b = test::ScreenBox(GameObject::Find(controls[i].name));
    // The growth actually reached, from the widths: 200 pixels becoming 230 give 1.15. A neighbour
    // may hold it below the 1.5 asked for, but never below the starting size.
    const float k = (b.x1 - b.x0) / (a.x1 - a.x0);
    EXPECT_GE(k, 1.0f - 1e-3f) << controls[i].name;
    EXPECT_LE(k, 1.5f + 1e-3f) << controls[i].name;
    grown = std::fmax(grown, k);
    EXPECT_NEAR(controls[i].right ? b.x1 : b.x0, controls[i].right ? a.x1 : a.x0, 1.0f) << controls[i].name;
    EXPECT_NEAR(controls[i].top ? b.y1 : b.y0, controls[i].top ? a.y1 : a.y0, 1.0f) << controls[i].name;
    for (const char* n : controls[i].neighbours) {
      GameObject* other = GameObject::Find(n);
      // A neighbour that is absent or hidden in this level takes no room and is passed over.
      if (!other || !other->activeInHierarchy()) continue;
      const test::Box o = test::ScreenBox(other);
      EXPECT_FALSE(test::Overlap(b, o, 0)) << controls[i].name << " at " << k << "x runs into " << n;
    }
  }
  // Controls that did not grow at all would pass the checks in the loop, so the largest growth is
  // tested on its own.
  EXPECT_GT(grown, 1.04f) << "at least one control has room to grow";
}

TEST_F(OptionsScenario, ABuildingComingDownShakesTheCameraUnlessTheOptionIsOff) {
  Launch({"--scene", "play", "--mode", "level", "--level", "1"});
  app.seconds(17);
  // Spawns the collapse 10 units in front of the camera, where it is near enough to be felt, and
  // returns the strongest shake of the next 10 frames, since a single frame could catch the shake
  // near zero.
  auto collapseByTheCamera = [&] {
    const Vector3 at = Camera::main()->transform().position() + Camera::main()->transform().forward() * 10.0f;
    Kel_ObjectPooler::instance->SpawnFromPool("BuildingExplosion", at, Quaternion::identity());
    float most = 0;
    for (int f = 0; f < 10; ++f) {
      frame();
      most = std::fmax(most, io.cameras.shakeOffset().magnitude());
    }
    return most;
  };
  EXPECT_GT(collapseByTheCamera(), 0.05f);
  GameOptions::Values v = GameOptions::values();
  v.cameraShake = false;
  GameOptions::Change(v);
  // A second passes between the two collapses, so the rest of the first shake does not count
  // against the second. With the option off the offset must be exactly zero.
  app.seconds(1);
  EXPECT_EQ(collapseByTheCamera(), 0.0f);
}

// The label becomes part of the test's name, so it must be unique and use just letters, digits and
// underscores, as gtest demands.
struct ScreenSize {
  const char* label;
  int w, h;
};

// The menu fixture is already a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class OptionsLayout : public test::MenuFixture, public ::testing::WithParamInterface<ScreenSize> {};

// The options screens keep their words and buttons apart and on screen, below the banner's
// strip, from 4:3 to 21:9.
TEST_P(OptionsLayout, TheScreensAreTidy) {
  // The size is set before the launch, so the screens are laid out for it from the start.
  Screen::SetSize(GetParam().w, GetParam().h);
  Launch({"--scene", "menu"}, GS_CONTENT_DIR);
  test::RealFontMeasure fonts;
  app.seconds(1.1);
  for (const char* step : {"OptionsButton", "OptionsControls", "PadTab", "OptionsReset"}) {
    // The reset button is on the options page and the step before ends on the controls page, so
    // the test goes back first.
    if (std::string(step) == "OptionsReset") {
      Press("ControlsBack");
      frame(2);
    }
    Press(step);
    frame(3);
    const char* panel = std::string(step) == "OptionsButton" ? "OptionsPanel"
                        : std::string(step) == "OptionsReset" ? "ResetQuestion"
                                                              : "ControlsPanel";
    GameObject* p = GameObject::Find(panel);
    ASSERT_TRUE(p && p->activeInHierarchy()) << panel;
    // Each fault found is reported without ending the test, so one run lists them for the four
    // steps.
    for (const std::string& f : test::UntidyParts(p, static_cast<float>(GetParam().w), static_cast<float>(GetParam().h)))
      ADD_FAILURE() << panel << " after " << step << ": " << f;
    // The top 100 units are the advertising banner's.
    const float banner = 100 * GameObject::Find("Menu")->GetComponent<Canvas>()->scaleFactor();
    for (Button* b : p->GetComponentsInChildren<Button>()) {
      if (!b->gameObject()->activeInHierarchy()) continue;
      const test::Box box = test::ScreenBox(b->gameObject());
      // Screen y grows upwards, so the button's top edge is the one compared. At 600 pixels high
      // and a canvas scale of 0.5 the strip is 50 pixels and the limit 550.5, half a pixel being
      // allowed for rounding.
      EXPECT_LE(box.y1, static_cast<float>(GetParam().h) - banner + 0.5f) << b->gameObject()->name() << " under the banner";
    }
  }
  // The screen size is shared between tests; the next one expects the usual window.
  Screen::SetSize(1280, 720);
}

TEST_P(OptionsLayout, TheScreenOverThePausePanelIsTidyAndItsBackKeyReturnsToThePanel) {
  Screen::SetSize(GetParam().w, GetParam().h);
  Launch({"--scene", "play", "--mode", "level", "--level", "1"}, GS_CONTENT_DIR);
  test::RealFontMeasure fonts;
  app.seconds(17);
  inject.TapKey(Key::Escape);
  frame(3);
  ASSERT_TRUE(Shown("PausePanel"));
  for (const std::string& f : test::UntidyParts(GameObject::Find("PausePanel"), static_cast<float>(GetParam().w),
                                                static_cast<float>(GetParam().h)))
    ADD_FAILURE() << "PausePanel: " << f;
  Press("Options");
  frame(2);
  ASSERT_TRUE(Shown("OptionsPanel"));
  for (const std::string& f : test::UntidyParts(GameObject::Find("OptionsPanel"), static_cast<float>(GetParam().w),
                                                static_cast<float>(GetParam().h)))
    ADD_FAILURE() << "OptionsPanel over the pause panel: " << f;
  // With the note a new language shows there, in the longest language.
  StringTable::Switch("xx");
  GameObject* panel = GameObject::Find("OptionsPanel");
  // A click through the screen itself is what makes the note appear; it also moves the language
  // off xx.
  ClickAt(panel->transform().Find("language/Less")->gameObject()->GetComponent<RectTransform>()->screenCenter());
  frame(2);
  ASSERT_EQ(StringTable::language(), "es") << "xx, offered while shown, steps back to Español";
  // This switch goes past the screen, which would keep its old words, so Refresh is called by hand
  // before the texts are measured.
  StringTable::Switch("xx");
  panel->GetComponent<OptionsScreen>()->Refresh();
  EXPECT_FALSE(panel->transform().Find("LanguageNote")->gameObject()->GetComponent<Text>()->text.empty());
  for (const std::string& f : test::UntidyParts(panel, static_cast<float>(GetParam().w), static_cast<float>(GetParam().h)))
    ADD_FAILURE() << "OptionsPanel with the language note: " << f;
  // English is put back before the screens are closed, so the shared string table does not stay in
  // xx.
  StringTable::Switch("en");
  inject.TapKey(Key::Escape);
  frame(3);
  EXPECT_FALSE(Shown("OptionsPanel"));
  EXPECT_TRUE(Shown("PausePanel")) << "Esc closes the options, not the pause";
  EXPECT_EQ(Time::timeScale(), 0);
  inject.TapKey(Key::Escape);
  frame(3);
  EXPECT_FALSE(Shown("PausePanel")) << "and then resumes, as before";
  Screen::SetSize(1280, 720);
}

// The sizes have width to height ratios of about 1.33, 1.78 and 2.37, so both a narrow and a very
// wide window are covered.
INSTANTIATE_TEST_SUITE_P(Windows, OptionsLayout,
                         ::testing::Values(ScreenSize{"FourByThree", 800, 600}, ScreenSize{"HD", 1280, 720},
                                           ScreenSize{"UltraWide", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gs
