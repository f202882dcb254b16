/*
 * Checks the tables behind the wheel, promotions, skins and avatars, first as shipped and then
 * with one value broken at a time. A row of kExtrasCases names a file, a JSON pointer into it, the
 * new value and the start of the expected message. BrokenExtras applies that edit to a ContentDir
 * based on the shipped content, loads the whole game content from there and expects exactly one
 * problem. The rows rely on the shipped files being valid, as a second fault would add a second
 * problem.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

using nlohmann::json;
using test::ContentDir;

TEST(MenuExtrasTablesTest, ShippedWheelPromotionsSkinsAndAvatarsLoad) {
  Loaded<GameContent> content = ContentLoader::LoadAll();
  ASSERT_TRUE(content.ok()) << content.error().ToString();
  EXPECT_EQ(content->spin.prizes.size(), 8u);
  EXPECT_GE(content->spin.cooldownSeconds, 60.0) << "a real cool-down, not milliseconds";
  EXPECT_FALSE(content->spin.curves.empty());
  EXPECT_GE(content->promos.games.size(), 3u);
  EXPECT_GE(content->skins.skins.size(), 4u);
  EXPECT_EQ(content->avatars.pictures.size(), 8u);
}

struct ExtrasCase {
  const char* label;
  const char* file;
  const char* pointer;
  json value;  // null: erase
  const char* expect;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ExtrasCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ExtrasCase& c, std::ostream* os) { *os << c.label; }

class BrokenExtras : public ::testing::TestWithParam<ExtrasCase> {};

TEST_P(BrokenExtras, ReportsTheOneProblemWhereItIs) {
  const ExtrasCase& c = GetParam();
  ContentDir dir(ContentLoader::DefaultDir());
  // Null is taken to mean erase, so a case cannot write a JSON null into the file.
  if (c.value.is_null()) dir.Erase(c.file, c.pointer);
  else dir.Set(c.file, c.pointer, c.value);
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  // One mistake must not set off follow-on messages. The assertion also guards the problems()[0]
  // below.
  ASSERT_EQ(content.error().size(), 1u) << content.error().ToString();
  // rfind with position 0 can only match at the very start, which makes this a prefix test.
  // UnknownMotif uses that: it fixes the file and the pointer and leaves the wording after them
  // open.
  EXPECT_EQ(content.error().problems()[0].text().rfind(c.expect, 0), 0u)
      << "got:  " << content.error().problems()[0].text() << "\nwant: " << c.expect;
}

// Correct apart from the count, so only the minimum of two entries is violated. Braces holding
// nothing but pairs that start with a string become a JSON object, while json::array keeps the
// outer list an array.
const json kOnePrize = json::array({{{"name", "COINS"}, {"value", 1}, {"picture", "coin"}, {"key", "coins"}, {"weight", 5}}});
// Two entries, to get past the minimum count; their weights add up to 0, so no prize could be
// drawn.
const json kZeroWeights = json::array({{{"name", "COINS"}, {"value", 1}, {"picture", "coin"}, {"key", "coins"}, {"weight", 0}},
                                       {{"name", "CRYSTALS"}, {"value", 1}, {"picture", "coin"}, {"key", "coins"}, {"weight", 0}}});
// A shown name the string table does not know: it could not be shown in any language.
const json kUnknownName = json::array({{{"name", "JACKPOT"}, {"value", 1}, {"picture", "coin"}, {"key", "coins"}, {"weight", 5}},
                                       {{"name", "COINS"}, {"value", 1}, {"picture", "coin"}, {"key", "coins"}, {"weight", 5}}});

// One short of the minimum of four, with names, prices and colors filled in so that nothing else
// is reported.
const json kThreeSkins = json::array({{{"name", "A"}, {"price", 0}, {"color", "#FFFFFF"}},
                                     {{"name", "B"}, {"price", 0}, {"color", "#FFFFFF"}},
                                     {{"name", "C"}, {"price", 0}, {"color", "#FFFFFF"}}});

// Pointers with an index need that entry in the shipped file: /skins/5/price only works while
// there are at least six skins. Limits are tested just outside, such as a weight of 101 against a
// maximum of 100. In CurveBackInTime the time falls from 0.6 to 0.4, and the later key, index 2,
// is the one reported.
const ExtrasCase kExtrasCases[] = {
    {"NoPrizes", "spin.json", "/prizes", json::array(), "spin.json: /prizes: must hold at least 2 entries"},
    {"OnePrize", "spin.json", "/prizes", kOnePrize, "spin.json: /prizes: must hold at least 2 entries"},
    {"NoWeight", "spin.json", "/prizes", kZeroWeights, "spin.json: /prizes: needs a prize with a weight above 0"},
    {"UnknownName", "spin.json", "/prizes", kUnknownName,
     "spin.json: /prizes/0/name: 'JACKPOT' has no entry 'extras.prize.JACKPOT' in strings/en.json"},
    {"HeavyPrize", "spin.json", "/prizes/0/weight", 101, "spin.json: /prizes/0/weight: must be at most 100"},
    {"UnknownPicture", "spin.json", "/prizes/1/picture", "diamond",
     "spin.json: /prizes/1/picture: \"diamond\" is not a picture the game paints"},
    {"NoCurves", "spin.json", "/curves", json::array(), "spin.json: /curves: must not be empty"},
    {"CurveThatMissesItsPrize", "spin.json", "/curves/0", json::array({{0, 0}, {1, 0.9}}),
     "spin.json: /curves/0: must start at [0, 0] and end at [1, 1]"},
    {"CurveBackInTime", "spin.json", "/curves/0", json::array({{0, 0}, {0.6, 0.5}, {0.4, 0.7}, {1, 1}}),
     "spin.json: /curves/0/2: times must rise from key to key"},
    {"NoCooldown", "spin.json", "/cooldownSeconds", 0, "spin.json: /cooldownSeconds: must be a positive number"},
    {"BadPackageId", "promos.json", "/games/1/packageId", "com.example.x/../y",
     "promos.json: /games/1/packageId: \"com.example.x/../y\" is not a package id"},
    {"NoGames", "promos.json", "/games", json::array(), "promos.json: /games: must not be empty"},
    {"UnknownMotif", "promos.json", "/games/0/motif", "dragon", "promos.json: /games/0/motif: "},
    {"TooFewSkins", "skins.json", "/skins", kThreeSkins, "skins.json: /skins: must hold at least 4 entries"},
    {"SkinWithoutPrice", "skins.json", "/skins/5/price", nullptr, "skins.json: /skins/5/price: is required"},
    {"UnknownAvatar", "avatars.json", "/pictures/2", "selfie",
     "avatars.json: /pictures/2: \"selfie\" is not a picture the game paints"},
};
// The label becomes the end of the test's name, so labels must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenExtras, ::testing::ValuesIn(kExtrasCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gs
