/*
 * Generates cities from the shipped config and from a small fixture config and checks the layouts
 * against rules that hold for whichever seed is used. The parameterised suite builds a fresh city
 * in each test and compares placements with streets, water, blocks and one another through their
 * footprint rectangles. The plain tests cover repeatability, independence from the game's random
 * sequence, the reporting of what does not fit, wall colours and footprint rotation. The last test
 * checks the random source itself for repeatability, bounds and weighting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Tags.h"
#include "support/TestApp.h"
#include "engine/diag/Random.h"
#include "city/CityGenerator.h"
#include "city/CityRandom.h"
#include "content/ContentLoader.h"
#include "content/Roster.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

// A function that returns a value cannot use ASSERT, so a failed load is recorded with EXPECT and
// a default config is returned for the caller to go on with.
CityConfig LoadConfig(const std::filesystem::path& dir) {
  Loaded<CityConfig> c = ContentLoader::LoadCity(dir);
  EXPECT_TRUE(c.ok()) << c.error().ToString();
  return c.ok() ? c.value() : CityConfig{};
}

// The static local loads the file on first use and shares the result between tests. It is const,
// so a test that wants other settings has to change a copy.
const CityConfig& DefaultConfig() {
  static const CityConfig c = LoadConfig(ContentLoader::DefaultDir());
  return c;
}

const CityConfig& FixtureConfig() {
  static const CityConfig c = LoadConfig(test::FixtureContentDir());
  return c;
}

// The rectangle must lie wholly within a single street; one that straddles two streets counts as
// off the street. Bridges are left out unless bridgesToo is set, so by default a placement on a
// bridge fails.
bool OnAnyStreet(const CityLayout& city, const Rect& r, bool bridgesToo = false) {
  for (const Street& s : city.streets)
    if ((bridgesToo || !s.bridge) && s.area.Contains(r)) return true;
  return false;
}

// Stricter than OnAnyStreet in the other direction: a partial overlap is enough, and bridges count
// as streets.
bool TouchesAnyStreet(const CityLayout& city, const Rect& r) {
  for (const Street& s : city.streets)
    if (s.area.Overlaps(r)) return true;
  return false;
}

bool InWater(const CityLayout& city, const Rect& r) {
  for (const Rect& w : city.water)
    if (w.Overlaps(r)) return true;
  return false;
}

// Compares footprints pairwise and describes the first clash, or returns an empty string when
// there is none, so a failed EXPECT_EQ against "" prints the offenders. With same set, the inner
// loop starts at i + 1, which keeps an item from being compared with itself and visits each pair
// once: three items give 0-1, 0-2 and 1-2. Pass false for two different lists, or pairs such as
// 1-0 would be skipped.
template <class List>
std::string FirstOverlap(const List& a, const List& b, bool same) {
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = same ? i + 1 : 0; j < b.size(); ++j)
      if (a[i].Footprint().Overlaps(b[j].Footprint()))
        return a[i].kind + " at " + std::to_string(a[i].position.x) + "," + std::to_string(a[i].position.z) + " and " +
               b[j].kind;
  return {};
}

struct CityCase {
  const char* label;
  bool fixture;
  // Zero selects the Generate overload without a seed, so a case cannot ask for seed 0 explicitly.
  uint64_t seed;  // 0: the file's own seed
};

// Lets GoogleTest show the label of a failing case instead of the raw bytes of the struct.
void PrintTo(const CityCase& c, std::ostream* os) { *os << c.label; }

class CityInvariants : public ::testing::TestWithParam<CityCase> {
protected:
  const CityConfig& config() const { return GetParam().fixture ? FixtureConfig() : DefaultConfig(); }
  CityLayout Make() const {
    return GetParam().seed ? CityGenerator::Generate(config(), GetParam().seed) : CityGenerator::Generate(config());
  }
};

TEST_P(CityInvariants, AsksAreMetAndCountsAreInBounds) {
  const CityConfig& c = config();
  const CityLayout city = Make();
  // The message is only built when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(city.shortfalls.empty()) << city.shortfalls.front().text();
  EXPECT_EQ(city.cars.size(), static_cast<size_t>(c.cars.count));
  EXPECT_EQ(city.bikes.size(), static_cast<size_t>(c.bikes.count));
  EXPECT_EQ(city.boats.size(), static_cast<size_t>(c.boats.count));
  EXPECT_EQ(city.tanks.size(), static_cast<size_t>(c.tanks.count));
  EXPECT_EQ(city.tankGuns.size(), static_cast<size_t>(c.tankGuns.count));
  EXPECT_EQ(city.helicopters.size(), static_cast<size_t>(c.helicopters.count));
  EXPECT_EQ(city.playerSpawns.size(), static_cast<size_t>(c.spawns.player));
  EXPECT_EQ(city.rivalSpawns.size(), static_cast<size_t>(c.spawns.rivals));
  // The equality above would also accept a config that asks for too few rivals, so the floor of 10
  // is checked separately. The content loader refuses a smaller number for the same key.
  EXPECT_GE(city.rivalSpawns.size(), 10u);
  EXPECT_EQ(city.bossSpawns.size(), static_cast<size_t>(c.spawns.bosses));
  EXPECT_EQ(city.civilianSpawns.size(), static_cast<size_t>(c.spawns.civilians));
  EXPECT_FALSE(city.smallObjects.empty());
  EXPECT_FALSE(city.water.empty());
  // These bounds describe the shipped city; the fixture is deliberately smaller and would fail
  // them.
  if (!GetParam().fixture) {
    EXPECT_EQ(city.bounds.width(), 400);
    EXPECT_GE(city.buildings.size(), 150u);
    EXPECT_LE(city.buildings.size(), 300u);
  }

  int targets = 0;
  // Walks the placements through the layout's own visitor rather than list by list, so a stray
  // Target tag in one of the other lists is counted too.
  city.ForEachPlacement([&](const Placement& p) {
    if (p.tag == Tags::Target) ++targets;
  });
  EXPECT_EQ(targets, 1) << "the guns aim at the one object tagged Target";
}

TEST_P(CityInvariants, EveryListCarriesItsTagAndDestructiblesHaveHitPoints) {
  const CityLayout city = Make();
  // Tanks and tank guns are separate lists that share the Tank tag, which is why Tags::Tank
  // appears twice.
  const std::pair<const std::vector<Placement>*, const char*> lists[] = {
      {&city.buildings, Tags::Buildings}, {&city.cars, Tags::Cars},       {&city.bikes, Tags::Bikes},
      {&city.boats, Tags::Boat},          {&city.smallObjects, Tags::SmallObjects},
      {&city.helicopters, Tags::Helicopter}, {&city.tanks, Tags::Tank}, {&city.tankGuns, Tags::Tank}};
  for (const auto& [list, tag] : lists)
    for (const Placement& p : *list) {
      // ASSERT leaves the test at the first bad placement, so one systematic error does not print
      // a line for each object in the city.
      ASSERT_EQ(p.tag, tag) << p.kind;
      ASSERT_GT(p.hitPoints, 0) << p.kind;
      ASSERT_FALSE(p.prefab.empty()) << p.kind;
      ASSERT_TRUE(city.bounds.Contains(p.Footprint())) << p.kind << " leaves the city";
    }
  // The target is the exception to the hit point rule, so it is checked here and kept out of the
  // table above.
  EXPECT_EQ(city.target.hitPoints, 0);
}

TEST_P(CityInvariants, BuildingsStandInsideBlocksClearOfStreetsWaterAndEachOther) {
  const CityConfig& c = config();
  const CityLayout city = Make();
  for (const Placement& b : city.buildings) {
    const Rect f = b.Footprint();
    ASSERT_FALSE(TouchesAnyStreet(city, f)) << b.kind << " sits on a street";
    ASSERT_FALSE(InWater(city, f)) << b.kind << " sits in the water";
    // Shrinking the block by the sidewalk width leaves the part that may be built on. With a
    // sidewalk of 2.5, a block from 0 to 40 allows footprints from 2.5 to 37.5. The building must
    // fit inside one block.
    const bool inBlock = std::any_of(city.blocks.begin(), city.blocks.end(),
                                     [&](const Rect& blk) { return blk.Inset(c.streets.sidewalk).Contains(f); });
    ASSERT_TRUE(inBlock) << b.kind << " leaves its lot for the sidewalk";
    // Hit points come from the kind and the size.
    const auto kind = std::find_if(c.buildings.begin(), c.buildings.end(),
                                   [&](const BuildingKind& k) { return k.kind == b.kind; });
    // The iterator is dereferenced below, so an unknown kind has to end the test here.
    ASSERT_NE(kind, c.buildings.end());
    // Recomputed from the config with the building's final size, so a size changed after the hit
    // points were worked out would show up.
    EXPECT_EQ(b.hitPoints, kind->hitPoints.For(b.size));
    EXPECT_NE(std::find(kind->colors.begin(), kind->colors.end(), b.color), kind->colors.end());
    EXPECT_GE(b.size.y, kind->height.min);
    EXPECT_LE(b.size.y, kind->height.max);
  }
  EXPECT_EQ(FirstOverlap(city.buildings, city.buildings, true), "");
}

TEST_P(CityInvariants, VehiclesKeepToStreetLanesAndBoatsToOpenWater) {
  const CityLayout city = Make();
  // One merged list lets a single FirstOverlap call catch a car against a tank or a bike as well
  // as a car against a car.
  std::vector<Placement> road;
  for (const auto* list : {&city.cars, &city.tanks, &city.bikes}) road.insert(road.end(), list->begin(), list->end());
  for (const Placement& v : road) {
    ASSERT_TRUE(OnAnyStreet(city, v.Footprint())) << v.kind << " is off the street";
    ASSERT_FALSE(InWater(city, v.Footprint())) << v.kind;
  }
  EXPECT_EQ(FirstOverlap(road, road, true), "");
  for (const Placement& b : city.boats) {
    const Rect f = b.Footprint();
    // Containment in one water rectangle is required, since an overlap would accept a boat with
    // its bow on land.
    ASSERT_TRUE(std::any_of(city.water.begin(), city.water.end(), [&](const Rect& w) { return w.Contains(f); }))
        << b.kind << " is ashore";
    // The loop covers bridges as well, because their areas cross the water where a boat could
    // otherwise be placed.
    for (const Street& s : city.streets) ASSERT_FALSE(s.area.Overlaps(f)) << b.kind << " is under a bridge";
  }
  EXPECT_EQ(FirstOverlap(city.boats, city.boats, true), "");
}

TEST_P(CityInvariants, StreetFurnitureAndGunsStandOnSidewalksAndParks) {
  const CityLayout city = Make();
  // Tank guns join the small objects because both keep to the same ground, and merging them also
  // checks the two lists against each other.
  std::vector<Placement> standing = city.smallObjects;
  standing.insert(standing.end(), city.tankGuns.begin(), city.tankGuns.end());
  for (const Placement& p : standing) {
    const Rect f = p.Footprint();
    ASSERT_FALSE(TouchesAnyStreet(city, f)) << p.kind << " stands in the street";
    ASSERT_FALSE(InWater(city, f)) << p.kind;
    // The whole block counts here, without the inset used for buildings, so the sidewalk strip is
    // allowed.
    ASSERT_TRUE(std::any_of(city.blocks.begin(), city.blocks.end(), [&](const Rect& b) { return b.Contains(f); }))
        << p.kind;
  }
  EXPECT_EQ(FirstOverlap(standing, standing, true), "");
  // The two lists differ, so same is false and each standing object is compared with each
  // building.
  EXPECT_EQ(FirstOverlap(standing, city.buildings, false), "");
}

TEST_P(CityInvariants, SpawnPointsStandFreeOnStreets) {
  const CityConfig& c = config();
  const CityLayout city = Make();
  // The free mode spawn goes in with the others, so it has to satisfy the same rules and may not
  // share a spot with them.
  std::vector<SpawnPoint> all = {city.freeModeSpawn};
  for (const auto* list : {&city.playerSpawns, &city.rivalSpawns, &city.bossSpawns, &city.civilianSpawns})
    all.insert(all.end(), list->begin(), list->end());
  // Boats and helicopters are not gathered here; a spot on a street clear of water is compared
  // with what stands on land.
  std::vector<Placement> solid = city.buildings;
  for (const auto* list : {&city.cars, &city.tanks, &city.bikes, &city.smallObjects, &city.tankGuns})
    solid.insert(solid.end(), list->begin(), list->end());
  for (const SpawnPoint& s : all) {
    // A 2 by 2 square around the point stands in for the creature's room: a spawn at 10,20 needs 9
    // to 11 in x and 19 to 21 in z to be free and inside one street.
    const Rect spot{s.position.x - 1, s.position.z - 1, s.position.x + 1, s.position.z + 1};
    ASSERT_TRUE(OnAnyStreet(city, spot)) << s.position.x << "," << s.position.z;
    ASSERT_FALSE(InWater(city, spot));
    for (const Placement& p : solid) ASSERT_FALSE(p.Footprint().Overlaps(spot)) << "a " << p.kind << " stands on a spawn point";
  }
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      ASSERT_GT(Vector3::Distance(all[i].position, all[j].position), 1.0f) << "two spawn points share a spot";
  // Civilians appear up to civilianReach in +x and +z of their point.
  for (const SpawnPoint& s : city.civilianSpawns) {
    EXPECT_LE(s.position.x + c.spawns.civilianReach, city.bounds.maxX);
    EXPECT_LE(s.position.z + c.spawns.civilianReach, city.bounds.maxZ);
  }
  // Bosses, which can outrank a fresh creature, start well away from where it does.
  for (const SpawnPoint& b : city.bossSpawns)
    for (const SpawnPoint& p : city.playerSpawns) EXPECT_GE(Vector3::Distance(b.position, p.position), 2 * c.spawns.minSpacing);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores. Each config runs with its own seed and with at least one other, so the rules
// are not met by one lucky layout.
INSTANTIATE_TEST_SUITE_P(Seeds, CityInvariants,
                         ::testing::Values(CityCase{"Default", false, 0}, CityCase{"Seed1", false, 1},
                                           CityCase{"Seed99991", false, 99991}, CityCase{"Fixture", true, 0},
                                           CityCase{"FixtureSeed7", true, 7}),
                         [](const auto& info) { return std::string(info.param.label); });

// Floats are compared with ==, because a repeated seed must give identical values and not merely
// close ones.
bool Same(const Placement& a, const Placement& b) {
  return a.kind == b.kind && a.prefab == b.prefab && a.tag == b.tag && a.position == b.position && a.yaw == b.yaw &&
         a.size == b.size && a.hitPoints == b.hitPoints && a.color == b.color && a.accent == b.accent &&
         a.floors == b.floors;
}

// Keeps the visiting order, which lets two layouts be compared index by index.
std::vector<Placement> Everything(const CityLayout& c) {
  std::vector<Placement> all;
  c.ForEachPlacement([&](const Placement& p) { all.push_back(p); });
  return all;
}

TEST(CityGeneratorTest, TheSameSeedGivesTheSameCityAndAnotherSeedAnother) {
  const CityLayout a = CityGenerator::Generate(DefaultConfig());
  const CityLayout b = CityGenerator::Generate(DefaultConfig());
  const std::vector<Placement> pa = Everything(a), pb = Everything(b);
  // Sizes are asserted first, since the loop uses one index for both lists.
  ASSERT_EQ(pa.size(), pb.size());
  for (size_t i = 0; i < pa.size(); ++i) ASSERT_TRUE(Same(pa[i], pb[i])) << "placement " << i << " " << pa[i].kind;
  ASSERT_EQ(a.rivalSpawns.size(), b.rivalSpawns.size());
  for (size_t i = 0; i < a.rivalSpawns.size(); ++i) EXPECT_EQ(a.rivalSpawns[i].position, b.rivalSpawns[i].position);
  EXPECT_EQ(a.streets.size(), b.streets.size());
  EXPECT_EQ(a.seed, DefaultConfig().seed);

  const CityLayout other = CityGenerator::Generate(DefaultConfig(), DefaultConfig().seed + 1);
  int differing = 0;
  // The two cities may hold different numbers of buildings, so only the shared index range is
  // compared. With 200 in the shorter list, at least 101 have to differ.
  const size_t n = std::min(a.buildings.size(), other.buildings.size());
  for (size_t i = 0; i < n; ++i) differing += Same(a.buildings[i], other.buildings[i]) ? 0 : 1;
  EXPECT_GT(differing, static_cast<int>(n / 2)) << "another seed lays out another city";
  EXPECT_NE(a.streets[3].area, other.streets[3].area) << "the street grid itself moves";
}

TEST(CityGeneratorTest, BuildingTheCityLeavesTheGamesRandomSequenceAlone) {
  std::vector<uint32_t> plain, withCity;
  {
    // The inner scope ends this app before the next one starts, so both runs begin from the same
    // seed.
    TestApp app({.seed = 4242});
    for (int i = 0; i < 8; ++i) plain.push_back(Random::NextUInt());
  }
  {
    TestApp app({.seed = 4242});
    // Generation sits between seeding and drawing: a single draw from the game's generator would
    // shift withCity by one and break the equality below.
    const CityLayout city = CityGenerator::Generate(FixtureConfig());
    ASSERT_FALSE(city.buildings.empty());
    for (int i = 0; i < 8; ++i) withCity.push_back(Random::NextUInt());
  }
  EXPECT_EQ(plain, withCity);
  // ...and the game's seed does not change the city.
  TestApp app({.seed = 1});
  const CityLayout a = CityGenerator::Generate(FixtureConfig());
  // The game's generator is put into another state between the two builds, so a city that read
  // from it would come out different.
  Random::InitState(777);
  const CityLayout b = CityGenerator::Generate(FixtureConfig());
  ASSERT_EQ(a.buildings.size(), b.buildings.size());
  for (size_t i = 0; i < a.buildings.size(); ++i) ASSERT_TRUE(Same(a.buildings[i], b.buildings[i]));
}

TEST(CityGeneratorTest, WhatDoesNotFitIsReportedAgainstItsConfigKey) {
  // Works on a copy, because FixtureConfig is shared with the other tests.
  CityConfig c = FixtureConfig();
  c.spawns.civilians = 64;
  c.helicopters.count = 200;
  const CityLayout city = CityGenerator::Generate(c);
  std::vector<std::string> texts;
  for (const ContentProblem& p : city.shortfalls) texts.push_back(p.text());
  ASSERT_FALSE(texts.empty());
  // rfind with position 0 only matches at the start, so this is a prefix test. The expected texts
  // stop after "only ", leaving the number that did fit open.
  const auto has = [&](const std::string& start) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(has("city.json: /spawns/civilians: only ")) << ::testing::PrintToString(texts);
  EXPECT_TRUE(has("city.json: /helicopters/count: only ")) << ::testing::PrintToString(texts);
  // What did fit is still laid out.
  EXPECT_GT(city.civilianSpawns.size(), 0u);
  EXPECT_LT(city.civilianSpawns.size(), 64u);
  EXPECT_EQ(city.rivalSpawns.size(), static_cast<size_t>(c.spawns.rivals)) << "the other kinds are unaffected";
  EXPECT_EQ(city.cars.size(), static_cast<size_t>(c.cars.count));
}

TEST(CityGeneratorTest, BuildingWallsComeFromAWarmSaturatedPalette) {
  for (const BuildingKind& k : DefaultConfig().buildings)
    for (const Color& c : k.colors) {
      const Hsv hsv = ToHsv(c);
      // Warm hues lie on both sides of red, where the scale wraps, so the range is 330 to 360
      // together with 0 to 60. Hue 345 and hue 30 pass, and hue 120 fails.
      EXPECT_TRUE(hsv.h <= 60 || hsv.h >= 330) << k.kind << " hue " << hsv.h;
      EXPECT_GE(hsv.s, 0.45f) << k.kind;
      EXPECT_GE(hsv.v, 0.5f) << k.kind;
    }
}

TEST(CityGeneratorTest, QuarterTurnsSwapTheFootprintExactly) {
  Placement p;
  p.position = {10, 0, 20};
  p.size = {2, 1, 4};
  // Half turns leave the extents alone: 10 plus or minus 1 in x and 20 plus or minus 2 in z give
  // 9, 18, 11, 22.
  for (float yaw : {0.0f, 180.0f, -180.0f}) {
    p.yaw = yaw;
    EXPECT_EQ(p.Footprint(), (Rect{9, 18, 11, 22})) << yaw;
  }
  // Quarter turns swap the extents to plus or minus 2 in x and 1 in z, giving 8, 19, 12, 21. 450
  // is 90 past a full turn and -90 is 270, so angles outside 0 to 360 must work too. The
  // comparison is exact and tolerates no rounding residue.
  for (float yaw : {90.0f, 270.0f, -90.0f, 450.0f}) {
    p.yaw = yaw;
    EXPECT_EQ(p.Footprint(), (Rect{8, 19, 12, 21})) << yaw;
  }
  p.yaw = 45;
  // At other angles the footprint is the box around the turned rectangle: 2 cos 45 + 4 sin 45 = 6
  // / sqrt(2), about 4.24 on both axes.
  const Rect f = p.Footprint();
  EXPECT_NEAR(f.width(), 6 / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(f.depth(), 6 / std::sqrt(2.0f), 1e-4f);
}

TEST(CityRandomTest, SeededSequenceRepeatsAndStaysInRange) {
  CityRandom a(5), b(5), c(6);
  std::vector<uint32_t> sa, sb, sc;
  for (int i = 0; i < 16; ++i) {
    sa.push_back(a.NextUInt());
    sb.push_back(b.NextUInt());
    sc.push_back(c.NextUInt());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  CityRandom r(9);
  std::vector<int> hits(4);
  for (int i = 0; i < 4000; ++i) {
    // The integer range excludes its upper end, so Range(2, 6) gives 2 to 5, and n - 2 indexes the
    // four counters. The float overload below is allowed to return its upper end.
    const int n = r.Range(2, 6);
    ASSERT_GE(n, 2);
    ASSERT_LT(n, 6);
    ++hits[static_cast<size_t>(n - 2)];
    const float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // An even spread puts about 1000 of the 4000 draws in each counter; 800 leaves room for chance
  // but not for a skewed range.
  for (int h : hits) EXPECT_GT(h, 800);
  // An empty integer range returns its bound instead of failing.
  EXPECT_EQ(r.Range(3, 3), 3);
  // Weighted draws never pick a zero weight and follow the weights.
  std::vector<int> picks(3);
  for (int i = 0; i < 3000; ++i) ++picks[static_cast<size_t>(r.Weighted({1, 0, 3}))];
  EXPECT_EQ(picks[1], 0);
  // Weights 1 and 3 share 3000 draws as roughly 750 and 2250, well clear of the factor of 2 asked
  // for.
  EXPECT_GT(picks[2], 2 * picks[0]);
  // With no positive weight there is nothing to pick, and -1 says so; callers must check it before
  // using the result as an index.
  EXPECT_EQ(r.Weighted({0, 0}), -1);
}

}  // namespace
}  // namespace gs
