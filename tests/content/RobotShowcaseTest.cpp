/*
 * Checks how robot.json is loaded: the shipped file must offer both kinds of weapon, and broken
 * values must be refused with file, pointer and problem. The broken cases start from the fixture
 * content instead of the shipped one, so retuning the showcase does not shift the entries they
 * edit.
 */
#include "content/RobotShowcase.h"

#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

using test::ContentDir;
using test::FixtureContentDir;

TEST(RobotShowcaseContent, TheShippedFileLoads) {
  Loaded<RobotShowcaseConfig> r = ContentLoader::LoadRobot(ContentLoader::DefaultDir());
  ASSERT_TRUE(r.ok()) << r.error().problems().front().text();
  const RobotShowcaseConfig& c = r.value();
  EXPECT_FALSE(c.targets.empty());
  bool one = false, two = false;
  // The conditional picks which flag to set: weapon 1 sets the first, any other value the second.
  for (const RobotTargetDef& t : c.targets) (t.weapon == 1 ? one : two) = true;
  EXPECT_TRUE(one && two) << "targets with one- and two-handed weapons";
  int weapons = 0;
  // Collects the weapons as bits: 1 sets 0b010 and 2 sets 0b100, together 0b110. A pickup with
  // weapon 0 adds no bit, and repeated weapons change nothing.
  for (const RobotPickupDef& p : c.pickups) weapons |= p.weapon > 0 ? 1 << p.weapon : 0;
  EXPECT_EQ(weapons, 0b110) << "both laser weapons can be picked up";
}

TEST(RobotShowcaseContent, BadValuesAreReportedWithFilePointerAndProblem) {
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* expect;
  };
  const Case cases[] = {
      {"/arena/pickups/2/arms", 7, "robot.json: /arena/pickups/2/arms: "},
      {"/arena/pickups/2/head", -1, "robot.json: /arena/pickups/2/head: "},
      {"/arena/pickups/0/weapon", 3, "robot.json: /arena/pickups/0/weapon: "},
      {"/arena/targets/0/life", 0, "robot.json: /arena/targets/0/life: "},
      {"/arena/targets/1/weapon", 0, "robot.json: /arena/targets/1/weapon: "},
      {"/configurator/displays/0/parts/2", 6, "robot.json: /configurator/displays/0/parts/2: "},
      {"/arena/pickups/1/wepon", 1, "robot.json: /arena/pickups/1/wepon: is not a known key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    // Created anew for each case, so an earlier edit cannot cause the error a later case expects.
    ContentDir dir(FixtureContentDir());
    dir.Set("robot.json", c.pointer, c.value);
    Loaded<RobotShowcaseConfig> r = ContentLoader::LoadRobot(dir.path());
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().Contains(c.expect)) << r.error().problems().front().text();
    EXPECT_FALSE(ContentLoader::LoadAll(dir.path()).ok()) << "the game refuses to start on it";
  }
}

TEST(RobotShowcaseContent, APickupThatGivesNothingIsRefused) {
  ContentDir dir(FixtureContentDir());
  // Replaces the whole entry, leaving a position but no part or weapon to hand over. The problem
  // is therefore reported for the pickup itself, not for one of its keys.
  dir.Set("robot.json", "/arena/pickups/2", nlohmann::json{{"position", {1, 0, 1}}});
  Loaded<RobotShowcaseConfig> r = ContentLoader::LoadRobot(dir.path());
  ASSERT_FALSE(r.ok());
  EXPECT_TRUE(r.error().Contains("robot.json: /arena/pickups/2: gives nothing"));
}

}  // namespace
}  // namespace gs
