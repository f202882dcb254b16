/*
 * Checks which ids may go into a store address and what the menu's link buttons open. The first
 * tests call StoreLinks directly with good and bad ids. The menu tests press the real buttons and
 * compare the addresses that reach `opened`.
 */
#include <gtest/gtest.h>

#include "progression/MenuManager.h"
#include "progression/StoreLinks.h"
#include "support/MenuFixture.h"

namespace gs {
namespace {

TEST(StoreLinksTest, PackageIdsAreCheckedForTheirForm) {
  // An id needs at least two parts split by dots, each starting with a letter and going on with
  // ASCII letters, digits or underscores.
  for (const char* good : {"com.gigastomp.orvane", "a.b", "Com.Game_2.x9", "org.plunk_war.app"})
    EXPECT_TRUE(StoreLinks::IsPackageId(good)) << good;
  for (const char* bad : {"", "com", "com.", ".com.x", "com..x", "1com.x", "com.1x", "com.x-y", "com.x y",
                          "com.x;rm -rf", "com.x&id=y", "com.x/../y", "com.x\n", "com.\xC3\xA9t\xC3\xA9",
                          "https://evil.example/x"})
    EXPECT_FALSE(StoreLinks::IsPackageId(bad)) << bad;
  // "a." adds two characters: 2 + 148 = 150 just fits, and 2 + 149 = 151 does not.
  EXPECT_TRUE(StoreLinks::IsPackageId("a." + std::string(148, 'b')));
  EXPECT_FALSE(StoreLinks::IsPackageId("a." + std::string(149, 'b'))) << "longer than 150 characters";
}

TEST(StoreLinksTest, AddressesAreBuiltAroundCheckedIds) {
  EXPECT_EQ(StoreLinks::DetailsPage("com.gigastomp.orvane"), "market://details?id=com.gigastomp.orvane");
  EXPECT_EQ(StoreLinks::DeveloperPage("6120045093318842210"), "market://dev?id=6120045093318842210");
  EXPECT_EQ(StoreLinks::DetailsPage("com.x&id=y"), std::nullopt);
  EXPECT_EQ(StoreLinks::DeveloperPage("61a"), std::nullopt);
  EXPECT_EQ(StoreLinks::DeveloperPage(""), std::nullopt);
  EXPECT_EQ(StoreLinks::DeveloperPage(std::string(21, '7')), std::nullopt);
  // Encoding goes byte by byte, so é, two bytes in UTF-8, becomes %C3%A9.
  EXPECT_EQ(StoreLinks::PercentEncode("a b&c=d/é~._-"), "a%20b%26c%3Dd%2F%C3%A9~._-");
}

class StoreLinkMenuTest : public test::MenuFixture {};

TEST_F(StoreLinkMenuTest, EachLinkOpensItsStorePage) {
  LaunchMenu();
  for (const char* link : {"RateUs", "MoreGames", "Orvane", "Tesswick", "PlunkWar"}) Press(link);
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "market://details?id=com.gigastomp.game",
                        "market://dev?id=6120045093318842210",
                        "market://details?id=com.gigastomp.orvane",
                        "market://details?id=com.gigastomp.tesswick",
                        "market://details?id=com.gigastomp.plunkwar",
                    }));
}

TEST_F(StoreLinkMenuTest, ABadIdOpensNothing) {
  LaunchMenu();
  MenuManager::Instance->storeIds.orvane = "com.x;xdg-open file:///etc/passwd";
  MenuManager::Instance->storeIds.developer = "12 34";
  // RateUs uses the application's own identifier, not storeIds, so it has to be spoiled
  // separately. Each of the three presses then logs one refusal.
  Application::SetIdentifier("not a package");
  Press("Orvane");
  Press("MoreGames");
  Press("RateUs");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(app.log().count("no valid store id configured; nothing opened"), 3);
}

}  // namespace
}  // namespace gs
