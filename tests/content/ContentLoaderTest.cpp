/*
 * Loads the content folder and checks both that good content is accepted and that bad content is
 * reported with the file, the JSON path and the message. Most tests make a scratch copy, change it
 * with Set, Erase, Remove or WriteText, load it and compare the problem texts. The big table holds
 * one mistake per row and demands exactly one problem, while the later tests cover several
 * mistakes at once, single-file loads, duplicate keys and path escaping. Many expected texts quote
 * numbers from the shipped files, so editing those files can require changes here.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

using nlohmann::json;
using test::ContentDir;

TEST(ContentLoaderTest, ShippedContentLoadsWithoutProblems) {
  Loaded<GameContent> content = ContentLoader::LoadAll();
  // The checks below reach into the value through ->, which needs a successful load, so a failure
  // must stop the test here.
  ASSERT_TRUE(content.ok()) << content.error().ToString();
  EXPECT_EQ(content->levels.careers[0].levels.size(), 30u);
  EXPECT_EQ(content->levels.careers[1].levels.size(), 30u);
  EXPECT_GE(content->roster.factions[0].creatures.size(), 4u);
  EXPECT_GE(content->roster.factions[1].creatures.size(), 4u);
  // The flag follows the faction: index 0 is the Vantor side and index 1 the Zorbo/Plunk side, the
  // same order the SwappedFaction row relies on.
  EXPECT_FALSE(content->roster.factions[0].creatures[0].isZorboPlunk);
  EXPECT_TRUE(content->roster.factions[1].creatures[0].isZorboPlunk);
}

// Other tests rely on the fixture being quick to build and to win, so its size and difficulty are
// pinned as upper limits and not as exact values.
TEST(ContentLoaderTest, TestFixtureLoadsAndIsSmallAndEasy) {
  Loaded<GameContent> content = ContentLoader::LoadAll(test::FixtureContentDir());
  ASSERT_TRUE(content.ok()) << content.error().ToString();
  const LevelDef& first = content->levels.careers[0].levels[0];
  EXPECT_LE(first.LevelTime, 60);
  EXPECT_LE(first._carsToDestroy, 3);
  EXPECT_TRUE(first.PlunkBoses.empty());
  EXPECT_LT(content->cityLayout.buildings.size(), 100u);
}

// One broken value per case, and the exact line the author should see, alone: a single
// mistake must not drag follow-on complaints along.
struct BrokenCase {
  const char* label;
  const char* file;
  // A JSON pointer: array positions are numbers counted from 0, so /careers/0/levels/4 is the
  // fifth level of the first career.
  const char* pointer;
  json value;          // null: erase the key
  // Usually names the edited pointer, but not when the mistake shows elsewhere. Erasing the tail
  // pivot is reported at part 35, which uses that bone, and turning HasReward off is reported at
  // the prizes it leaves unpaid.
  const char* expect;  // full "file: path: message" or its start
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// Uses LoadAll because many rows break a reference between files, such as a level naming a
// creature in the roster or a spawn point in the city.
TEST_P(BrokenContent, ReportsTheOneProblemWhereItIs) {
  const BrokenCase& c = GetParam();
  ContentDir dir(ContentLoader::DefaultDir());
  if (c.value.is_null()) dir.Erase(c.file, c.pointer);
  else dir.Set(c.file, c.pointer, c.value);
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  ASSERT_EQ(content.error().size(), 1u) << content.error().ToString();
  // rfind from position 0 accepts only a match at the start, so trailing details such as a folder
  // path or a fitted count may vary.
  EXPECT_EQ(content.error().problems()[0].text().rfind(c.expect, 0), 0u)
      << "got:  " << content.error().problems()[0].text() << "\nwant: " << c.expect;
}

// The limits can be read off the rows. Indexes count from 0, so with 5 creatures 7 and 9 are out
// of range, and with 6 boss spawn points 6 is the first bad index. Two spawn points cannot serve 3
// bosses, and entry 3 of the points table may not be 150 after 180. Rows such as 40 tanks against
// the 14 the city holds depend on the shipped data. GiantModel stops at "12." because the decimals
// follow from the part's size.
const BrokenCase kBroken[] = {
    {"WrongSign", "levels.json", "/careers/0/levels/4/LevelTime", -3,
     "levels.json: /careers/0/levels/4/LevelTime: must be a positive number"},
    {"MissingKey", "levels.json", "/careers/1/levels/2/_pepoleToEat", nullptr,
     "levels.json: /careers/1/levels/2/_pepoleToEat: is required"},
    {"WrongType", "roster.json", "/factions/0/creatures/1/stats/_damage", "3",
     "roster.json: /factions/0/creatures/1/stats/_damage: must be a whole number, not a string"},
    {"FractionForWhole", "levels.json", "/careers/0/levels/0/_carsToDestroy", 2.5,
     "levels.json: /careers/0/levels/0/_carsToDestroy: must be a whole number, not a number with a fraction"},
    {"AboveRange", "roster.json", "/factions/1/creatures/0/stats/turnSmoothTime", 5,
     "roster.json: /factions/1/creatures/0/stats/turnSmoothTime: must be at most 2"},
    {"BelowRange", "city.json", "/spawns/rivals", 8, "city.json: /spawns/rivals: must be at least 10"},
    {"BadColour", "city.json", "/palette/water", "blue", "city.json: /palette/water: must be a colour written \"#RRGGBB\""},
    {"BadChoice", "roster.json", "/factions/0/creatures/2/abilities/fireAbility", "laser",
     "roster.json: /factions/0/creatures/2/abilities/fireAbility: must be one of \"beam\", \"beamThrow\", \"jumpAttack\", not \"laser\""},
    {"UnknownAnimator", "roster.json", "/factions/1/creatures/1/animator", "dancer",
     "roster.json: /factions/1/creatures/1/animator: no animator controller 'dancer' in"},
    {"EmptyRoster", "roster.json", "/factions/0/creatures", json::array(),
     "roster.json: /factions/0/creatures: must not be empty"},
    {"EmptyPrizes", "levels.json", "/careers/0/levels/0/prizes", json::array(),
     "levels.json: /careers/0/levels/0/prizes: must not be empty when HasReward is true"},
    {"PrizesNeverPaid", "levels.json", "/careers/0/levels/3/HasReward", false,
     "levels.json: /careers/0/levels/3/prizes: are never paid"},
    {"DanglingCreature", "levels.json", "/careers/0/levels/0/_characterToSpawn", 9,
     "levels.json: /careers/0/levels/0/_characterToSpawn: creature 9 is not in the Vantor roster (5 creatures)"},
    {"DanglingBoss", "levels.json", "/careers/1/levels/4/VantorBoses/0/creature", 7,
     "levels.json: /careers/1/levels/4/VantorBoses/0/creature: creature 7 is not in the Vantor roster (5 creatures)"},
    {"DanglingBossSpawn", "levels.json", "/careers/0/levels/9/BossSpawnPoints/0", 6,
     "levels.json: /careers/0/levels/9/BossSpawnPoints/0: spawn point 6 does not exist: the city has 6 boss spawn points"},
    {"SharedBossSpawn", "levels.json", "/careers/0/levels/14/BossSpawnPoints/1", 3,
     "levels.json: /careers/0/levels/14/BossSpawnPoints/1: spawn point 3 is used twice"},
    {"DanglingDestroyer", "levels.json", "/careers/1/levels/20/DestroyerTanks/1", 6,
     "levels.json: /careers/1/levels/20/DestroyerTanks/1: spawn point 6 does not exist: the city has 6 boss spawn points"},
    {"DestroyerOnABoss", "levels.json", "/careers/0/levels/29/DestroyerTanks/0", 2,
     "levels.json: /careers/0/levels/29/DestroyerTanks/0: spawn point 2 already holds a boss or a destroyer tank"},
    {"TooFewBossSpawns", "levels.json", "/careers/0/levels/29/BossSpawnPoints", json::array({0, 1}),
     "levels.json: /careers/0/levels/29/BossSpawnPoints: holds 2 spawn points but PlunkBoses and VantorBoses have 3 bosses"},
    {"MoreThanTheCityHolds", "levels.json", "/careers/0/levels/29/_tanksToDestroy", 40,
     "levels.json: /careers/0/levels/29/_tanksToDestroy: asks for 40 tanks and tank guns but the city holds 14"},
    {"PastThePointsTable", "levels.json", "/careers/1/levels/0/_levelToAchive", 70,
     "levels.json: /careers/1/levels/0/_levelToAchive: level 70 is past what points_levels.json covers"},
    {"NotIncreasing", "points_levels.json", "/pointslevel/3", 150,
     "points_levels.json: /pointslevel/3: must be above the entry before it (180)"},
    {"Typo", "levels.json", "/careers/0/levels/1/_peopleToEat", 5,
     "levels.json: /careers/0/levels/1/_peopleToEat: is not a known key; did you mean \"_pepoleToEat\"?"},
    {"UnknownPrizeKey", "levels.json", "/careers/0/levels/0/prizes/0/prefsValue", "Coinz",
     "levels.json: /careers/0/levels/0/prizes/0/prefsValue: \"Coinz\" is not a key a prize pays into"},
    {"UnknownPrizePicture", "levels.json", "/careers/1/levels/2/prizes/0/_sp", "trophy",
     "levels.json: /careers/1/levels/2/prizes/0/_sp: \"trophy\" is not a picture the game paints"},
    {"NamelessSetPrize", "levels.json", "/careers/0/levels/0/prizes/0/addValue", false,
     "levels.json: /careers/0/levels/0/prizes/0/_name: must name the prize"},
    {"AdUnlockWithoutAds", "roster.json", "/factions/1/creatures/2/unlock/AdsToWatch", 0,
     "roster.json: /factions/1/creatures/2/unlock/AdsToWatch: must be at least 1"},
    {"ShortPriceList", "roster.json", "/PlayerPrice", json::array({0, 1500, 3500, 6000}),
     "roster.json: /PlayerPrice: holds 4 prices but a faction has 5 creatures"},
    {"OutsideColourFamily", "roster.json", "/factions/0/creatures/0/model/parts/0/color", "#FF0000",
     "roster.json: /factions/0/creatures/0/model/parts/0/color: hue 0 is outside the Vantor colour family 75 to 175"},
    {"BoneWithoutPivot", "roster.json", "/factions/0/creatures/0/model/bones/tail", nullptr,
     "roster.json: /factions/0/creatures/0/model/parts/35/bone: bone \"tail\" has no pivot in /bones"},
    {"SwappedFaction", "roster.json", "/factions/1/name", "Vantor",
     "roster.json: /factions/1/name: faction 1 is \"Zorbo/Plunk\", not \"Vantor\""},
    {"RepeatedRivalName", "roster.json", "/_EnemyNames/1", "Rumble",
     "roster.json: /_EnemyNames/1: \"Rumble\" is already in the list"},
    {"DanglingArenaRival", "roster.json", "/arenaRivals/6/creature", 7,
     "roster.json: /arenaRivals/6/creature: faction 1 has no creature 7"},
    {"ArenaRivalOfNoFaction", "roster.json", "/arenaRivals/0/faction", 2,
     "roster.json: /arenaRivals/0/faction: must be at most 1"},
    {"GiantModel", "roster.json", "/factions/0/creatures/0/model/parts/12/offset", json::array({0, 12, 0.4}),
     "roster.json: /factions/0/creatures/0/model/parts: model is 12."},
    {"ThrowerWithoutProjectile", "roster.json", "/factions/0/creatures/1/abilities/ObjectToThrowName", nullptr,
     "roster.json: /factions/0/creatures/1/abilities/ObjectToThrowName: is required"},
    {"CrowdedRiver", "city.json", "/boats/count", 500, "city.json: /boats/count: only "},
    {"NoRoomForBlocks", "city.json", "/water/center", 150,
     "city.json: /water/center: leaves no room for a row of blocks on the north bank"},
    {"OversizedLamp", "city.json", "/smallObjects/0/size", json::array({3.5, 3, 0.3}),
     "city.json: /smallObjects/0/size: is wider than the sidewalk (2.5)"},
};

// GoogleTest accepts only letters, digits and underscores in these names, and no two may be equal.
INSTANTIATE_TEST_SUITE_P(Table, BrokenContent, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.label); });

// Four mistakes of different kinds in three files must all come back from one load, so an author
// need not fix them one at a time.
TEST(ContentLoaderTest, ReportsEveryProblemOfEveryFileInOneRun) {
  ContentDir dir(ContentLoader::DefaultDir());
  // Zero is refused as well as negatives, since the time must be positive.
  dir.Set("levels.json", "/careers/0/levels/4/LevelTime", 0);
  dir.Set("levels.json", "/careers/1/levels/7/_carsToDestroy", "many");
  dir.Erase("roster.json", "/factions/0/creatures/3/stats/_speed");
  dir.Set("city.json", "/streets/sidewalk", -1);
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  const ContentError& e = content.error();
  EXPECT_TRUE(e.Contains("levels.json: /careers/0/levels/4/LevelTime: must be a positive number"));
  EXPECT_TRUE(e.Contains("levels.json: /careers/1/levels/7/_carsToDestroy: must be a whole number"));
  EXPECT_TRUE(e.Contains("roster.json: /factions/0/creatures/3/stats/_speed: is required"));
  // The texts checked with Contains cover the four planted mistakes; the size check below then
  // proves that nothing else was added.
  EXPECT_TRUE(e.Contains("city.json: /streets/sidewalk: must be at least 0.5"));
  EXPECT_EQ(e.size(), 4u) << e.ToString();
}

TEST(ContentLoaderTest, UnreadableAndMalformedFilesAreReportedWithTheOthers) {
  ContentDir dir(ContentLoader::DefaultDir());
  // Three files fail at three stages: this one cannot be opened, the next does not parse, and the
  // last parses but has an array where an object belongs. None of them may hide the others.
  dir.Remove("points_levels.json");
  dir.WriteText("city.json", "{ \"seed\": 1,\n  \"size\": [400, }");
  dir.WriteText("roster.json", "[1, 2, 3]");
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  const ContentError& e = content.error();
  EXPECT_TRUE(e.Contains("points_levels.json: /: cannot be read from")) << e.ToString();
  EXPECT_TRUE(e.Contains("city.json: /: is not valid JSON")) << e.ToString();
  EXPECT_TRUE(e.Contains("line 2")) << "the parse error says where";
  EXPECT_TRUE(e.Contains("roster.json: /: must be an object, not an array")) << e.ToString();
  // With three files unusable, the checks between files must stay quiet, or references into the
  // missing roster and city would add problems of their own.
  EXPECT_EQ(e.size(), 3u) << e.ToString();
}

// A single-file load must pass a reference it cannot check, yet still refuse a wrong type in its
// own file.
TEST(ContentLoaderTest, SingleFileLoadsCheckOnlyTheirOwnFile) {
  ContentDir dir(ContentLoader::DefaultDir());
  // A dangling creature is a cross-file problem: the level file on its own is fine.
  dir.Set("levels.json", "/careers/0/levels/0/_characterToSpawn", 9);
  EXPECT_TRUE(ContentLoader::LoadLevels(dir.path()).ok());
  // The dangling creature from above is still in the file, so the single problem counted below
  // also shows that it stays unreported.
  dir.Set("levels.json", "/careers/0/levels/0/LevelTime", "soon");
  Loaded<LevelTable> levels = ContentLoader::LoadLevels(dir.path());
  ASSERT_FALSE(levels.ok());
  EXPECT_EQ(levels.error().size(), 1u) << levels.error().ToString();
}

TEST(ContentLoaderTest, ALevelThatAsksForNothingIsRefused) {
  ContentDir dir(test::FixtureContentDir());
  // Cars are all that this fixture level asks for, so setting them to 0 leaves no goal. If the
  // fixture gains another goal there, this test needs it cleared as well.
  dir.Set("levels.json", "/careers/0/levels/0/_carsToDestroy", 0);
  Loaded<LevelTable> levels = ContentLoader::LoadLevels(dir.path());
  ASSERT_FALSE(levels.ok());
  // The path ends at the level and not at a key, because no single value is wrong. ToString ends
  // each problem with a newline, which the exact comparison includes.
  EXPECT_EQ(levels.error().ToString(),
            "levels.json: /careers/0/levels/0: asks for nothing, so it would be won on its first frame\n");
}

TEST(ContentLoaderTest, AKeyWrittenTwiceIsReportedWhereItIs) {
  ContentDir dir(test::FixtureContentDir());
  // Written as raw text because a parsed JSON object cannot hold a key twice. There are two
  // repeats: pointslevel at the top, and b inside the nested arrays, where entry 1 of notes is the
  // list and entry 1 of that list is the object, giving /notes/1/1/b.
  dir.WriteText("points_levels.json",
                R"({"pointslevel": [10, 20], "notes": [{"a": 1}, [3, {"b": 1, "b": 2}]], "pointslevel": [10, 30]})");
  Loaded<PointsTable> points = ContentLoader::LoadPoints(dir.path());
  ASSERT_FALSE(points.ok());
  // The order is part of the check. The inner b comes first because its repeat is met before the
  // second pointslevel, and the unknown key notes follows after both duplicates.
  EXPECT_EQ(points.error().ToString(),
            "points_levels.json: /notes/1/1/b: appears twice in one object; only the last would count\n"
            "points_levels.json: /pointslevel: appears twice in one object; only the last would count\n"
            "points_levels.json: /notes: is not a known key\n");
}

TEST(ContentLoaderTest, KeysWithSlashesAreEscapedInPaths) {
  ContentDir dir(test::FixtureContentDir());
  // In a JSON pointer ~1 stands for a slash, so this adds the key "odd/key". The report must
  // escape it again; printed plainly, /odd/key would look like a key inside an object named odd.
  dir.Set("points_levels.json", "/odd~1key", 1);
  Loaded<PointsTable> points = ContentLoader::LoadPoints(dir.path());
  ASSERT_FALSE(points.ok());
  EXPECT_EQ(points.error().ToString(), "points_levels.json: /odd~1key: is not a known key\n");
}

}  // namespace
}  // namespace gs
