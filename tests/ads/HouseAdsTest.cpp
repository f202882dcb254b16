/*
 * Tests the in-house promotion of other games: a rotating banner, an icon and a pop-up panel. All
 * of them end in a store link, and the fixture replaces the URL opener with one that records, so a
 * test can see exactly which game would open and that bad input opens none. The banner and icon
 * share one list of three games, while the pop-up has its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Brax_Prromo.h"
#include "core/Keys.h"
#include "engine/store/Prefs.h"
#include "ads/Tovi_CustomAdManager.h"
#include "ads/Tovi_CustomIconAdManager.h"
#include "engine/hub/Application.h"
#include "engine/hub/StoreLink.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace gs {
namespace {

// Three of our games, pictures named after them, and a recording URL opener.
class HouseAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Returning true reports the link as opened, so the callers take their normal path without
    // leaving the test.
    Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    data = std::make_shared<Tovi_CustomAdData>();
    for (const char* n : {"alpha", "beta", "gamma"})
      data->_ads.push_back({n, std::string("com.example.") + n, Sprite::Named(n), Color::Hex(0x336699)});
  }
  Image* NewImage(const char* name) { return GameObject::Create(name)->AddComponent<Image>(); }

  TestApp app;
  std::shared_ptr<Tovi_CustomAdData> data;
  std::vector<std::string> opened;
};

TEST_F(HouseAdsTest, TheBannerRotatesThroughTheGamesWithTheNextOneAheadEvenWhilePaused) {
  GameObject* g = GameObject::Create("Banner", nullptr, false);
  auto* b = g->AddComponent<Tovi_CustomAdManager>();
  b->AdImg = NewImage("current");
  b->NextImg = NewImage("next");
  b->NameText = GameObject::Create("name")->AddComponent<Text>();
  // Each game is shown for 2 seconds and the change to the next takes 1, so a full cycle lasts 3.
  b->Configure(data, 2, 1);
  Time::setTimeScale(0);  // the banner ignores a pause
  g->SetActive(true);
  std::vector<std::string> shown, next;
  for (int cycle = 0; cycle < 4; ++cycle) {
    shown.push_back(b->AdImg->sprite->name);
    EXPECT_EQ(b->NameText->text, shown.back());
    // At 2.1 seconds the change has begun and the next picture is set; the remaining 0.9 completes
    // the cycle. The first pass therefore records alpha with beta ahead, and the third gamma with
    // alpha ahead, which checks the wrap at the end of the list.
    app.seconds(2.1);
    next.push_back(b->NextImg->sprite->name);
    app.seconds(0.9);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"alpha", "beta", "gamma", "alpha"}));
  EXPECT_EQ(next, (std::vector<std::string>{"beta", "gamma", "alpha", "beta"}));
  // Four cycles have passed, so the index is 4 % 3 = 1 and the game on show is beta.
  b->OpenAd();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=com.example.beta");
}

TEST_F(HouseAdsTest, EmptyListsAndEmptyOrForeignLinksDoNothing) {
  GameObject* g = GameObject::Create("Banner", nullptr, false);
  auto* b = g->AddComponent<Tovi_CustomAdManager>();
  b->AdImg = NewImage("current");
  // An empty list leaves no index to show or open, and rotating over it must not divide by its
  // size.
  b->Configure(std::make_shared<Tovi_CustomAdData>(), 2, 1);
  g->SetActive(true);
  app.seconds(5);
  b->OpenAd();
  EXPECT_EQ(b->AdImg->sprite, nullptr);

  auto* promo = GameObject::Create("Promo")->AddComponent<Brax_Prromo>();
  promo->adPanel = GameObject::Create("panel");
  app.frames(1);
  promo->ShowRandomAd();
  EXPECT_FALSE(promo->adPanel->activeSelf());
  // No game has been chosen, so there is no link to open.
  promo->OnDownloadButtonClick();

  // A link must look like a package id: dotted parts, none of them blank, and no other
  // punctuation. An ampersand would add a second parameter to the store address.
  for (const char* bad : {"", "com.example.x; rm -rf ~", "https://elsewhere.example/com.x", "com..x", "single",
                          "com.example.x&id=other"})
    EXPECT_FALSE(StoreLink::OpenDetails(bad)) << bad;
  EXPECT_TRUE(opened.empty());
}

TEST_F(HouseAdsTest, AnIconOutsideTheListPicksAGameEachStart) {
  auto* icon = GameObject::Create("Icon")->AddComponent<Tovi_CustomIconAdManager>();
  icon->_AdsData = data;
  // An index below zero asks for a random game, and the chosen index is written back to _i.
  icon->_i = -1;
  icon->AdImg = NewImage("icon");
  app.frames(1);
  // The pick differs between runs, so the range is checked first and the expected sprite and link
  // are then looked up by that index.
  ASSERT_GE(icon->_i, 0);
  ASSERT_LT(icon->_i, 3);
  EXPECT_EQ(icon->AdImg->sprite, data->_ads[static_cast<size_t>(icon->_i)]._bannerSprite);
  icon->OpenAd();
  EXPECT_EQ(opened.back(), "market://details?id=" + data->_ads[static_cast<size_t>(icon->_i)]._link);
}

TEST_F(HouseAdsTest, ThePromotionShowsAGameAndItsDownloadOpensThatGameAndCloses) {
  auto* promo = GameObject::Create("Promo")->AddComponent<Brax_Prromo>();
  promo->adPanel = GameObject::Create("panel");
  promo->gameNameText = GameObject::Create("name")->AddComponent<Text>();
  promo->ads = {{"Alpha", Sprite::Named("a"), Sprite::Named("ai"), "com.example.alpha"},
                {"Beta", Sprite::Named("b"), Sprite::Named("bi"), "com.example.beta"}};
  app.frames(1);
  EXPECT_EQ(Brax_Prromo::_instance, promo);
  EXPECT_FALSE(promo->adPanel->activeSelf());
  promo->ShowRandomAd();
  EXPECT_FALSE(promo->adPanel->activeSelf()) << "no advertising of any kind before the consent answer";
  // The stored 2 counts as an answer. Promotions need the question answered, and the same call
  // that did nothing before now shows the panel.
  Prefs::SetInt(Keys::AdConsent, 2);
  promo->ShowRandomAd();
  EXPECT_TRUE(promo->adPanel->activeSelf());
  // The game is picked at random, so the expected name is derived from the link that was chosen.
  const std::string id = promo->currentUrl();
  EXPECT_EQ(promo->gameNameText->text, id == "com.example.alpha" ? "Alpha" : "Beta");
  promo->OnDownloadButtonClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=" + id);
  EXPECT_FALSE(promo->adPanel->activeSelf());
}

}  // namespace
}  // namespace gs
