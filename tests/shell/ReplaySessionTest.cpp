#include "shell/ReplaySession.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// The browser reads recordings only from its packed files: a path the page's address gives
// must stay inside that folder however it is written.
TEST(ReplaySessionTest, ARecordingFromOneFolderMustLieInsideIt) {
  struct Case {
    const char* path;
    const char* inside;  // the path made absolute, or nullptr when refused
  };
  const Case cases[] = {
      {"replays/level1.replay", "/content/replays/level1.replay"},
      {"level1.replay", "/content/level1.replay"},
      {"/content/replays/level1.replay", "/content/replays/level1.replay"},
      {"./replays/../level1.replay", "/content/level1.replay"},
      {"/tmp/level1.replay", nullptr},
      {"../etc/passwd", nullptr},
      {"replays/../../level1.replay", nullptr},
      {"/content/../level1.replay", nullptr},
      {"/contentx/level1.replay", nullptr},
      {"/content", nullptr},
      {".", nullptr},
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    const std::string error = ReplaySession::KeepInside("/content", path);
    if (c.inside) {
      EXPECT_EQ(error, "") << c.path;
      EXPECT_EQ(path, c.inside) << c.path;
    } else {
      EXPECT_EQ(error, "'" + std::string(c.path) +
                           "' is not one of the page's files: in the browser a recording is read from /content only")
          << c.path;
      EXPECT_EQ(path, c.path) << "a refused path is left as given";
    }
  }
}

}  // namespace
}  // namespace gs
