#include "content/ContentLocator.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// A prefix with an installed game (bin/ and share/gigastomp/content), a build folder with
// a binary in it, a source tree's content and a folder the player names.
class ContentLocatorTest : public ::testing::Test {
 protected:
  ContentLocatorTest() {
    for (const char* d : {"usr/bin", "usr/share/gigastomp/content", "build/tests", "src/content", "mine", "bare/bin"})
      fs::create_directories(dir / d);
    test::WriteFile(dir / "a-file", "x");
  }
  ContentLookup Lookup(const std::string& exe) const {
    ContentLookup l;
    l.executable = dir / exe;
    l.installed = "../share/gigastomp/content";
    l.buildTree = dir / "src/content";
    l.buildFolder = dir / "build";
    return l;
  }
  test::TempDir dir;
};

TEST_F(ContentLocatorTest, EachPlaceIsTriedInTurn) {
  struct Case {
    const char* name;
    const char* exe;
    std::optional<std::string> flag, env;
    std::string source;
    std::string folder;  // under dir
  } cases[] = {
      {"the flag before all", "usr/bin/gigastomp", "FLAG", "ENV", "--content", "flag"},
      {"the variable before the installed folder", "usr/bin/gigastomp", {}, "ENV", "GIGASTOMP_CONTENT", "mine"},
      {"an empty variable counts as unset", "usr/bin/gigastomp", {}, "", "installed", "usr/share/gigastomp/content"},
      {"the installed folder beside the binary", "usr/bin/gigastomp", {}, {}, "installed",
       "usr/share/gigastomp/content"},
      {"the source tree for a binary in the build folder", "build/tests/game_tests", {}, {}, "build tree",
       "src/content"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentLookup l = Lookup(c.exe);
    if (c.flag) l.flag = (dir / "flag").string();
    if (c.env) l.env = c.env->empty() ? "" : (dir / "mine").string();
    const ContentLocation found = FindContent(l);
    ASSERT_TRUE(found.ok()) << found.error;
    EXPECT_EQ(found.source, c.source);
    EXPECT_EQ(found.dir, dir / c.folder);
  }
}

// Outside the build folder the source tree is out of reach, even when it exists: an
// installed or moved binary never runs on the developer's content by accident.
TEST_F(ContentLocatorTest, ABinaryOutsideTheBuildFolderWithNoContentBesideItFindsNone) {
  const ContentLocation found = FindContent(Lookup("bare/bin/gigastomp"));
  EXPECT_FALSE(found.ok());
  EXPECT_EQ(found.error, "the game's content was not found (looked in " +
                             (dir / "bare/share/gigastomp/content").string() +
                             "); pass --content DIR or set GIGASTOMP_CONTENT");
}

TEST_F(ContentLocatorTest, AVariableThatIsNotAFolderIsAnErrorNotAReasonToLookFurther) {
  for (const fs::path& bad : {dir / "missing", dir / "a-file"}) {
    ContentLookup l = Lookup("usr/bin/gigastomp");
    l.env = bad.string();
    const ContentLocation found = FindContent(l);
    EXPECT_FALSE(found.ok()) << bad;
    EXPECT_EQ(found.error, "GIGASTOMP_CONTENT: '" + bad.string() + "' is not a folder");
  }
}

// A build with no build folder to compare with (the browser's) reads its built-in folder;
// a package build has no source tree and stops at the installed folder.
TEST_F(ContentLocatorTest, WithoutABuildFolderTheBuildTreeServesAnyBinaryAndWithoutATreeNothingDoes) {
  ContentLookup web = Lookup("bare/bin/gigastomp");
  web.buildFolder.clear();
  EXPECT_EQ(FindContent(web).source, "build tree");
  web.executable.clear();
  EXPECT_EQ(FindContent(web).dir, dir / "src/content") << "nor does an unknown binary path matter";

  ContentLookup unknown = Lookup("bare/bin/gigastomp");
  unknown.executable.clear();
  EXPECT_EQ(FindContent(unknown).source, "build tree") << "a binary of unknown path was not moved anywhere";

  ContentLookup package = Lookup("build/tests/game_tests");
  package.buildTree.clear();
  EXPECT_FALSE(FindContent(package).ok());
}

// This test binary runs from the build folder, so it finds the source tree's content.
TEST(ContentLocatorProcessTest, ThisProcessFindsTheSourceTreeFromTheBuildFolder) {
  ContentLookup l = ContentLookup::ForThisProcess(std::nullopt);
  l.env.reset();
  EXPECT_TRUE(l.executable.is_absolute()) << l.executable;
  EXPECT_EQ(l.installed, fs::path("../share/gigastomp/content"));
  const ContentLocation found = FindContent(l);
  ASSERT_TRUE(found.ok()) << found.error;
  EXPECT_EQ(found.source, "build tree");
  EXPECT_EQ(fs::canonical(found.dir), fs::canonical(GS_CONTENT_DIR));
}

}  // namespace
}  // namespace gs
