/*
 * Checks that the object pools cover the tags that the game and the roster's throwers ask for, and
 * that mistakes in pools.json are reported in one precise line. The first test reads the shipped
 * tables together, because the tags needed come partly from the roster. The broken cases then
 * change or erase one value and load everything again, so rules that span several files are
 * exercised too. Those cases address pools by index and so depend on the shipped order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

using nlohmann::json;
using test::ContentDir;

TEST(PoolTableTest, ShippedPoolsCoverEveryTagTheGameAndTheThrowersAskFor) {
  Loaded<GameContent> content = ContentLoader::LoadAll();
  ASSERT_TRUE(content.ok()) << content.error().ToString();
  const PoolTable& pools = content->pools;
  for (const std::string& tag : PoolTable::GameTags()) EXPECT_NE(pools.Find(tag), nullptr) << tag;
  const std::vector<std::string> thrown = content->roster.ThrowPoolTags();
  // Without this, an empty list would let the loop below pass without checking anything.
  EXPECT_FALSE(thrown.empty());
  for (const std::string& tag : thrown) EXPECT_NE(pools.Find(tag), nullptr) << tag;
  for (const PoolDef& p : pools.pools) {
    EXPECT_GE(p.size, 1) << p.tag;
    const auto& names = PoolTable::TemplateNames();
    EXPECT_NE(std::find(names.begin(), names.end(), p.prefab), names.end()) << p.prefab;
  }
  // Shows that Find returns null for an unknown tag, which is what gives the not-null checks above
  // their meaning.
  EXPECT_EQ(pools.Find("Nothing"), nullptr);
}

// One broken value, and the one line its author should see.
struct PoolCase {
  const char* label;
  const char* pointer;
  json value;  // null: erase
  const char* expect;
};
// Makes GoogleTest print the label of a failing case instead of its bytes.
void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.label; }

class BrokenPools : public ::testing::TestWithParam<PoolCase> {};

TEST_P(BrokenPools, ReportsTheOneProblemWhereItIs) {
  const PoolCase& c = GetParam();
  ContentDir dir(ContentLoader::DefaultDir());
  json doc = dir.Read("pools.json");
  // Two samples stand for the order: entry 3 for the cases that edit its size, entry 16 for the
  // one that erases the thrower's pool. If the list is shorter, indexing this non-const json
  // yields null, so the comparison fails cleanly.
  ASSERT_EQ(doc["pools"][3]["tag"], "StonesEffect") << "the cases below assume the shipped order";
  ASSERT_EQ(doc["pools"][16]["tag"], "ThrownCrate");
  if (c.value.is_null()) dir.Erase("pools.json", c.pointer);
  else dir.Set("pools.json", c.pointer, c.value);
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  ASSERT_EQ(content.error().size(), 1u) << content.error().ToString();
  EXPECT_EQ(content.error().problems()[0].text().rfind(c.expect, 0), 0u)
      << "got:  " << content.error().problems()[0].text() << "\nwant: " << c.expect;
}

// Sizes 0 and 501 lie just outside the accepted range of 1 to 500. GameTagMissing and
// ThrowerWithoutRing erase a whole pool, so the message points at /pools, as there is no entry
// left to blame. Misspelt adds its key beside the correct size, which keeps the unknown key the
// only fault.
const PoolCase kPoolCases[] = {
    {"EmptyRing", "/pools/3/size", 0, "pools.json: /pools/3/size: must be at least 1"},
    {"HugeRing", "/pools/3/size", 501, "pools.json: /pools/3/size: must be at most 500"},
    {"SizeAsText", "/pools/3/size", "8", "pools.json: /pools/3/size: must be a whole number, not a string"},
    {"MissingSize", "/pools/3/size", nullptr, "pools.json: /pools/3/size: is required"},
    {"UnknownTemplate", "/pools/2/prefab", "Effect/SmallExplosian",
     "pools.json: /pools/2/prefab: \"Effect/SmallExplosian\" is not a template the play scene can pool; did you mean "
     "\"Effect/SmallExplosion\"?"},
    {"FarFromAnyTemplate", "/pools/2/prefab", "Fireworks",
     "pools.json: /pools/2/prefab: \"Fireworks\" is not a template the play scene can pool"},
    {"TagTwice", "/pools/4/tag", "CarExplosion",
     "pools.json: /pools/4/tag: tag \"CarExplosion\" already has a pool at /pools/1"},
    {"BadTag", "/pools/4/tag", "Color Splash",
     "pools.json: /pools/4/tag: must be a name of letters, digits, '_' or '-' starting with a letter"},
    {"GameTagMissing", "/pools/6", nullptr, "pools.json: /pools: no pool for \"Meteor\", which the game asks for"},
    {"ThrowerWithoutRing", "/pools/16", nullptr, "pools.json: /pools: no pool for \"ThrownCrate\", which Voltusk throws"},
    {"Misspelt", "/pools/0/sise", 3, "pools.json: /pools/0/sise: is not a known key; did you mean \"size\"?"},
    {"NoRings", "/pools", json::array(), "pools.json: /pools: must not be empty"},
};
INSTANTIATE_TEST_SUITE_P(Cases, BrokenPools, ::testing::ValuesIn(kPoolCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PoolTableTest, MissingFileIsOneProblem) {
  ContentDir dir(ContentLoader::DefaultDir());
  dir.Remove("pools.json");
  Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
  ASSERT_FALSE(content.ok());
  // The tags that now have no pool must not be reported as well; the unreadable file is the single
  // cause.
  ASSERT_EQ(content.error().size(), 1u) << content.error().ToString();
  EXPECT_EQ(content.error().problems()[0].text().rfind("pools.json: /: cannot be read", 0), 0u);
}

}  // namespace
}  // namespace gs
