/*
 * The built game is run as a child process and judged by its exit code, its two output streams,
 * the files it leaves and the pixels of its screenshot. Tests that need a window go through the
 * Xvfb script and are skipped where xvfb-run is missing; the flag tests start the binary directly.
 * Standard output carries the JSON report and standard error the messages, so each is checked
 * apart. Runs that use a data or config folder are given a temporary one, which keeps a player's
 * own files and earlier tests out of the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "support/Png.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

// Built from the source folder set at compile time, so the tests can be started from whatever
// directory the runner uses.
const std::string kRunXvfb = std::string(GS_SOURCE_DIR) + "/scripts/run-xvfb";

bool HaveXvfb() {
  // The same lookup the script does; without it the window tests cannot run here.
  return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// The game in a real window on a virtual display, with its own data and config folders.
test::ProcessResult RunWindowed(const test::TempDir& dir, std::vector<std::string> args,
                                std::vector<std::string> env = {}) {
  // The script takes the program to run as its first argument, so the binary must come before the
  // game's flags. Both vectors are passed by value, so these additions don't reach the caller.
  args.insert(args.begin(), GS_BINARY);
  args.push_back("--data-dir");
  args.push_back((dir / "data").string());
  env.push_back("XDG_CONFIG_HOME=" + (dir / "config").string());
  return test::RunProcess(kRunXvfb, args, env);
}

// A screenshot that shows a drawn scene: varied light and at least eight colour regions.
void ExpectRendered(const std::filesystem::path& shot, const char* what) {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  // A failed ASSERT leaves only this helper, not the test that called it. It still keeps an unread
  // image from being measured.
  ASSERT_TRUE(test::ReadPng(shot, w, h, px));
  test::ImageStats s = test::Measure(px);
  // Two measures are needed: a smooth gradient could have a wide spread of brightness with few
  // regions, so both must pass.
  EXPECT_GT(s.lumaStdDev, 20.0) << what;
  EXPECT_GE(s.colourRegions, 8) << what;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the tests below need no check of
    // their own.
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (package xvfb): window tests skipped";
  }
  test::TempDir dir;
};

TEST_F(WindowTest, DemoScreenshotUnderXvfbIsNotBlank) {
  auto shot = dir / "shot.png";
  // No sound device to be had: the game plays into SDL's dummy driver and says so once.
  auto r = RunWindowed(dir, {"--demo", "--seconds", "3", "--screenshot", shot.string(), "--at", "2", "--report", "json"},
                       {"SDL_AUDIODRIVER=no-such-driver"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  size_t audioLines = 0;
  // Each search starts one character past the last hit, otherwise it would find the same line for
  // ever. Counting, rather than just finding, is what catches a message repeated every frame.
  for (size_t at = r.err.find("Audio:"); at != std::string::npos; at = r.err.find("Audio:", at + 1)) ++audioLines;
  EXPECT_EQ(audioLines, 1u) << r.err;
  EXPECT_NE(r.err.find("Audio: no output device"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Screenshot " + shot.string() + " (1280x720)"), std::string::npos) << r.err;
  // Parsing the whole stream also proves that nothing but the report was written to standard
  // output; a stray log line would make this throw.
  nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["scene"], "demo");
  // The bound is low on purpose: a software renderer on a busy machine may manage few frames in
  // three seconds of wall time.
  EXPECT_GT(report["frames"].get<long>(), 2) << "ran real frames until --seconds";

  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(test::ReadPng(shot, w, h, px));
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  test::ImageStats s = test::Measure(px);
  // Recorded in the test's XML output, so the measured values can be compared with the limits even
  // when the test passes.
  RecordProperty("luma_stddev", static_cast<int>(s.lumaStdDev));
  RecordProperty("colour_regions", s.colourRegions);
  EXPECT_GT(s.lumaStdDev, 20.0) << "a flat image is not a rendered street";
  EXPECT_GE(s.colourRegions, 8) << "sky, ground, road and several facades";
  EXPECT_TRUE(std::filesystem::exists(dir / "config" / "gigastomp" / "options.ini"))
      << "the first windowed run leaves an options file to edit";
}

TEST_F(WindowTest, PlaySceneInTheWindowShowsTheCityAndTheHud) {
  auto shot = dir / "play.png";
  // The shot at 8 s falls one second before the end of the run, since a capture time past the end
  // is refused.
  auto r = RunWindowed(dir, {"--scene", "play", "--autoplay", "--seconds", "9", "--screenshot", shot.string(), "--at",
                             "8", "--report", "json"},
                       {"SDL_AUDIODRIVER=no-such-driver"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["scene"], "play");
  // The intro cutscene has to be over by the end of the run.
  EXPECT_EQ(report["isPlayCutScene"], false);
  ExpectRendered(shot, "streets, water, facades, the creature and the HUD");
}

TEST_F(WindowTest, TheGameStartsAtTheSplashAndShowsTheMenu) {
  auto shot = dir / "menu.png";
  // The splash waits 5 s, then the menu is built a step a frame. On a loaded machine the
  // software renderer's frames are long and capped at a third of a second of game time, so
  // the menu is looked at well after the few frames its build needs; with no ad network, no
  // app-open ad comes over it meanwhile.
  auto r = RunWindowed(dir, {"--ads", "offline", "--seconds", "11", "--screenshot", shot.string(), "--at", "10.5",
                             "--report", "json"},
                       {"SDL_AUDIODRIVER=no-such-driver"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json report = nlohmann::json::parse(r.out);
  EXPECT_EQ(report["scene"], "menu");
  EXPECT_EQ(report["panel"], "main");
  // Finding the splash message as well as the menu in the report shows that the run went through
  // the splash and didn't open on the menu.
  EXPECT_NE(r.err.find("Splash: first frame"), std::string::npos) << r.err;
  ExpectRendered(shot, "the stage, the creature and the menu's panels");
}

TEST_F(WindowTest, RobotShowcaseInTheWindowShowsTheWorkshopAndTheArena) {
  // Both runs share the temporary folder, so the second finds the data and config left by the
  // first; the screenshots are named by scene to keep them apart.
  for (const char* scene : {"robot", "robotdemo"}) {
    SCOPED_TRACE(scene);
    auto shot = dir / (std::string(scene) + ".png");
    auto r = RunWindowed(dir, {"--scene", scene, "--seconds", "3", "--screenshot", shot.string(), "--at", "2",
                               "--report", "json"},
                         {"SDL_AUDIODRIVER=no-such-driver"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["scene"], scene);
    // The scene name alone doesn't tell which screen came up: "robot" must show the configurator,
    // "robotdemo" the combat screen.
    EXPECT_EQ(report["robot"]["screen"], std::string(scene) == "robot" ? "configurator" : "combat");
    ExpectRendered(shot, "the robots in their colours, the stage and the buttons");
  }
}

TEST_F(WindowTest, NoOpenGl33ExitsOneWithAHint) {
  // Mesa then reports version 3.0, which is below the 3.3 the game needs, so the failure can be
  // had on a machine whose driver is good enough.
  auto r = RunWindowed(dir, {"--seconds", "1"}, {"MESA_GL_VERSION_OVERRIDE=3.0"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("OpenGL 3.3 is not available"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("gigastomp --headless"), std::string::npos) << r.err;
  // On failure no partial report may appear, so a program reading standard output never gets half
  // a result.
  EXPECT_TRUE(r.out.empty());
}

TEST_F(WindowTest, ScreenshotIntoAFolderThatIsAFileIsRefusedBeforeTheRun) {
  // An ordinary file stands where the screenshot's folder should be, so no image can be written
  // below it.
  test::WriteFile(dir / "file", "x");
  auto r = RunWindowed(dir, {"--demo", "--seconds", "0.5", "--screenshot", (dir / "file" / "s.png").string(),
                             "--at", "0"});
  // Exit code 2 is for a flag that can't be honoured; a missing display or OpenGL version gives 1.
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_NE(r.err.find("--screenshot: the folder '" + (dir / "file").string() + "' does not exist"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("Gigastomp starting"), std::string::npos) << "refused before anything ran: " << r.err;
}

TEST(WindowFlagsTest, NoDisplayExitsOneWithAHint) {
  test::TempDir dir;
  // Runs without the Xvfb script, which would supply a display. The empty variables hide whatever
  // X11 or Wayland session the tests were started from, and the empty driver name keeps a preset
  // SDL driver from being chosen.
  auto r = test::RunProcess(GS_BINARY, {"--seconds", "1", "--data-dir", dir.path().string()},
                            {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
                             "XDG_CONFIG_HOME=" + (dir / "config").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot open the game window: no display found"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("To play without a window, run: gigastomp --headless"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
  // The first windowed run writes this file, but only if there was a window: a failed start leaves
  // no options behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "config" / "gigastomp" / "options.ini"));
}

TEST(WindowFlagsTest, ScreenshotAfterTheEndIsABadFlag) {
  // The capture at 3 s could never happen in a run of 2 s, so it is refused up front and doesn't
  // end quietly without a picture.
  auto r = test::RunProcess(GS_BINARY, {"--seconds", "2", "--screenshot", "x.png", "--at", "3"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--at: 3 s is after the end of the run (--seconds 2)"), std::string::npos) << r.err;
}

TEST(WindowFlagsTest, DemoRunsHeadlessToo) {
  test::TempDir dir;
  auto r = test::RunProcess(GS_BINARY, {"--headless", "--demo", "--seconds", "1", "--report", "json", "--data-dir",
                                        dir.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["scene"], "demo");
  // One second has to give exactly 60 frames, so headless time moves on by 1/60 s a frame whatever
  // the machine's speed. The window test above can only ask for a minimum.
  EXPECT_EQ(j["frames"], 60);
}

}  // namespace
}  // namespace gs
