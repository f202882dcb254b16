/*
 * Holds the command line's parser, its help text and the manual page to the same flags. Words
 * starting with two dashes are cut out of the help text; one test compares them with the flags
 * that kFlags feeds to the parser, and another looks up each of them in the page. A flag added to
 * the help therefore needs an entry in kFlags and a mention in the page too.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "support/TempDir.h"
#include "shell/GameSetup.h"
#include "scenes/SceneRegistry.h"

namespace gs {
namespace {

// Every flag the game takes, with a value where it needs one.
const std::vector<std::vector<std::string>> kFlags = {
    {"--headless"},           {"--scene", "menu"},     {"--mode", "arena"},      {"--level", "3"},
    {"--career", "1"},        {"--creature", "2"},     {"--faction", "1"},       {"--autoplay"},
    {"--seconds", "5"},       {"--seed", "7"},         {"--data-dir", "/tmp/x"}, {"--windowed"},
    {"--fullscreen"},         {"--size", "800x600"},   {"--screenshot", "a.png", "--at", "2"},
    {"--report", "json"},     {"--log", "/tmp/l.txt"}, {"--ads", "nofill"},      {"--demo"},
    {"--help"},               {"--content", "/tmp/c"}, {"--consent", "no"},      {"--version"},
};

TEST(HelpText, NamesEveryFlagTheGameTakesAndNoOther) {
  const std::string help = CommandLineHelp();
  std::set<std::string> listed;
  // A match ends at the first character that is neither a small letter nor a dash, so "--seconds
  // S" gives "--seconds". The set folds repeated mentions into one.
  const std::regex flag("--[a-z-]+");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), flag); it != std::sregex_iterator(); ++it)
    listed.insert(it->str());
  std::set<std::string> taken;
  for (const auto& args : kFlags) {
    ParseResult r = ParseCommandLine(args);
    EXPECT_TRUE(r.ok()) << args[0] << ": " << r.error;
    // Values such as "menu" are left out, while "--at", given in the middle of the screenshot
    // entry, counts as a flag of its own.
    for (const std::string& a : args)
      if (a.rfind("--", 0) == 0) taken.insert(a);
  }
  EXPECT_EQ(listed, taken);
}

TEST(HelpText, StatesTheDefaultSceneAndTheKindOfTime) {
  const std::string help = CommandLineHelp();
  ParseResult none = ParseCommandLine({});
  ASSERT_TRUE(none.ok());
  // Ties the wording below to what the game does: a new default scene fails here first.
  ASSERT_EQ(StartSceneFor(none.options), SceneIndex::Splash);
  // The line break and the run of spaces are part of the match, so wrapping or indenting the help
  // differently fails this check.
  EXPECT_NE(help.find("default: the splash, which loads the\n                          main menu"), std::string::npos)
      << help;
  EXPECT_NE(help.find("--seconds S             stop after S seconds (unscaled time)"), std::string::npos) << help;
}

// The installed manual page (desktop/gigastomp.6) keeps up with the flags: roff writes
// "--data-dir" as "\-\-data\-dir".
TEST(HelpText, TheManualPageNamesEveryFlag) {
  const std::string man = test::ReadFile(std::filesystem::path(GS_SOURCE_DIR) / "desktop/gigastomp.6");
  ASSERT_FALSE(man.empty());
  const std::string help = CommandLineHelp();
  const std::regex flag("--[a-z-]+");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), flag); it != std::sregex_iterator(); ++it) {
    std::string roff;
    for (char c : it->str()) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(man.find(roff), std::string::npos) << it->str() << " is not in the manual page";
  }
}

}  // namespace
}  // namespace gs
