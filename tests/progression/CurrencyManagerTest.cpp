/*
 * Exercises the stored coin and gem balances and the display that follows them. Every test first
 * builds a manager with its defaults set before activation, then changes balances through it or
 * directly in Prefs and compares the result with the store, the raised events or the shown text.
 * The tests count on TestApp starting with no stored balances, because an absent key is what
 * triggers the first-run write.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "progression/CurrencyManager.h"

namespace gs {
namespace {

class CurrencyTest : public ::testing::Test {
 protected:
  CurrencyManager* Make() {
    // Created inactive so that the 500 and 50 are in place before SetActive runs the manager's
    // start-up code.
    GameObject* g = GameObject::Create("Currency", nullptr, false);
    auto* c = g->AddComponent<CurrencyManager>();
    c->SetDefaults(500, 50);
    g->SetActive(true);
    return c;
  }
  TestApp app;
};

TEST_F(CurrencyTest, FirstRunWritesStartingBalancesWithoutEvents) {
  int events = 0;
  // Subscribed before Make, or an event raised by the first-run write would go uncounted.
  CurrencyManager::coinsChangedEvent.Subscribe([&](const std::string&) { ++events; });
  CurrencyManager* c = Make();
  EXPECT_EQ(c->GetCoins(), 500);
  EXPECT_EQ(c->GetGems(), 50);
  EXPECT_EQ(Prefs::GetInt("firstTimeUpdate"), 1);
  EXPECT_EQ(events, 0);
}

TEST_F(CurrencyTest, SubtractExactAndOverLarge) {
  CurrencyManager* c = Make();
  std::vector<std::string> events;
  CurrencyManager::coinsChangedEvent.Subscribe([&](const std::string& k) { events.push_back(k); });
  EXPECT_TRUE(c->SubtractCoins(500));
  EXPECT_EQ(c->GetCoins(), 0);
  // The event carries the name of the store key that changed. Taking 500 from 500 is allowed and
  // leaves 0.
  EXPECT_EQ(events, (std::vector<std::string>{"Coins"}));
  EXPECT_FALSE(c->SubtractCoins(1));
  EXPECT_EQ(c->GetCoins(), 0);
  EXPECT_EQ(events.size(), 1u) << "a refused subtraction raises nothing";
  EXPECT_TRUE(app.log().contains("'dont have enough coins"));
  c->AddGems(7);
  EXPECT_EQ(c->GetGems(), 57);
}

TEST_F(CurrencyTest, SecondInstanceRemovesItselfAndTheFirstSurvivesLoads) {
  app.scenes().Register(0, "a", [](SceneBuilder& b) { b.Step([] {}); });
  CurrencyManager* first = Make();
  Handle<CurrencyManager> hFirst = first;
  CurrencyManager* second = Make();
  Handle<CurrencyManager> hSecond = second;
  // The surplus instance is gone only after a frame has run. Handles are tested because they turn
  // false on destruction, which a raw pointer cannot show.
  app.frames(1);
  EXPECT_FALSE(hSecond);
  EXPECT_EQ(CurrencyManager::instance, first);
  SceneManager::LoadSceneNow(0);
  EXPECT_TRUE(hFirst);
  first->AddCoins(10);
  EXPECT_EQ(first->GetCoins(), 510);
}

TEST_F(CurrencyTest, ConfiguredCoinKeyIsTheSharedOne) {
  GameObject* g = GameObject::Create("Currency", nullptr, false);
  auto* c = g->AddComponent<CurrencyManager>();
  c->_coinsPref = "coins";
  c->SetDefaults(500, 50);
  g->SetActive(true);
  // This write bypasses the manager, so reading 500 + 25 = 525 shows that GetCoins follows the
  // store and keeps no copy of its own.
  Prefs::SetInt("coins", Prefs::GetInt("coins") + 25);  // the coin pickup writes the fixed key
  EXPECT_EQ(c->GetCoins(), 525);
}

}  // namespace
}  // namespace gs

#include "engine/ui/Text.h"
#include "progression/CurrencyUi.h"

namespace gs {
namespace {

TEST_F(CurrencyTest, DisplayShowsBalancesAndFollowsChangesWhileEnabled) {
  Prefs::SetInt("firstTimeUpdate", 1);  // the starting balances were never written
  CurrencyManager* c = Make();
  GameObject* g = GameObject::Create("Display", nullptr, false);
  auto* display = g->AddComponent<CurrencyUi>();
  display->_coinsText = GameObject::Create("coins")->AddComponent<Text>();  // no crystal text
  g->SetActive(true);
  app.frames(1);
  EXPECT_EQ(display->_coinsText->text, "0") << "the display reads an absent key as 0";
  EXPECT_EQ(c->GetCoins(), 500) << "the store reads it as its default";
  // The default of 500 plus 5 gives 505, and the event brings the display up from 0.
  c->AddCoins(5);
  EXPECT_EQ(display->_coinsText->text, "505");
  c->AddGems(5);  // no crystal text: skipped silently
  g->SetActive(false);
  // The balance moves to 510 unseen. The text stays at 505 until the next event, when 510 + 1
  // shows as 511.
  c->AddCoins(5);
  g->SetActive(true);
  EXPECT_EQ(display->_coinsText->text, "505") << "re-enabling does not refresh";
  c->AddCoins(1);
  EXPECT_EQ(display->_coinsText->text, "511");
}

}  // namespace
}  // namespace gs
