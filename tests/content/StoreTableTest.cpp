/*
 * Checks that the shipped store ids load in a valid format and that a wrong id, a missing key or a
 * misspelt key is reported at its JSON pointer. Each failing case makes one edit in its own
 * ContentDir and runs the whole LoadAll on it. The expected message has to be the first problem in
 * the list.
 */
#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

using nlohmann::json;

TEST(StoreTableTest, ShippedIdsLoad) {
  Loaded<StoreTable> store = ContentLoader::LoadStore(ContentLoader::DefaultDir());
  // ASSERT, since the lines below read through the loaded value.
  ASSERT_TRUE(store.ok()) << store.error().ToString();
  EXPECT_TRUE(StoreLinks::IsPackageId(store->ids.orvane));
  EXPECT_TRUE(StoreLinks::IsDeveloperId(store->ids.developer));
}

TEST(StoreTableTest, AnIdOfTheWrongFormIsReportedWhereItIs) {
  struct Case {
    const char* pointer;
    json value;  // null: erase the key
    const char* expect;
  };
  const Case cases[] = {
      {"/games/Orvane", "com.x; rm -rf ~",
       "store.json: /games/Orvane: \"com.x; rm -rf ~\" is not a package id"},
      {"/games/PlunkWar", "https://elsewhere.example/x", "store.json: /games/PlunkWar: \"https://elsewhere.example/x\" is not a package id"},
      {"/developer", "Dev 7", "store.json: /developer: \"Dev 7\" is not a developer id (1 to 20 digits)"},
      {"/games/Tesswick", nullptr, "store.json: /games/Tesswick: is required"},
      {"/games/Tesswik", "com.a.b", "store.json: /games/Tesswik: is not a known key; did you mean \"Tesswick\"?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    test::ContentDir dir(ContentLoader::DefaultDir());
    if (c.value.is_null()) dir.Erase("store.json", c.pointer);
    else dir.Set("store.json", c.pointer, c.value);
    Loaded<GameContent> content = ContentLoader::LoadAll(dir.path());
    ASSERT_FALSE(content.ok());
    ASSERT_GE(content.error().size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix test and the message
    // may go on after it.
    EXPECT_EQ(content.error().problems()[0].text().rfind(c.expect, 0), 0u) << content.error().ToString();
  }
}

}  // namespace
}  // namespace gs
