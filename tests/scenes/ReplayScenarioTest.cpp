/*
 * Checks that a recorded run plays back to the same outcome, and that the recording format keeps
 * its data and refuses bad text. Replays run the game as a separate process with fresh folders and
 * read its final JSON report line. Recording happens in this process: the session starts, the game
 * is set up, the session is attached, the scene loads, frames run with injected keys, and Finish
 * comes before the file is replayed. The format tests call the parser and writer directly, while
 * bad start values go through the game itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/hub/Report.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputRecording.h"
#include "shell/CommandLine.h"
#include "shell/ReplaySession.h"
#include "support/PlaySceneStart.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace gs {
namespace {

// Strips trailing newlines, then parses what follows the last one left. Output of a single line
// works too: rfind gives npos, and npos + 1 wraps to 0, the start of the string.
nlohmann::json LastLine(const std::string& out) {
  std::string s = out;
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return nlohmann::json::parse(s.substr(s.rfind('\n') + 1));
}

// The game, headless, replaying `file` from a fresh data folder: its one report line.
nlohmann::json Replayed(const std::string& file, const std::vector<std::string>& extra = {}) {
  // A new folder for each call holds both data and configuration, so nothing saved by an earlier
  // run can steer this one.
  test::TempDir dir;
  std::vector<std::string> args = {"--replay", file, "--report", "json", "--data-dir", (dir.path() / "data").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  test::ProcessResult r = test::RunProcess(GS_BINARY, args, {"XDG_CONFIG_HOME=" + (dir.path() / "config").string()});
  // Not an ASSERT, which cannot be used in a function that returns a value; the failure is noted
  // and the caller gets a null JSON.
  EXPECT_EQ(r.exitCode, 0) << r.err;
  if (r.exitCode != 0 || r.out.empty()) return {};
  return LastLine(r.out);
}

TEST(Replays, CommittedKeyRecordingsWin) {
  for (int level : {1, 2, 3}) {
    const std::string file = GS_SOURCE_DIR "/tests/replays/level" + std::to_string(level) + "-keys.replay";
    std::string error;
    auto rec = InputRecording::Load(file, error);
    ASSERT_TRUE(rec) << error;
    // Steered with keys: nothing but key presses and releases in it.
    for (const InputRecording::Event& e : rec->events)
      ASSERT_EQ(e.event.type, InputSystem::DeviceEvent::KeyEv) << file << ": frame " << e.frame;
    // A recording with hardly any input would not show that the keys won the level.
    EXPECT_GE(rec->events.size(), 8u);
    nlohmann::json j = Replayed(file, {"--headless"});
    EXPECT_EQ(j["result"], "won") << file << ": " << j.dump();
    EXPECT_EQ(j["level"], level);
    EXPECT_EQ(j["frames"], rec->frames);
  }
}

// A run of level 1 steered by injected keys (walking, looking), recorded with the
// game's own --record code, then replayed by the game: the two reports are the same.
TEST(Replays, RecordThenReplayGivesTheSameReport) {
  test::TempDir dir;
  const std::string file = (dir.path() / "run.replay").string();
  nlohmann::json recorded;
  long frames = 0;
  {
    // The same seed goes to the app and to the command line. The enclosing block destroys this app
    // before the replay process starts.
    TestApp app({.seed = 1});
    ParseResult p = ParseCommandLine({"--headless", "--scene", "play", "--level", "1", "--seed", "1", "--record", file});
    ASSERT_TRUE(p.ok()) << p.error;
    auto session = ReplaySession::StartRecording(p.options);
    InstallIoSystems(app);
    ASSERT_EQ(SetUpGame(app, p.options, ""), 0);
    // Attached before the scene loads, so the session is in place for the whole run.
    session->Attach(true);
    SceneManager::LoadSceneNow(SceneIndex::Play);
    InputInjector in;
    struct Step {
      long at;
      Key key;
      bool down;
    };
    // Walking and looking only: an ability key without charges would open the shop.
    const Step script[] = {{420, Key::W, true},   {420, Key::D, true},   {1400, Key::D, false}, {1401, Key::A, true},
                           {2400, Key::A, false}, {2400, Key::W, false}, {2401, Key::S, true},  {2700, Key::S, false},
                           {2701, Key::E, true},  {2760, Key::E, false}};
    // Steps fire only in list order, so the script must stay sorted by frame: one listed after a
    // later step would never match and would hold back those behind it.
    size_t next = 0;
    for (; frames < 3000; ++frames) {
      // A loop, because steps may share a frame: W and D both go down at 420.
      while (next < std::size(script) && script[next].at == frames) {
        script[next].down ? in.KeyDown(script[next].key) : in.KeyUp(script[next].key);
        ++next;
      }
      app.Frame(session->FrameTime(frames, TestApp::kFrame));
    }
    // Taken while the app and its scene still exist, to be compared after the block.
    recorded = Report::Build();
    std::string error;
    ASSERT_TRUE(session->Finish(frames, error)) << error;
  }
  nlohmann::json replayed = Replayed(file, {"--headless"});
  ASSERT_FALSE(replayed.is_null());
  EXPECT_EQ(replayed["frames"], frames);
  EXPECT_GT(recorded["points"].get<int>(), 0) << "the run did something worth comparing: " << recorded.dump();
  // The game's own lines (frame count, clock, seed) come from its main; the rest must match.
  for (const char* own : {"frames", "time", "seed", "objects", "scene", "sceneIndex", "canSave"}) replayed.erase(own);
  for (auto& [key, value] : recorded.items()) EXPECT_EQ(replayed[key], value) << key;
  // Indexing a missing key above adds it as null, which fails against any recorded value that is
  // not null; equal sizes then rule out extra entries in the replay's report.
  EXPECT_EQ(replayed.size(), recorded.size());
}

// The window replays exactly what the headless run does.
TEST(Replays, TheWindowReplaysAsHeadless) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string file = GS_SOURCE_DIR "/tests/replays/level1-keys.replay";
  std::string error;
  auto rec = InputRecording::Load(file, error);
  ASSERT_TRUE(rec) << error;
  // The first twenty seconds keep the test short under a software renderer.
  rec->frames = 1200;
  while (!rec->events.empty() && rec->events.back().frame >= rec->frames) rec->events.pop_back();
  test::TempDir dir;
  const std::string part = (dir.path() / "part.replay").string();
  ASSERT_TRUE(InputRecording::Save(*rec, part, error)) << error;
  nlohmann::json headless = Replayed(part, {"--headless"});
  // A folder of its own, so the window run starts as fresh as the headless one.
  test::TempDir wdir;
  test::ProcessResult r = test::RunProcess(
      GS_SOURCE_DIR "/scripts/run-xvfb",
      {GS_BINARY, "--replay", part, "--report", "json", "--data-dir", (wdir.path() / "data").string()},
      {"XDG_CONFIG_HOME=" + (wdir.path() / "config").string(), "SDL_AUDIODRIVER=dummy"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json window = LastLine(r.out);
  for (const char* key : {"frames", "time", "counters", "points", "creatureLevel", "timeLeft", "playerHealth"})
    EXPECT_EQ(window[key], headless[key]) << key;
}

TEST(Replays, ABrokenRecordingIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Line numbers count from 1 and include the header. Frames count from 0, so 'frames 10' allows
  // events at 0 to 9 and refuses one at 12.
  const Case cases[] = {
      {"", "empty, not a replay"},
      {"not a replay\n", ":1: not a replay"},
      {"gigastomp-replay 2\n", ":1: '2' is not a whole number from 1 to 1"},
      {"gigastomp-replay 1\nframes 10\n3 key nosuchkey down\n", ":3: 'nosuchkey' is not a key"},
      {"gigastomp-replay 1\nframes 10\n12 key w down\n", ":3: '12' is not a whole number from 0 to 9"},
      {"gigastomp-replay 1\nframes 10\n5 key w down\n4 key w up\n", ":4: frame 4 comes after frame 5"},
      {"gigastomp-replay 1\nframes 10\n5 mouse 1 nan\n", ":3: 'nan' is not a number"},
      {"gigastomp-replay 1\nframes 10\n5 dt -1\n", ":3: '-1' is not a number from 0 to 10"},
      {"gigastomp-replay 1\n2 key w down\n", ":2: the 'frames' line must come before the events"},
      {"gigastomp-replay 1\nframes 10\n5 key w\n", ":3: expected 4 words, found 3"},
      {"gigastomp-replay 1\nframes 10\n5 text 4g\n", ":3: the text is not whole hexadecimal bytes"},
      {"gigastomp-replay 1\nframes 0\n", ":2: '0' is not a whole number from 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::Parse(c.text, "f.replay", error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
  }
  // A bad start is refused by the game before anything runs, naming the file.
  test::TempDir dir;
  const std::string file = (dir.path() / "bad.replay").string();
  {
    // Save writes a level of 0 without complaint, so the bad value is met only when the game reads
    // the recording.
    InputRecording r;
    r.Set("seed", "1");
    r.Set("level", "0");
    r.frames = 5;
    std::string error;
    ASSERT_TRUE(InputRecording::Save(r, file, error)) << error;
  }
  test::ProcessResult p = test::RunProcess(GS_BINARY, {"--replay", file, "--headless"});
  EXPECT_EQ(p.exitCode, 2);
  EXPECT_NE(p.err.find("bad.replay: --level: '0' is not a whole number"), std::string::npos) << p.err;
  // The file still holds the bad level, yet the clash between the two options is what must be
  // reported.
  p = test::RunProcess(GS_BINARY, {"--replay", file, "--level", "2"});
  EXPECT_EQ(p.exitCode, 2);
  EXPECT_NE(p.err.find("--level: not with --replay"), std::string::npos) << p.err;
}

// Every kind of event reads back as written, bit for bit.
TEST(Replays, WrittenEventsReadBackTheSame) {
  using DE = InputSystem::DeviceEvent;
  InputRecording r;
  r.Set("seed", "3");
  r.frames = 100;
  auto add = [&](long f, DE e) { r.events.push_back({f, e}); };
  DE key(DE::KeyEv);
  key.a = static_cast<int>(Key::LeftShift);
  key.down = true;
  add(1, key);
  DE move(DE::MouseMove);
  move.p = {640.125f, 0.1f};
  // Shares frame 1 with the key, so the order within a frame is checked too.
  add(1, move);
  DE touch(DE::TouchEv);
  touch.a = 3;
  touch.phase = TouchPhase::Canceled;
  // Six decimals would not do here: 0.333333 reads back as a different float from one third.
  touch.p = {1.0f / 3.0f, 2.5f};
  add(2, touch);
  DE axis(DE::PadAxisEv);
  axis.a = 1;
  axis.b = static_cast<int>(PadAxis::RightY);
  axis.f = -0.7071068f;
  add(5, axis);
  DE text(DE::Text);
  // A letter outside ASCII, a space and a newline: written raw, the last two would break up the
  // words and lines of the format.
  text.text = "Ä b\n";
  add(9, text);
  // More digits than a float can hold, so the time has to survive as a double.
  r.frameTimes.push_back({4, 0.0171234567891234});
  r.sizes.push_back({0, 800, 600});
  std::string error;
  auto back = InputRecording::Parse(r.Write(), "x", error);
  ASSERT_TRUE(back) << error;
  // Fatal, since the loop indexes both lists with one counter.
  ASSERT_EQ(back->events.size(), r.events.size());
  for (size_t i = 0; i < r.events.size(); ++i) {
    const DE &a = r.events[i].event, &b = back->events[i].event;
    EXPECT_EQ(back->events[i].frame, r.events[i].frame);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.down, b.down);
    // Plain equality, because EXPECT_FLOAT_EQ would accept values a few units in the last place
    // apart.
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(a.p.x, b.p.x);
    EXPECT_EQ(a.p.y, b.p.y);
    EXPECT_EQ(a.phase, b.phase);
    EXPECT_EQ(a.text, b.text);
  }
  EXPECT_EQ(back->FrameTimeOf(4), 0.0171234567891234);
  // Frame 5 has no recorded time, so it falls back to a sixtieth of a second.
  EXPECT_EQ(back->FrameTimeOf(5), 1.0 / 60.0);
  ASSERT_EQ(back->sizes.size(), 1u);
  EXPECT_EQ(back->sizes[0].width, 800);
  EXPECT_EQ(*back->Get("seed"), "3");
}

}  // namespace
}  // namespace gs
