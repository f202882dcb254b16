#include "shell/QueryFlags.h"

#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace gs {
namespace {

using Args = std::vector<std::string>;

TEST(QueryFlagsTest, ParametersBecomeTheFlagsTheCommandLineTakes) {
  struct Case {
    const char* query;
    Args args;
  };
  const Case cases[] = {
      {"", {}},
      {"?", {}},
      {"?scene=play&level=3&autoplay=1&seed=7", {"--scene", "play", "--level", "3", "--autoplay", "--seed", "7"}},
      // Switches: on with 1, true, yes, on or no value; left out with 0, false, no, off.
      {"autoplay", {"--autoplay"}},
      {"?autoplay=&report=json", {"--autoplay", "--report", "json"}},
      {"?autoplay=true&windowed=yes", {"--autoplay", "--windowed"}},
      {"?autoplay=0&windowed=off&fullscreen=false", {}},
      // Empty parts and a leading '?' are nothing.
      {"?&&level=2&", {"--level", "2"}},
      // Percent escapes and '+' in names and values.
      {"?scene=%70lay&ads=no%66ill&seconds=1%2e5", {"--scene", "play", "--ads", "nofill", "--seconds", "1.5"}},
      {"?level=+4", {"--level", " 4"}},
      // A flag that takes a value keeps an empty one, so the parser can name it.
      {"?level=", {"--level", ""}},
  };
  for (const Case& c : cases) {
    QueryFlags q = ArgsFromQuery(c.query);
    EXPECT_TRUE(q.ok()) << c.query << ": " << q.error;
    EXPECT_EQ(q.args, c.args) << c.query;
  }
}

TEST(QueryFlagsTest, WhatTheCommandLineRefusesIsRefusedWithTheFlagNamed) {
  struct Case {
    const char* query;
    std::string error;  // from ArgsFromQuery, or else from ParseCommandLine
  };
  const Case cases[] = {
      {"?autoplay=2", "--autoplay: '2' is not on or off (1 or 0)"},
      {"?level=%4", "the address has a broken %-escape in 'level=%4'"},
      {"?level=%zz", "the address has a broken %-escape in 'level=%zz'"},
      {"?=3", "'' is not a flag name (write name=value)"},
      {"?--level=3", "'--level' is not a flag name (write name=value)"},
      // The page's file system is not the player's: no flag may name a file or folder.
      {"?data-dir=/tmp/x", "--data-dir: not available in the browser (the page keeps its own files)"},
      {"?log=a.txt", "--log: not available in the browser (the page keeps its own files)"},
      {"?screenshot=a.png&at=2", "--screenshot: not available in the browser (the page keeps its own files)"},
      {"?content=/c", "--content: not available in the browser (the page keeps its own files)"},
      {"?record=a.replay", "--record: not available in the browser (the page keeps its own files)"},
      // Handed on, and refused by the command line as it would be on the desktop.
      {"?level=0", "--level: '0' is not a whole number from 1 to 1000000"},
      {"?level=", "--level: the value is empty"},
      {"?sceen=play", "unknown flag '--sceen'"},
  };
  for (const Case& c : cases) {
    QueryFlags q = ArgsFromQuery(c.query);
    const std::string error = q.ok() ? ParseCommandLine(q.args).error : q.error;
    EXPECT_EQ(error, c.error) << c.query;
  }
}

TEST(QueryFlagsTest, TheExampleAddressStartsLevelThreeWithTheBot) {
  ParseResult r = ParseCommandLine(ArgsFromQuery("?scene=play&level=3&autoplay=1&seed=7&report=json").args);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.StartScene(), 2);
  EXPECT_EQ(*r.options.level, 3);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_TRUE(r.options.reportJson);
}

}  // namespace
}  // namespace gs
