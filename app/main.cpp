// gigastomp: command line, window or headless, the run loop.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/hub/App.h"
#include "engine/hub/Application.h"
#include "shell/CommandLine.h"
#include "shell/HeadlessRunner.h"
#include "shell/LayoutCheckRunner.h"
#include "shell/Options.h"
#include "engine/io/IoSystems.h"
#include "engine/hub/Report.h"
#include "engine/diag/BuildInfo.h"
#include "engine/diag/CrashHandler.h"
#include "engine/diag/Log.h"
#include "engine/diag/StopSignals.h"
#include "engine/loop/Time.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "shell/GameSetup.h"
#include "shell/ReplaySession.h"
#include "scenes/SceneRegistry.h"
#include "engine/hub/UrlRecorder.h"
#include "adapters/sdl/SdlUrlOpener.h"
#include "engine/audio/NullAudioBackend.h"
#include "shell/GameStart.h"
#include "shell/WebRunner.h"
#include "shell/WindowRunner.h"

using namespace gs;

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // The page's address is the command line.
  (void)argc;
  (void)argv;
  return RunInBrowser();
#else
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "gigastomp: %s\nRun 'gigastomp --help' for the list of flags.\n", parsed.error.c_str());
    return 2;
  }
  CommandLine& cl = parsed.options;
  if (cl.help) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::puts(BuildInfo::Line().c_str());
    return 0;
  }
  if (const std::string bad = CheckOutputPaths(cl); !bad.empty()) {
    std::fprintf(stderr, "gigastomp: %s\nRun 'gigastomp --help' for the list of flags.\n", bad.c_str());
    return 2;
  }
  // The language kept in options.ini, unless the command line names one. Headless runs
  // leave the player's options alone, as they do for every other option.
  if (!cl.lang && !cl.headless) {
    const std::string kept = Options::Load(Options::DefaultPath()).language;
    if (!kept.empty()) cl.lang = kept;
  }
  if (cl.checkLayout) return RunLayoutCheck(cl, std::cout);
  std::unique_ptr<ReplaySession> session;
  if (cl.replay) {
    std::string error;
    session = ReplaySession::OpenReplay(cl, error);
    if (!session) {
      std::fprintf(stderr, "gigastomp: --replay: %s\n", error.c_str());
      return 2;
    }
  }
  // Without a session bus, libdbus (asked by SDL for input methods and the screensaver)
  // would fork and exec dbus-launch to start one, in the middle of the start. There is no
  // bus to talk to then; say so before any thread or library reads the environment.
  if (!cl.headless && !std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  // Content and the flags that depend on it are checked before the App exists: a refused
  // run creates no data folder, store or log, and rotates nothing.
  std::optional<GameContent> content;
  if (const int bad = LoadGameContent(cl, content); bad != 0) return bad;
  // From here on a stop signal ends the run at the end of a frame, saved and reported.
  StopSignals::Install();

  // Every log file starts by naming the build that wrote it.
  Log::Begin(BuildInfo::Line());
  long frames = 0;
  int status = 0;
  {
    App app(ConfigFrom(cl));
    // The folder's problem is already logged, alone: nothing else may run on it.
    if (!app.dataFolderError().empty()) return 1;
    CrashHandler::Install();
    Log::Info("Gigastomp starting; data folder " + app.dataDir().string());
    AddCoreReport(app, frames);
    InstallIoSystems(app, std::make_unique<NullAudioBackend>(false));  // nothing reads its record
    status = SetUpGame(app, cl, std::move(*content));
    // The window opens before the first scene is built, so layout sees the real screen.
    std::optional<GameWindow> window;
    if (status == 0) status = OpenWindowUnlessHeadless(app, cl, window);
    // Store pages open on the desktop from a window; headless runs only note them.
    Application::SetUrlOpener(window ? SdlOpenUrl : UrlRecorder::Open);
    if (status == 0 && cl.record) session = ReplaySession::StartRecording(cl);
    if (status == 0) {
      if (session) session->Attach(!window);
      SceneManager::LoadSceneNow(cl.demo ? SceneIndex::Demo : StartSceneFor(cl));
      if (window)
        status = RunWindowed(app, *window, cl, frames, session.get());
      else
        frames = RunHeadless(app, cl.seconds, cl.frameTime.value_or(kHeadlessFrame), session.get());
      if (std::string error; session && !session->Finish(frames, error)) {
        Log::Error("--record: " + error);
        status = 1;
      }
      app.Shutdown();
      if (cl.reportJson) std::cout << Report::Build().dump() << std::endl;
    }
  }
  CrashHandler::Uninstall();
  StopSignals::Uninstall();
  return status;
#endif
}
