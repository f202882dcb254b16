/*
 * Records a run into an InputRecording or plays one back. A session comes from OpenReplay or
 * StartRecording; Attach then hooks it to the input system, FrameTime is asked once per frame, and
 * Finish saves a recording. Recording collects input events, size changes and frame lengths under
 * their frame numbers. Playback walks the events and sizes with cursors that only move forward, so
 * frame numbers must not go back.
 */
#include "shell/ReplaySession.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/diag/Log.h"
#include "engine/hub/Screen.h"
#include "engine/input/InputSystem.h"
#include "shell/CommandLine.h"

namespace gs {

namespace {
// The header keys, each the command-line flag of the same name.
const char* const kStartFlags[] = {"scene", "mode", "level", "career", "creature", "faction", "ads", "consent"};
}  // namespace

// Optional settings are written only when given, so a replay leaves the others unset too. Attach
// adds the size later, when the screen has its real one.
void ReplaySession::WriteStart(const CommandLine& cl, InputRecording& r) {
  r.Set("seed", std::to_string(cl.seed));
  r.Set("scene", cl.scene.value_or("splash"));
  if (cl.mode) r.Set("mode", *cl.mode);
  if (cl.level) r.Set("level", std::to_string(*cl.level));
  if (cl.career) r.Set("career", std::to_string(*cl.career));
  if (cl.creature) r.Set("creature", std::to_string(*cl.creature));
  if (cl.faction) r.Set("faction", std::to_string(*cl.faction));
  if (cl.ads) r.Set("ads", *cl.ads);
  if (cl.consent) r.Set("consent", *cl.consent);
}

std::string ReplaySession::ReadStart(const InputRecording& r, CommandLine& cl) {
  // Through the command-line parser, so a recording is held to the same checks as flags.
  std::vector<std::string> args;
  for (const auto& [key, value] : r.header) {
    bool known = key == "seed" || key == "size";
    for (const char* k : kStartFlags) known = known || key == k;
    // Refused before it becomes an argument, so a header cannot carry flags such as record or
    // replay.
    if (!known) return "'" + key + "' is not a setting of a recording";
    args.push_back("--" + key);
    args.push_back(value);
  }
  ParseResult p = ParseCommandLine(args);
  if (!p.ok()) return p.error;
  const CommandLine& s = p.options;
  // cl changes only from here on, so a refused header leaves it untouched. These fields are copied
  // even when unset, replacing start flags given beside --replay.
  cl.scene = s.scene;
  cl.mode = s.mode;
  cl.level = s.level;
  cl.career = s.career;
  cl.creature = s.creature;
  cl.faction = s.faction;
  cl.ads = s.ads;
  cl.consent = s.consent;
  cl.seed = s.seed;
  cl.seedGiven = s.seedGiven;
  // A size already on the command line is kept over the recorded one.
  if (s.width && !cl.width) {
    cl.width = s.width;
    cl.height = s.height;
  }
  return {};
}

std::unique_ptr<ReplaySession> ReplaySession::OpenReplay(CommandLine& cl, std::string& error) {
  auto r = InputRecording::Load(*cl.replay, error);
  if (!r) return nullptr;
  if (std::string bad = ReadStart(*r, cl); !bad.empty()) {
    error = *cl.replay + ": " + bad;
    return nullptr;
  }
  auto s = std::make_unique<ReplaySession>();
  s->recording_ = std::move(*r);
  s->replaying_ = true;
  s->path_ = *cl.replay;
  return s;
}

std::string ReplaySession::KeepInside(const std::filesystem::path& folder, std::string& path) {
  std::filesystem::path p(path);
  if (p.is_relative()) p = folder / p;
  p = p.lexically_normal();
  // With folder /content, "runs/../../x" normalizes to /x, whose relative form "../x" starts with
  // ".." and is refused; "runs/a" gives "runs/a" and passes. A result of "." is the folder itself.
  const std::filesystem::path rel = p.lexically_relative(folder.lexically_normal());
  // Lexical is enough: the folder is the page's packed files, which hold no links.
  if (path.empty() || rel.empty() || rel == "." || *rel.begin() == "..")
    return "'" + path + "' is not one of the page's files: in the browser a recording is read from " +
           folder.string() + " only";
  path = p.string();
  return {};
}

std::unique_ptr<ReplaySession> ReplaySession::StartRecording(const CommandLine& cl) {
  auto s = std::make_unique<ReplaySession>();
  s->path_ = *cl.record;
  WriteStart(cl, s->recording_);
  return s;
}

void ReplaySession::Attach(bool headless) {
  headless_ = headless;
  InputSystem* input = InputSystem::current();
  if (!replaying_) {
    recording_.Set("size", std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
    // The baseline for FrameTime, which then stores only later changes of size.
    lastWidth_ = Screen::width();
    lastHeight_ = Screen::height();
    if (input)
      input->SetTap([this](long frame, const InputSystem::DeviceEvent& e) { recording_.events.push_back({frame, e}); });
    return;
  }
  if (headless) {
    if (const std::string* size = recording_.Get("size")) {
      // Both numbers must parse, as in "1280x720"; otherwise the screen keeps its size.
      int w = 0, h = 0;
      if (std::sscanf(size->c_str(), "%dx%d", &w, &h) == 2) Screen::SetSize(w, h);
    }
  }
  if (input)
    input->SetFeed([this, input](long frame) {
      // Relies on events being in frame order. With events at frames 3, 3 and 7, frame 3 replays
      // two, frames 4 to 6 none and frame 7 the last.
      const auto& events = recording_.events;
      while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame) input->Replay(events[nextEvent_++].event);
    });
  Log::Info("Replaying " + path_ + ": " + std::to_string(recording_.frames) + " frames");
}

double ReplaySession::FrameTime(long frame, double measured) {
  if (replaying_) {
    // The window keeps its own size; headless the recorded changes are applied.
    for (; nextSize_ < recording_.sizes.size() && recording_.sizes[nextSize_].frame <= frame; ++nextSize_)
      if (headless_) Screen::SetSize(recording_.sizes[nextSize_].width, recording_.sizes[nextSize_].height);
    return recording_.FrameTimeOf(frame);
  }
  if (Screen::width() != lastWidth_ || Screen::height() != lastHeight_) {
    lastWidth_ = Screen::width();
    lastHeight_ = Screen::height();
    recording_.sizes.push_back({frame, lastWidth_, lastHeight_});
  }
  // Only lengths that differ from the recording's frameTime are stored, so a steady run adds no
  // entries.
  if (measured != recording_.frameTime) recording_.frameTimes.push_back({frame, measured});
  return measured;
}

bool ReplaySession::Finish(long frames, std::string& error) {
  if (replaying_) return true;
  // The tap captures this, so it is removed before the session can go away.
  if (InputSystem* input = InputSystem::current()) input->SetTap(nullptr);
  // At least 1, even if the run ended before its first frame. Frames count from 0: with 100 frames
  // the last is 99, so an event marked 100 is dropped below.
  recording_.frames = std::max(frames, 1L);
  // Events queued after the last frame never took effect.
  while (!recording_.events.empty() && recording_.events.back().frame >= recording_.frames) recording_.events.pop_back();
  if (!InputRecording::Save(recording_, path_, error)) return false;
  Log::Info("Recorded " + std::to_string(recording_.frames) + " frames and " + std::to_string(recording_.events.size()) +
            " input events to " + path_);
  return true;
}

}  // namespace gs
