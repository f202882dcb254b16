/*
 * Checks how ads.json becomes an AdsConfig: the shipped values, single settings changed in a
 * scratch content folder, and broken values that must be refused. The positive tests load the ads
 * file alone, while the broken cases go through LoadAll, so they also show that one bad ads value
 * causes no complaint from the other files. Error texts are matched by their beginning, which
 * names the file and the JSON path.
 */
#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

using nlohmann::json;
using test::ContentDir;

TEST(AdsConfigTest, TheShippedFileGivesTheUnitsAndTheNetworkItsBehaviour) {
  Loaded<AdsConfig> ads = ContentLoader::LoadAds(ContentLoader::DefaultDir());
  ASSERT_TRUE(ads.ok()) << ads.error().ToString();
  const AdsConfig& c = ads.value();
  EXPECT_FALSE(c.showTestAds) << "the shipped game serves its own units";
  // The counts and timings are those of the shipped file, so a change to ads.json has to be
  // matched here.
  EXPECT_EQ(c.network.units.size(), 5u);
  EXPECT_EQ(c.network.testUnits.size(), 3u);
  for (const std::string& u : c.network.units) EXPECT_FALSE(u.empty());
  EXPECT_FLOAT_EQ(c.network.loadLatency, 0.5f);
  EXPECT_FLOAT_EQ(c.network.rewardedCountdown, 5);
  EXPECT_GE(c.network.creatives.size(), 3u);
}

TEST(AdsConfigTest, FormatSettingsAreRead) {
  ContentDir dir(ContentLoader::DefaultDir());
  // Replaces the whole rewarded object with these two keys, which shows that the text "show" maps
  // to AdFailure::Show.
  dir.Set("ads.json", "/network/formats/rewarded", json{{"fill", 0.25}, {"failure", "show"}});
  Loaded<AdsConfig> ads = ContentLoader::LoadAds(dir.path());
  ASSERT_TRUE(ads.ok()) << ads.error().ToString();
  EXPECT_FLOAT_EQ(ads.value().network.of(AdFormat::Rewarded).fill, 0.25f);
  EXPECT_EQ(ads.value().network.of(AdFormat::Rewarded).failure, AdFailure::Show);
}

TEST(AdsConfigTest, ThePacingIsReadAndDefaultsWhenAbsent) {
  Loaded<AdsConfig> shipped = ContentLoader::LoadAds(ContentLoader::DefaultDir());
  ASSERT_TRUE(shipped.ok()) << shipped.error().ToString();
  const AdPacingSettings& p = shipped.value().network.pacing;
  EXPECT_TRUE(p.on);
  EXPECT_FLOAT_EQ(p.minGap, 90);
  EXPECT_EQ(p.interstitialsPerWindow, 4);
  EXPECT_FLOAT_EQ(p.window, 1800);
  EXPECT_EQ(p.appOpenAfterLaunches, 3);
  EXPECT_TRUE(p.firstPlayFirst);

  ContentDir dir(ContentLoader::DefaultDir());
  // The new object replaces the shipped pacing block, so keys not listed here are truly absent.
  // The JSON names differ from the fields: minGapSeconds fills minGap and noneBeforeFirstPlay
  // fills firstPlayFirst.
  dir.Set("ads.json", "/network/pacing", json{{"minGapSeconds", 30}, {"noneBeforeFirstPlay", false}});
  Loaded<AdsConfig> changed = ContentLoader::LoadAds(dir.path());
  ASSERT_TRUE(changed.ok()) << changed.error().ToString();
  EXPECT_FLOAT_EQ(changed.value().network.pacing.minGap, 30);
  EXPECT_FALSE(changed.value().network.pacing.firstPlayFirst);
  EXPECT_EQ(changed.value().network.pacing.interstitialsPerWindow, 4) << "an absent key keeps its default";
}

struct AdsCase {
  const char* name;
  const char* pointer;
  // Because null means removal, a case cannot test a literal null written in the file.
  json value;  // null: remove the key
  // Compared as a prefix, so a row may stop after the path when the wording of the message does
  // not matter.
  const char* expect;
};

class BrokenAds : public ::testing::TestWithParam<AdsCase> {};

TEST_P(BrokenAds, ReportTheProblemWhereItIs) {
  const AdsCase& c = GetParam();
  ContentDir dir(ContentLoader::DefaultDir());
  if (c.value.is_null()) dir.Erase("ads.json", c.pointer);
  else dir.Set("ads.json", c.pointer, c.value);
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  // Exactly one problem is required, so a single mistake may not set off further messages.
  ASSERT_EQ(content.error().size(), 1u) << content.error().ToString();
  EXPECT_EQ(content.error().problems()[0].text().rfind(c.expect, 0), 0u)
      << "got:  " << content.error().problems()[0].text() << "\nwant: " << c.expect;
}

// Covers missing and empty values, numbers out of range, wrong types and misspelt keys. PacingTypo
// uses minGap, the name of the C++ field: the file's key is minGapSeconds, so the short form must
// be reported and not silently ignored.
const AdsCase kAdsCases[] = {
    {"MissingRewardedUnit", "/units/rewarded", nullptr, "ads.json: /units/rewarded: is required"},
    {"EmptyUnit", "/units/banner", "", "ads.json: /units/banner:"},
    {"FillAboveOne", "/network/formats/banner/fill", 1.5, "ads.json: /network/formats/banner/fill:"},
    {"UnknownFailure", "/network/formats/interstitial/failure", "sometimes",
     "ads.json: /network/formats/interstitial/failure:"},
    {"NegativeLatency", "/network/loadLatency", -1, "ads.json: /network/loadLatency:"},
    {"NoCreatives", "/creatives", json::array(), "ads.json: /creatives: must not be empty"},
    {"BadColour", "/creatives/0/color", "green", "ads.json: /creatives/0/color:"},
    {"Typo", "/network/formats/rewardd", json::object(), "ads.json: /network/formats/rewardd:"},
    {"NegativeGap", "/network/pacing/minGapSeconds", -5, "ads.json: /network/pacing/minGapSeconds:"},
    {"FractionalCap", "/network/pacing/interstitialsPerWindow", 2.5,
     "ads.json: /network/pacing/interstitialsPerWindow:"},
    {"ZeroWindow", "/network/pacing/windowSeconds", 0, "ads.json: /network/pacing/windowSeconds:"},
    {"PacingSwitchAsText", "/network/pacing/on", "yes", "ads.json: /network/pacing/on:"},
    {"PacingTypo", "/network/pacing/minGap", 30, "ads.json: /network/pacing/minGap:"},
};

// The row names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenAds, ::testing::ValuesIn(kAdsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gs
