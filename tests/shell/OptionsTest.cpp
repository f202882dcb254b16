/*
 * Checks how the settings file is read, written and kept in step with the running game. Most tests
 * put an options.ini into a temporary folder, load it, and look at the resulting fields and at the
 * list of problems. A line that cannot be used leaves its field at the default and adds a message,
 * up to a cap, while good lines around it still count. Where the log is checked as well, the
 * TestApp is made before the load so that it receives the messages. The last test follows a change
 * made in the game into the file and back again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "core/GameOptions.h"
#include "shell/Options.h"
#include "shell/OptionsLink.h"
#include "support/TestApp.h"
#include "support/TempDir.h"

namespace gs {
namespace {

// These numbers are the defaults spelled out, and other tests here repeat them, so changing a
// default means changing it in several places. The list of problems is optional and is left out
// here.
TEST(OptionsTest, MissingFileGivesDefaults) {
  test::TempDir dir;
  Options o = Options::Load(dir / "nope.ini");
  EXPECT_FALSE(o.fullscreen);
  EXPECT_EQ(o.windowWidth, 1280);
  EXPECT_EQ(o.windowHeight, 720);
  EXPECT_TRUE(o.vsync);
  EXPECT_EQ(o.frameCap, 120);
}

TEST(OptionsTest, SaveAndLoadRoundTripKeepingUnknownKeys) {
  test::TempDir dir;
  // Mixes the forms a hand-edited file may have: a comment line, "yes" and "off" as switches, no
  // spaces around the equals sign, and spaces at both ends of a line. None of them may be reported
  // as a problem.
  test::WriteFile(dir / "options.ini",
                  "# mine\nfullscreen = yes\nwindow_width=1600\n  window_height = 900 \nvsync = off\n"
                  "frame_cap = 0\nvolume = 0.25\nlanguage = de\ntouch_layout = left\nkey_teleport = t\n");
  std::vector<std::string> problems;
  Options o = Options::Load(dir / "options.ini", &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.windowWidth, 1600);
  EXPECT_EQ(o.windowHeight, 900);
  EXPECT_FALSE(o.vsync);
  EXPECT_EQ(o.frameCap, 0);
  EXPECT_FLOAT_EQ(o.volume, 0.25f);
  EXPECT_EQ(o.language, "de");
  // The two are touch_layout and key_teleport. The second looks like a key binding but is treated
  // as unknown, so it is kept without a complaint.
  ASSERT_EQ(o.unknown.size(), 2u);

  o.fullscreen = false;
  // The folder "sub" does not exist yet, so Save has to create it.
  auto file = dir / "sub" / "options.ini";
  ASSERT_TRUE(o.Save(file));
  Options back = Options::Load(file);
  EXPECT_FALSE(back.fullscreen);
  EXPECT_EQ(back.windowWidth, 1600);
  EXPECT_FALSE(back.vsync);
  EXPECT_FLOAT_EQ(back.volume, 0.25f);
  EXPECT_EQ(back.language, "de") << "the language is kept";
  EXPECT_EQ(back.unknown, o.unknown) << "keys of other subsystems survive a save";
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "options.ini.partial"));
}

TEST(OptionsTest, BadValuesAreReportedAndFallBack) {
  TestApp app;
  test::TempDir dir;
  test::WriteFile(dir / "options.ini",
                  "fullscreen = maybe\nwindow_width = 10\nwindow_height = 7x\nframe_cap = -3\njust words\nvsync = false\n"
                  "volume = 1.5\nvolume = nan\nlanguage = ../../etc\n");
  std::vector<std::string> problems;
  Options o = Options::Load(dir / "options.ini", &problems);
  // Nine lines, of which only "vsync = false" is good. Both volume lines count, since a key given
  // twice is reported for each bad value.
  EXPECT_EQ(problems.size(), 8u);
  EXPECT_EQ(o.language, "") << "a language is a code, never a path";
  // A NaN compares false with every number, so a test for "below 0 or above 1" alone would let it
  // through. The default has to survive that line as well as the 1.5.
  EXPECT_FLOAT_EQ(o.volume, 1.0f);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_EQ(o.windowWidth, 1280);
  EXPECT_EQ(o.windowHeight, 720);
  EXPECT_EQ(o.frameCap, 120);
  EXPECT_FALSE(o.vsync) << "good lines still count";
  EXPECT_TRUE(app.log().contains("options.ini line 2: window_width = '10' is not valid"));
  EXPECT_TRUE(app.log().contains("options.ini line 5: 'just words' is not 'key = value'"));
}

// The options screen's keys: each value read back after a save, and a bad one reported in
// one line with its default kept.
TEST(OptionsTest, TheOptionsScreensKeysSurviveASaveAndBadOnesKeepTheirDefaults) {
  test::TempDir dir;
  Options o;
  // The volumes include both ends of their range, 0 and 100, which have to be accepted, while the
  // 101 further down is refused.
  o.musicVolume = 35;
  o.effectsVolume = 0;
  o.interfaceVolume = 100;
  o.renderScale = 50;
  o.uiScale = 150;
  o.pauseOnFocusLoss = false;
  o.cameraShake = false;
  o.captions = false;
  // An action has two key slots. The empty second one has to come back as Key::None, and not be
  // filled from the defaults.
  o.bindings[static_cast<size_t>(Action::Beam)].keys = {Key::G, Key::None};
  o.bindings[static_cast<size_t>(Action::Jump)].pad = PadButton::LeftShoulder;
  o.bindings[static_cast<size_t>(Action::WalkLeft)].keys = {Key::LeftShift, Key::Comma};
  o.bindings[static_cast<size_t>(Action::WalkUp)].pad = PadButton::Y;
  o.bindings[static_cast<size_t>(Action::LookRight)].pad = PadButton::RightShoulder;
  o.bindings[static_cast<size_t>(Action::RobotFire)].keys = {Key::F, Key::None};
  o.bindings[static_cast<size_t>(Action::RobotExit)].pad = PadButton::Back;
  o.language = "de";
  ASSERT_TRUE(o.Save(dir / "options.ini"));
  std::vector<std::string> problems;
  Options back = Options::Load(dir / "options.ini", &problems);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(back.musicVolume, 35);
  EXPECT_EQ(back.effectsVolume, 0);
  EXPECT_EQ(back.interfaceVolume, 100);
  EXPECT_EQ(back.renderScale, 50);
  EXPECT_EQ(back.uiScale, 150);
  EXPECT_FALSE(back.pauseOnFocusLoss);
  EXPECT_FALSE(back.cameraShake);
  EXPECT_FALSE(back.captions);
  EXPECT_EQ(back.language, "de");
  // Goes through all actions, not just those changed above, so a binding left at its default has
  // to survive the save too.
  for (size_t i = 0; i < Controls::kActions; ++i) {
    EXPECT_EQ(back.bindings[i].keys, o.bindings[i].keys) << Controls::info(static_cast<Action>(i)).id;
    EXPECT_EQ(back.bindings[i].pad, o.bindings[i].pad) << Controls::info(static_cast<Action>(i)).id;
  }
  // A key that Save writes under a name Load does not know would end up in this list.
  EXPECT_TRUE(back.unknown.empty());

  TestApp app;
  struct Bad {
    const char* line;
    const char* key;
  };
  // Each entry becomes one line of the file, in this order, and each has to be refused: the checks
  // below match problem i to line i + 1. A valid line added here would break the count.
  const Bad bad[] = {{"music_volume = 101", "music_volume"}, {"effects_volume = loud", "effects_volume"},
                     {"render_scale = 40", "render_scale"},  {"ui_scale = 200", "ui_scale"},
                     {"pause_on_focus_loss = perhaps", "pause_on_focus_loss"}, {"camera_shake = 2", "camera_shake"},
                     {"captions = loud", "captions"},
                     {"key_beam = hyperspace", "key_beam"},   {"pad_rage = z", "pad_rage"},
                     {"pad_walk_up = up", "pad_walk_up"},     {"key_robot_jump = jump", "key_robot_jump"},
                     {"language = ../../etc", "language"}};
  std::string text;
  for (const Bad& b : bad) text += std::string(b.line) + "\n";
  test::WriteFile(dir / "bad.ini", text);
  problems.clear();
  Options d = Options::Load(dir / "bad.ini", &problems);
  // Stops the test on a wrong count, as the loop below indexes the problems by the position in the
  // table.
  ASSERT_EQ(problems.size(), std::size(bad));
  for (size_t i = 0; i < std::size(bad); ++i)
    EXPECT_EQ(problems[i].rfind("bad.ini line " + std::to_string(i + 1) + ": " + bad[i].key + " = ", 0), 0u)
        << problems[i];
  const Options defaults;
  EXPECT_EQ(d.musicVolume, defaults.musicVolume);
  EXPECT_EQ(d.renderScale, defaults.renderScale);
  EXPECT_EQ(d.uiScale, defaults.uiScale);
  EXPECT_TRUE(d.pauseOnFocusLoss);
  EXPECT_TRUE(d.cameraShake);
  EXPECT_TRUE(d.captions) << "on unless the player turns them off";
  // A refused binding falls back to the action's built-in key or button, not to an empty slot.
  EXPECT_EQ(d.bindings[static_cast<size_t>(Action::Beam)].keys[0], Key::Alpha1);
  EXPECT_EQ(d.bindings[static_cast<size_t>(Action::Rage)].pad, PadButton::B);
  EXPECT_EQ(d.bindings[static_cast<size_t>(Action::WalkUp)].pad, PadButton::DpadUp);
  EXPECT_EQ(d.bindings[static_cast<size_t>(Action::RobotJump)].keys[0], Key::Space);
  EXPECT_EQ(d.language, "");
}

TEST(OptionsTest, AFloodOfBadLinesLogsTwentyShortOnesAndACount) {
  test::TempDir dir;
  // A value long enough to matter, inside the 1 MB a file may hold.
  std::string text = "volume = " + std::string(900'000, '9') + "\n";
  // Each of these lines has 22 bytes, which brings the whole file to 1,010,030. Much more text
  // would push it over the size limit, and it would then be refused as a whole instead of line by
  // line.
  for (int i = 0; i < 5000; ++i) text += "this is not an option\n";
  text += "window_width = 1600\n";
  test::WriteFile(dir / "options.ini", text);
  TestApp app;
  std::vector<std::string> problems;
  Options o = Options::Load(dir / "options.ini", &problems);
  EXPECT_EQ(o.windowWidth, 1600) << "good lines after the bad ones still count";
  EXPECT_EQ(o.volume, 1.0f);
  ASSERT_EQ(problems.size(), 21u);
  for (const std::string& p : problems) EXPECT_LE(p.size(), 200u) << p.substr(0, 80);
  EXPECT_EQ(problems[0].rfind("options.ini line 1: volume = '999", 0), 0u) << problems[0].substr(0, 80);
  // One bad volume and 5000 lines without a key make 5001 problems. The first 20 are listed, which
  // leaves 4981 for this closing line, the 21st entry.
  EXPECT_EQ(problems[20], "options.ini: 4981 more problems not shown (5001 in all)");
  // The log is capped in the same way as the list, and nothing else may have been logged before
  // this point.
  EXPECT_EQ(app.log().lines().size(), 21u);
}

TEST(OptionsTest, AFolderInItsPlaceIsReported) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "options.ini");
  TestApp app;
  std::vector<std::string> problems;
  Options o = Options::Load(dir / "options.ini", &problems);
  EXPECT_EQ(o.windowWidth, 1280);
  ASSERT_EQ(problems.size(), 1u);
  // Problems with the file as a whole give its full path, while those about a single line give
  // only its name.
  EXPECT_EQ(problems[0], (dir / "options.ini").string() + " is a folder, not an options file; using the default options");
  EXPECT_TRUE(app.log().contains("is a folder, not an options file"));
}

// A FIFO would block the start for ever, /dev/zero never ends: options.ini must be a
// regular file of at most 1 MB, and anything else is named and left for the defaults.
TEST(OptionsTest, AFileThatIsNoSmallRegularFileIsRefusedByName) {
  test::TempDir dir;
  struct Case {
    const char* label;
    void (*make)(const std::filesystem::path&);
    const char* why;
  } cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "it is not a regular file"},
      {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "it is not a regular file"},
      {"2 MB of settings",
       [](const std::filesystem::path& p) {
         // The shift binds tighter than the comparison, so the loop runs until the text reaches
         // 2,097,152 bytes. Each line is a valid setting, so size is the only reason to refuse the
         // file, and a volume of 0.5 would show that it had been read after all.
         std::string text;
         while (text.size() < 2u << 20) text += "volume = 0.5\n";
         test::WriteFile(p, text);
       },
       "it is larger than 1 MB"},
  };
  TestApp app;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a name of its own, because neither a FIFO nor a link can be created where a
    // file already exists.
    const std::filesystem::path file = dir / ("options" + std::to_string(++n) + ".ini");
    c.make(file);
    std::vector<std::string> problems;
    Options o = Options::Load(file, &problems);
    EXPECT_EQ(o.volume, 1.0f) << "the defaults";
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], file.string() + " cannot be read: " + c.why + "; using the default options");
  }
}

TEST(OptionsTest, LivesInTheConfigFolder) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because setenv may invalidate the pointer that getenv returned. The
  // pointer itself still tells later whether the variable was set at all.
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg-test", 1);
  EXPECT_EQ(Options::DefaultPath(), std::filesystem::path("/tmp/cfg-test/gigastomp/options.ini"));
  // The environment belongs to the whole process, so it is put back for later tests; a variable
  // that was not set is removed again, not left empty.
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(OptionsTest, SaveReportsAnUnwritablePlace) {
  test::TempDir dir;
  // A regular file stands where the folder should be. Nothing can be created beneath it, even by a
  // user whom permission bits would not stop.
  test::WriteFile(dir / "file", "x");
  std::string error;
  EXPECT_FALSE(Options{}.Save(dir / "file" / "options.ini", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// Captions switched off in the game reach the file at once, and a fresh start reads them off.
TEST(OptionsLinkCaptions, SwitchedOffInTheGameTheyStayOffAfterARestart) {
  test::TempDir dir;
  TestApp app;
  app.AddSystem(std::make_unique<OptionsLink>(dir / "options.ini", Options{}, nullptr));
  ASSERT_TRUE(GameOptions::values().captions);
  GameOptions::Values off = GameOptions::values();
  off.captions = false;
  GameOptions::Change(off);
  // No frame is run between the change and this read, so the write has to happen during the call
  // to Change, not at a later update.
  EXPECT_FALSE(Options::Load(dir / "options.ini").captions);
  // Takes the place of a restart by loading a default-built set of values, so that what is checked
  // below is what ToGame brings back from the file.
  GameOptions::Load({});
  OptionsLink::ToGame(Options::Load(dir / "options.ini"));
  EXPECT_FALSE(GameOptions::values().captions);
}

}  // namespace
}  // namespace gs
