#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/InputRecording.h"

namespace gs {

struct CommandLine;

// --record and --replay: taps the input system while a run is recorded, or owns it while a
// recording plays back, and gives the runners each frame's length (the measured one when
// recording, the recorded one when replaying). A replay run from the same stored progress
// (a fresh data folder, say) ends in the same state as the recorded run.
class ReplaySession {
 public:
  // Reads the recording and fills the command line with the start it names (scene, level,
  // seed, ...). Empty with `error` set when the file is unreadable or names a bad start.
  static std::unique_ptr<ReplaySession> OpenReplay(CommandLine& cl, std::string& error);
  // Where recordings may only come from one folder (the browser's preloaded content):
  // `path`, made absolute from `folder` when relative, must lie inside it. Empty when it
  // does (with `path` made absolute), else the reason.
  static std::string KeepInside(const std::filesystem::path& folder, std::string& path);
  // Starts recording the run that `cl` describes (the input system must exist).
  static std::unique_ptr<ReplaySession> StartRecording(const CommandLine& cl);

  // Before the scene is built (the window, if any, open): a headless replay takes the
  // recorded screen size, so the layout is the recorded one; a recording notes the size.
  // The input system is tapped or fed from here on.
  void Attach(bool headless);

  // The length of frame `frame` (0 first): the recorded one, or `measured` while recording.
  double FrameTime(long frame, double measured);
  // A replay has run all its frames.
  bool Finished(long frames) const { return replaying_ && frames >= recording_.frames; }
  bool replaying() const { return replaying_; }
  // Recording: writes the file for a run of `frames` frames.
  bool Finish(long frames, std::string& error);

  const InputRecording& recording() const { return recording_; }

  // The header settings a recording keeps, as command-line flags.
  static void WriteStart(const CommandLine& cl, InputRecording& r);
  // The start a header names, checked as the command line would be. Empty when fine.
  static std::string ReadStart(const InputRecording& r, CommandLine& cl);

 private:
  InputRecording recording_;
  std::string path_;
  bool replaying_ = false;
  bool headless_ = true;
  size_t nextEvent_ = 0, nextSize_ = 0;
  int lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace gs
