#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

// The layout check as CI runs it: the shipped screens pass with exit 0 and only the summary
// line; a language that breaks them fails with exit 1 and one "scene / panel / element:
// problem" line per problem, then the summary.
TEST(CheckLayout, ExitsZeroWhenTidyAndOneWithALinePerProblem) {
  test::TempDir home;
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + home.path().string()};
  test::ProcessResult tidy = test::RunProcess(GS_BINARY, {"--check-layout", "--size", "1280x720", "--lang", "en"}, env);
  EXPECT_EQ(tidy.exitCode, 0) << tidy.out << tidy.err;
  EXPECT_NE(tidy.out.find("check-layout 1280x720 en: 0 problem(s)"), std::string::npos) << tidy.out;

  // A language whose word for PLAY no button can hold, and whose shop tab reads in grey.
  test::TempDir content;
  std::filesystem::copy(GS_SOURCE_DIR "/content", content / "content", std::filesystem::copy_options::recursive);
  test::WriteFile(content / "content" / "strings" / "zz.json",
                  R"({"menu.play": "PLAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAY", "menu.shop": "SHOP SHOP SHOP SHOP SHOP SHOP SHOP SHOP SHOP SHOP SHOP"})");
  test::ProcessResult small = test::RunProcess(
      GS_BINARY, {"--check-layout", "--size", "1280x720", "--lang", "zz", "--content", (content / "content").string()}, env);
  EXPECT_EQ(small.exitCode, 1) << small.out.substr(0, 2000) << small.err;
  std::istringstream lines(small.out);
  const std::regex problem(R"(^(splash|menu|play|arena|robot|robotdemo) / [^ ].* / [^ ].*: .+$)");
  int problems = 0;
  std::string line, last;
  while (std::getline(lines, line)) {
    last = line;
    if (line.rfind("check-layout ", 0) == 0) continue;
    EXPECT_TRUE(std::regex_match(line, problem)) << line;
    ++problems;
  }
  EXPECT_GE(problems, 2);
  EXPECT_NE(small.out.find("menu / Menu/MainMenuPanel / MainMenuPanel/PlayButton/Label 'PLAAAA"), std::string::npos) << small.out;
  EXPECT_NE(small.out.find("text runs past its box"), std::string::npos) << small.out;
  EXPECT_EQ(last.rfind("check-layout 1280x720 zz: " + std::to_string(problems) + " problem(s)", 0), 0u) << last;
}

}  // namespace
}  // namespace gs
