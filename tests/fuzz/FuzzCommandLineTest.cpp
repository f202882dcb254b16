#include <gtest/gtest.h>

#include "fuzz/MutationCorpus.h"
#include "shell/CommandLine.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

std::string Shown(const std::vector<std::string>& args) {
  std::string s;
  for (const std::string& a : args) s += (s.empty() ? "" : " ") + (a.size() > 40 ? a.substr(0, 40) + "..." : "'" + a + "'");
  return s;
}

// Every mangled command line either runs (exit 0) or is refused with exit 2 and a message
// that names a flag; nothing crashes, hangs or runs with a value it did not check.
TEST(FuzzCommandLine, EveryMangledCommandLineRunsOrIsRefusedByName) {
  const auto corpus = fuzz::CommandLineCorpus();
  ASSERT_GT(corpus.size(), 100u);
  int ran = 0, refused = 0;
  for (const auto& args : corpus) {
    SCOPED_TRACE(Shown(args));
    ParseResult parsed = ParseCommandLine(args);
    test::TempDir dir;
    std::vector<std::string> run = args;
    if (parsed.ok() && !parsed.options.headless) continue;  // would open a window
    // A valid run is kept short whatever it asked for (the last --seconds counts).
    if (parsed.ok()) run.insert(run.end(), {"--seconds", "0.05"});
    if (parsed.ok() && !parsed.options.dataDir) run.insert(run.end(), {"--data-dir", (dir / "data").string()});
    auto r = test::RunProcess(GS_BINARY, run);
    if (r.exitCode == 0) {
      ++ran;
      EXPECT_TRUE(parsed.ok()) << "the parser refused what the game ran";
      continue;
    }
    ++refused;
    EXPECT_EQ(r.exitCode, 2) << r.err.substr(0, 300);
    EXPECT_EQ(r.err.find("gigastomp: "), r.err.rfind("gigastomp: ")) << "one refusal";
    const size_t at = r.err.find("gigastomp: ");
    ASSERT_NE(at, std::string::npos) << r.err.substr(0, 300);
    const std::string message = r.err.substr(at + 11, 200);
    EXPECT_TRUE(message.rfind("--", 0) == 0 || message.rfind("unknown flag", 0) == 0) << message;
    EXPECT_TRUE(r.out.empty());
  }
  std::printf("command-line corpus: %zu lines, %d ran, %d refused\n", corpus.size(), ran, refused);
}

}  // namespace
}  // namespace gs
