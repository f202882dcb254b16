/*
 * Checks the table that decides what a collapsing building drops, both as shipped and with one
 * value broken per case. The broken cases edit pickups.json in a ContentDir, load the full content
 * from it and compare the start of the single problem reported. They address rows by index, so
 * they depend on the shipped table having six rows with the no-drop row last.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

using nlohmann::json;
using test::ContentDir;

TEST(PickupTableTest, ShippedTableDropsEveryKindAndEndsWithTheNoDropRow) {
  Loaded<GameContent> content = ContentLoader::LoadAll();
  ASSERT_TRUE(content.ok()) << content.error().ToString();
  const PickupTable& t = content->pickups;
  // Also guards rows.back(), which is undefined on an empty vector.
  ASSERT_GE(t.rows.size(), 6u);
  EXPECT_EQ(t.rows.back().type, PickupType::DoNothing);
  EXPECT_GT(t.rows.back().priority, 0) << "most collapses drop nothing";
  for (const char* prefab : {"Pickup/Coins", "Pickup/SpeedBooster", "Pickup/DamageBooster", "Pickup/RageAbility",
                             "Pickup/BeamAbility"}) {
    bool found = false;
    // A row with a priority of 0 does not count, since it lists the prefab without giving it any
    // weight.
    for (const PickupRowDef& r : t.rows) found = found || (r.prefab == prefab && r.priority > 0);
    EXPECT_TRUE(found) << prefab;
  }
  EXPECT_GE(t.buildingsEvery, 1);
}

struct PickupCase {
  const char* label;
  const char* pointer;
  json value;  // null: erase
  const char* expect;
};
void PrintTo(const PickupCase& c, std::ostream* os) { *os << c.label; }

class BrokenPickups : public ::testing::TestWithParam<PickupCase> {};

TEST_P(BrokenPickups, ReportsTheOneProblemWhereItIs) {
  const PickupCase& c = GetParam();
  ContentDir dir(ContentLoader::DefaultDir());
  json doc = dir.Read("pickups.json");
  // Adding or removing a shipped row moves the last one away from /rows/5, which LastRowDrops and
  // NoDropWithPrefab edit. Stopping here points at that cause instead of at a puzzling message
  // mismatch.
  ASSERT_EQ(doc["rows"].size(), 6u) << "the cases below assume the shipped table";
  if (c.value.is_null()) dir.Erase("pickups.json", c.pointer);
  else dir.Set("pickups.json", c.pointer, c.value);
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  ASSERT_EQ(content.error().size(), 1u) << content.error().ToString();
  EXPECT_EQ(content.error().problems()[0].text().rfind(c.expect, 0), 0u)
      << "got:  " << content.error().problems()[0].text() << "\nwant: " << c.expect;
}

// The edits are chosen to break one rule each. OneRow, for example, keeps a valid DoNothing row in
// last place, so only the minimum of two entries is violated. UnknownKind stops after the pointer
// and leaves the rest of the message open.
const PickupCase kPickupCases[] = {
    {"NegativeWeight", "/rows/1/priority", -3, "pickups.json: /rows/1/priority: must be at least 0"},
    {"UnknownKind", "/rows/0/type", "gems", "pickups.json: /rows/0/type: "},
    {"UnknownPrefab", "/rows/0/prefab", "Pickup/Gem",
     "pickups.json: /rows/0/prefab: \"Pickup/Gem\" is not a pickup the play scene makes"},
    {"LastRowDrops", "/rows/5/type", "Coins",
     "pickups.json: /rows/5/type: the last row is the no-drop weight and must be \"DoNothing\""},
    {"NoDropInTheMiddle", "/rows/2/type", "DoNothing",
     "pickups.json: /rows/2/type: only the last row may be \"DoNothing\""},
    {"NoDropWithPrefab", "/rows/5/prefab", "Pickup/Coins",
     "pickups.json: /rows/5/prefab: the no-drop row drops nothing and takes no prefab"},
    {"RowWithoutPrefab", "/rows/0/prefab", nullptr, "pickups.json: /rows/0/prefab: is required"},
    {"NoCarriers", "/buildingsEvery", 0, "pickups.json: /buildingsEvery: must be at least 1"},
    {"OneRow", "/rows", json::array({{{"type", "DoNothing"}, {"priority", 1}}}),
     "pickups.json: /rows: must hold at least 2 entries"},
};
// Runs BrokenPickups once per row, with the row's label as the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenPickups, ::testing::ValuesIn(kPickupCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gs
