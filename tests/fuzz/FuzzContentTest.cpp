#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "fuzz/MutationCorpus.h"
#include "content/ContentLoader.h"
#include "support/LogStamps.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// A fresh copy of the shipped content, animators included.
void CopyContent(const fs::path& to) {
  fs::copy(ContentLoader::DefaultDir(), to, fs::copy_options::recursive);
}

// "file: /pointer: problem", with the file one the folder holds.
bool WellFormed(const std::string& line, const std::set<std::string>& files) {
  // In "a.json: /x: bad" the first match is at 6 and ends the file name. The second search starts
  // at the slash and finds 10, the end of the pointer. Something must follow it, so a line without
  // a problem text is rejected.
  const size_t colon = line.find(": /");
  if (colon == std::string::npos) return false;
  const std::string file = line.substr(0, colon);
  const size_t end = line.find(": ", colon + 2);
  return (files.count(file) != 0 || file == "animators") && end != std::string::npos && end + 2 < line.size();
}

TEST(FuzzContent, EveryMutationIsRefusedWithFilePointerAndProblem) {
  const std::vector<std::string> shipped = fuzz::ContentFiles(ContentLoader::DefaultDir());
  const std::set<std::string> files(shipped.begin(), shipped.end());
  const std::vector<fuzz::ContentMutation> corpus = fuzz::ContentCorpus(ContentLoader::DefaultDir());
  // An empty or shrunken corpus would let the loop below pass without testing much.
  ASSERT_GT(corpus.size(), 150u);
  int refused = 0, accepted = 0;
  for (const fuzz::ContentMutation& m : corpus) {
    SCOPED_TRACE(m.name);
    test::TempDir dir;
    CopyContent(dir / "content");
    m.apply(dir / "content");
    Loaded<GameContent> content = ContentLoader::LoadAll(dir / "content");
    if (content.ok()) {
      ++accepted;
      EXPECT_FALSE(m.mustRefuse) << "accepted without a word";
      continue;
    }
    ++refused;
    for (const ContentProblem& p : content.error().problems()) EXPECT_TRUE(WellFormed(p.text(), files)) << p.text();
    // The problem lands on the file that was broken, unless the break shows only in another.
    bool onTheFile = false;
    for (const ContentProblem& p : content.error().problems()) onTheFile = onTheFile || p.file == m.file;
    // Only structural damage has to be reported on its own file. Mutations named "missing" are
    // exempt by that word, so renaming them in the corpus changes this check.
    if (m.structural) {
      EXPECT_TRUE(onTheFile || m.name.find("missing") != std::string::npos) << content.error().ToString();
    }
  }
  std::printf("content corpus: %zu mutations, %d refused, %d accepted (optional keys removed)\n", corpus.size(),
              refused, accepted);
}

// The same damage as the player's binary meets it: exit 2, lines of the same form, no scene.
TEST(FuzzContent, TheGameExitsTwoOnEveryBrokenFile) {
  const std::vector<std::string> shipped = fuzz::ContentFiles(ContentLoader::DefaultDir());
  const std::set<std::string> files(shipped.begin(), shipped.end());
  for (const fuzz::ContentMutation& m : fuzz::ContentCorpus(ContentLoader::DefaultDir())) {
    if (!m.structural) continue;
    SCOPED_TRACE(m.name);
    test::TempDir dir;
    CopyContent(dir / "content");
    m.apply(dir / "content");
    auto r = test::RunProcess(GS_BINARY, {"--headless", "--seconds", "1", "--report", "json", "--content",
                                          (dir / "content").string(), "--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_TRUE(r.out.empty());
    std::istringstream lines(r.err);
    int problems = 0;
    for (std::string line; std::getline(lines, line);) {
      // Log lines carry a time stamp; the problems are printed bare.
      if (test::StartsWithLogStamp(line)) continue;
      EXPECT_TRUE(WellFormed(line, files)) << line;
      ++problems;
    }
    EXPECT_GE(problems, 1) << r.err;
  }
}

}  // namespace
}  // namespace gs
