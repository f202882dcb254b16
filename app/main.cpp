// gigastomp: command line, window or headless, the run loop.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/hub/App.h"
#include "engine/hub/Report.h"
#include "engine/diag/BuildInfo.h"
#include "engine/diag/CrashHandler.h"
#include "engine/diag/Log.h"
#include "engine/diag/StopSignals.h"
#include "shell/CommandLine.h"
#include "shell/GameStart.h"
#include "shell/HeadlessRunner.h"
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
  const CommandLine& cl = parsed.options;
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
    std::optional<GameWindow> window;
    status = StartGame(app, cl, frames, window);
    if (status == 0) {
      if (window)
        status = RunWindowed(app, *window, cl, frames);
      else
        frames = RunHeadless(app, cl.seconds);
      app.Shutdown();
      if (cl.reportJson) std::cout << Report::Build().dump() << std::endl;
    }
  }
  CrashHandler::Uninstall();
  StopSignals::Uninstall();
  return status;
#endif
}
