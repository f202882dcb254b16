// gigastomp: command line, window or headless, the run loop.
#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "shell/GameRun.h"
#include "shell/WebRunner.h"

using namespace gs;

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // The page's address is the command line.
  (void)argc;
  (void)argv;
  return RunInBrowser();
#else
  GameRun run;
  if (const auto done = run.Prepare(ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)))) return *done;
  if (const int status = run.Start(); status != 0) return status;
  run.Run();
  return run.Finish();
#endif
}
