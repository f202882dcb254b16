/*
 * Loads the shipped roster once and holds its creatures to the limits the game design sets: model
 * proportions, faction hues, walking speed, prices, unlock ways and abilities. Shipped() hands the
 * tests one shared read-only roster, so they can run in any order. The checks use EXPECT with the
 * creature or faction named, so one run lists each one that breaks a limit. The last test needs no
 * roster and checks ToHsv on fixed colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/ContentLoader.h"

namespace gs {
namespace {

const Roster& Shipped() {
  // The lambda runs on the first call in the process, so a failed load is counted against
  // whichever test asks first. EXPECT is used because ASSERT returns without a value, which a
  // lambda returning a Roster cannot do.
  static const Roster r = [] {
    Loaded<Roster> l = ContentLoader::LoadRoster(ContentLoader::DefaultDir());
    EXPECT_TRUE(l.ok()) << l.error().ToString();
    return l.ok() ? l.value() : Roster{};
  }();
  return r;
}

float Widest(const CreatureModel& m, Bone bone) {
  // A bone without parts gives 0. Sizes are compared in x alone, one part at a time, not as the
  // width of several parts together.
  float w = 0;
  for (const CreaturePart& p : m.parts)
    if (p.bone == bone) w = std::max(w, p.size.x);
  return w;
}

TEST(RosterTest, CreaturesLookTheArtDirectionsWay) {
  for (const FactionRoster& f : Shipped().factions)
    for (const CreatureDef& c : f.creatures) {
      SCOPED_TRACE(c.PlayerName);
      const CreatureModel& m = c.model;
      EXPECT_GE(m.height(), 3.0f) << "about 3 to 6 units tall at level 1";
      EXPECT_LE(m.height(), 6.0f);
      EXPECT_NEAR(m.BoundsMin().y, 0.0f, 0.1f) << "stands on the ground";
      EXPECT_GE(Widest(m, Bone::Head), Widest(m, Bone::Body)) << "a big head";
      const auto on = [&](std::initializer_list<Bone> bones, PartShape shape) {
        return std::count_if(m.parts.begin(), m.parts.end(), [&](const CreaturePart& p) {
          return p.shape == shape && std::find(bones.begin(), bones.end(), p.bone) != bones.end();
        });
      };
      // The four are counted over both arms together, so two on each side is enough.
      EXPECT_GE(on({Bone::ArmL, Bone::ArmR}, PartShape::Cone), 4) << "claws";
      EXPECT_GE(std::count_if(m.parts.begin(), m.parts.end(), [](const CreaturePart& p) { return p.bone == Bone::Tail; }), 1)
          << "a tail";
    }
}

TEST(RosterTest, FactionsHaveTheirOwnColoursAndEnoughCreatures) {
  const Roster& r = Shipped();
  // Two ranges are apart when one ends before the other begins. The comparison is strict: 10 to 60
  // and 60 to 90 share 60 and fail.
  EXPECT_TRUE(r.factions[0].hue.max < r.factions[1].hue.min || r.factions[1].hue.max < r.factions[0].hue.min)
      << "the two colour families do not share hues";
  std::set<std::string> names;
  for (const FactionRoster& f : r.factions) {
    EXPECT_GE(f.creatures.size(), 4u);
    // One set serves both factions, so a name repeated in the other faction fails too.
    for (const CreatureDef& c : f.creatures) EXPECT_TRUE(names.insert(c.PlayerName).second) << c.PlayerName;
  }
}

TEST(RosterTest, StatsGiveAWalkOfFourToTenUnitsASecondAtLevelOne) {
  for (const FactionRoster& f : Shipped().factions)
    for (const CreatureDef& c : f.creatures) {
      // The player's walking speed is `_speed` + level.
      EXPECT_GE(c._speed + 1, 4.0f) << c.PlayerName;
      EXPECT_LE(c._speed + 1, 10.0f) << c.PlayerName;
      EXPECT_LT(c.turnSmoothTime, 0.5f) << c.PlayerName << " would turn sluggishly";
    }
}

TEST(RosterTest, EveryUnlockWayAndAbilityVariantIsOnOffer) {
  const Roster& r = Shipped();
  EXPECT_EQ(r.PlayerPrice[0], 0) << "creature 0 is everyone's from the start";
  // Starts at 2, so the first paid price is not compared with creature 0's. From there two equal
  // neighbours fail.
  for (size_t n = 2; n < r.PlayerPrice.size(); ++n) EXPECT_GT(r.PlayerPrice[n], r.PlayerPrice[n - 1]);
  for (const FactionRoster& f : r.factions) {
    SCOPED_TRACE(f.name);
    std::set<UnlockStates> ways;
    std::set<FireAbility> fire;
    bool extra = false;
    // Creature 0 is left out because it is free, so its unlock state must not count as one of the
    // three ways.
    for (size_t n = 1; n < f.creatures.size(); ++n) ways.insert(f.creatures[n].CurrentUnlockState);
    for (const CreatureDef& c : f.creatures) {
      fire.insert(c.fireAbility);
      extra = extra || c.shield || c.drone || c.transformation;
      if (c.ThrowAbility()) {
        EXPECT_FALSE(c.ObjectToThrowName.empty());
      }
    }
    EXPECT_EQ(ways.size(), 3u) << "coins, advertisements and level";
    EXPECT_EQ(fire.size(), 3u) << "beam, beam with throw, jump attack";
    EXPECT_TRUE(extra);
  }
  // "AdsToWatch" + n is one counter for both factions: ask the same count of both.
  for (size_t n = 0; n < std::min(r.factions[0].creatures.size(), r.factions[1].creatures.size()); ++n) {
    const CreatureDef &a = r.factions[0].creatures[n], &b = r.factions[1].creatures[n];
    if (a.CurrentUnlockState == UnlockStates::UnlockWithAd && b.CurrentUnlockState == UnlockStates::UnlockWithAd) {
      EXPECT_EQ(a.AdsToWatch, b.AdsToWatch) << "creature " << n;
    }
  }
  const std::vector<std::string> tags = r.ThrowPoolTags();
  EXPECT_FALSE(tags.empty());
  // A set drops repeats: tags a, b, a would give 2 against 3.
  EXPECT_EQ(std::set<std::string>(tags.begin(), tags.end()).size(), tags.size());
}

TEST(RosterTest, HueOfPureAndMixedColours) {
  EXPECT_NEAR(ToHsv(Color::Hex(0xFF0000)).h, 0, 1e-3);
  EXPECT_NEAR(ToHsv(Color::Hex(0x00FF00)).h, 120, 1e-3);
  EXPECT_NEAR(ToHsv(Color::Hex(0x0000FF)).h, 240, 1e-3);
  // Red is the maximum: 60 * (58 - 158) / 118 is about -50.8, and adding 360 gives 309.2.
  EXPECT_NEAR(ToHsv(Color::Hex(0xB03A9E)).h, 309.2, 0.2);
  // Saturation is (max - min) / max, here (242 - 217) / 242 = 0.103.
  EXPECT_NEAR(ToHsv(Color::Hex(0xF2EBD9)).s, 0.103, 0.01);
  EXPECT_EQ(ToHsv(Color::Hex(0x808080)).s, 0);
}

}  // namespace
}  // namespace gs
