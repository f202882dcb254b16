/*
 * Damages one content file per case and checks the refusal twice: first by calling the loader in
 * this process, then by starting the real game binary on the same folder. Both must give the same
 * problem text, and the binary must also exit with 2, write no report and load no scene. The cases
 * range from folders, links and pipes standing where a file should be to malformed JSON, excessive
 * nesting and wrong types.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"
#include "support/RunProcess.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using test::ContentDir;

// A content file broken the ways a disk, an editor or a bad merge breaks one: the game must
// refuse to start with exit 2 and the one line naming the file, where, and what is wrong.
struct BadFileCase {
  const char* label;
  // Runs on the case's own scratch folder after it has been set up, and may delete, replace or
  // rewrite files in it.
  std::function<void(const ContentDir&)> breakIt;
  std::string expect;  // the start of the line, or a piece of it after the path ("...")
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.label; }

// Builds balanced brackets, so Deep(3) is "[[[]]]". The text is valid JSON, which leaves the
// nesting depth as the thing to refuse.
std::string Deep(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// Positions in the texts can be traced by hand. In NotJson the parser reads the n of nope as the
// start of null and stops at the o, the 15th character. In DeepNesting each bracket is one level
// and one column, so the 65th bracket breaks the limit of 64 at column 65, and the 200000 levels
// behind it must not be descended into. 1e999 is well-formed but too large for a double.
const BadFileCase kBadFiles[] = {
    {"LevelsIsAFolder", [](const ContentDir& d) { d.Remove("levels.json"); fs::create_directory(d.path() / "levels.json"); },
     "levels.json: /: cannot be read from ...: it is a folder, not a file"},
    {"AnimatorIsAFolder",
     [](const ContentDir& d) { fs::remove(d.path() / "animators/popup.json"); fs::create_directory(d.path() / "animators/popup.json"); },
     "animators/popup.json: /: cannot be read from ...: it is a folder, not a file"},
    {"Unreadable",  // a link to itself cannot be opened, whoever runs the game
     [](const ContentDir& d) { d.Remove("roster.json"); fs::create_symlink("roster.json", d.path() / "roster.json"); },
     "roster.json: /: cannot be read from ...: Too many levels of symbolic links"},
    {"SpecialFile", [](const ContentDir& d) { d.Remove("pools.json"); mkfifo((d.path() / "pools.json").c_str(), 0644); },
     "pools.json: /: cannot be read from ...: it is not a regular file"},
    {"NotJson", [](const ContentDir& d) { d.WriteText("city.json", "{ \"seed\": 1, nope }"); },
     "city.json: /: is not valid JSON: parse error at line 1, column 15"},
    {"NumberTooBig", [](const ContentDir& d) { d.WriteText("points_levels.json", "{\"pointslevel\": [1e999]}"); },
     "points_levels.json: /: is not valid JSON: number overflow"},
    {"DeepNesting", [](const ContentDir& d) { d.WriteText("pools.json", Deep(200000)); },
     "pools.json: /: nests deeper than 64 levels at line 1, column 65"},
    {"DeepNestingInAnAnimator", [](const ContentDir& d) { d.WriteText("animators/creature.json", "{\"x\": " + Deep(100) + "}"); },
     "animators/creature.json: /: nests deeper than 64 levels"},
    {"WrongType", [](const ContentDir& d) { d.Set("levels.json", "/careers/0/levels/0/LevelTime", "soon"); },
     "levels.json: /careers/0/levels/0/LevelTime: must be a number, not a string"},
    {"WrongTypeInAnAnimator",
     [](const ContentDir& d) {
       // Parses the file, changes one member and writes it back, so the rest of the animator stays
       // valid and layers is the single problem.
       nlohmann::json doc = nlohmann::json::parse(test::ReadFile(d.path() / "animators/creature.json"));
       doc["layers"] = "all of them";
       test::WriteFile(d.path() / "animators/creature.json", doc.dump());
     },
     "animators/creature.json: /layers: must be an array"},
    // A title the string table has no entry for could be shown in no language.
    {"TitleWithoutText", [](const ContentDir& d) { d.Set("levels.json", "/careers/0/levels/0/LevelTitle", "Unheard Of"); },
     "levels.json: /careers/0/levels/0/LevelTitle: 'Unheard Of' has no entry 'levels.title.Unheard Of' in strings/en.json"},
    {"AnimatorMissing", [](const ContentDir& d) { fs::remove(d.path() / "animators/popup.json"); },
     "animators/popup.json: /: cannot be read from ...: the play scene needs it"},
};

// Without dots the line must start with expect. With dots, the part before them must start the
// line and the part after them must occur somewhere in it, which skips the path of the scratch
// folder: "pools.json: /: cannot be read from ...: it is not a regular file" matches whatever
// folder is named in between. Only the first "..." is treated this way.
bool Matches(const std::string& line, const std::string& expect) {
  const size_t dots = expect.find("...");
  if (dots == std::string::npos) return line.rfind(expect, 0) == 0;
  return line.rfind(expect.substr(0, dots), 0) == 0 && line.find(expect.substr(dots + 3)) != std::string::npos;
}

class BadContentFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadContentFile, GameRefusesToStartWithTheLineAndExitTwo) {
  const BadFileCase& c = GetParam();
  ContentDir dir(ContentLoader::DefaultDir());
  // Must come before breakIt, since several cases delete or overwrite files under animators in the
  // scratch folder.
  dir.CopyFolder("animators");
  c.breakIt(dir);

  // The loader is checked first, so a wrong message fails here without the cost of judging it from
  // the output of a process.
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  ASSERT_EQ(content.error().size(), 1u) << content.error().ToString();
  EXPECT_TRUE(Matches(content.error().problems()[0].text(), c.expect))
      << "got:  " << content.error().problems()[0].text() << "\nwant: " << c.expect;

  test::TempDir data;
  // One second, headless, bounds the run should the game start after all. The separate data folder
  // keeps the run away from saved data.
  auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "1", "--report", "json", "--content",
                                        dir.path().string(), "--data-dir", data.path().string()});
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_TRUE(r.out.empty()) << "no run, so no report: " << r.out;
  // The error stream may hold other lines, so it is split and one matching line is enough.
  bool found = false;
  std::istringstream lines(r.err);
  for (std::string line; std::getline(lines, line);) found = found || Matches(line, c.expect);
  EXPECT_TRUE(found) << r.err;
  EXPECT_EQ(r.err.find("Scene loaded"), std::string::npos) << "refused before any scene: " << r.err;
}

INSTANTIATE_TEST_SUITE_P(Table, BadContentFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gs
