/*
 * Plays whole menu-to-level sessions frame by frame and checks which full-screen advertisements
 * come up, in what order and how far apart. The tests differ in their launch options (ad mode,
 * consent, autoplay) and then walk the same scenes by pressing buttons. Tick advances a frame,
 * compares the network with the frame before and appends new showings to the list the tests assert
 * on. Waiting therefore goes through Wait, WaitClear or WaitScene; time advanced straight on the
 * app is not recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/ads/LocalAdNetwork.h"
#include "ads/AppOpen.h"
#include "ads/Brax_Prromo.h"
#include "bots/AutoplayBot.h"
#include "ads/ConsentDialog.h"
#include "core/Keys.h"
#include "engine/diag/Random.h"
#include "engine/hub/Report.h"
#include "engine/loop/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "progression/CurrencyManager.h"
#include "progression/RewardAdPanels.h"
#include "support/MenuFixture.h"

namespace gs {
namespace {

// One full-screen advertisement the player saw, and when (real seconds).
struct Seen {
  std::string what;
  double at;
};

// A player's session through the real scenes, headless (each advertisement ends by itself
// after its countdown), recording every full-screen advertisement that came up.
class AdSession : public test::MenuFixture {
 protected:
  // Unscaled, so a world frozen at time scale 0 still counts towards the gap between two
  // advertisements.
  static double Now() { return Time::state().unscaledTime; }
  // Looked up afresh on each call and dereferenced unchecked, so a network must already exist.
  LocalAdNetwork& net() { return *LocalAdNetwork::current(); }

  void Tick() {
    frame();
    const bool ad = net().fullScreenShowing();
    // Only the change from clear to covered is recorded: an advertisement that stays up for 300
    // frames gives one entry, stamped with its first frame. Two that follow each other without a
    // clear frame between them would count as one.
    if (ad && !adUp_) seen.push_back({AdFormatName(net().showingFormat()), Now()});
    adUp_ = ad;
    // The promotion as the network granted it: the panel itself is up only while granted.
    if (net().houseShown() > houses_) {
      // The network keeps a running count, so remembering the last value turns each rise into one
      // entry. The panel must be up in the same frame that the rise is noticed.
      houses_ = net().houseShown();
      EXPECT_TRUE(Shown("PromoPanel"));
      seen.push_back({"house", Now()});
    }
  }
  // Counts frames at 60 a second; the added half rounds to the nearest frame. Wait(1.5) gives
  // 90.5, cut to 90 ticks.
  void Wait(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Tick();
  }
  // Until no advertisement covers the screen, as a player waits for CLOSE.
  void WaitClear() {
    auto promo = [] { return Brax_Prromo::_instance && Brax_Prromo::_instance->adPanel->activeInHierarchy(); };
    // Gives up after 600 frames without failing, so a screen that stays covered shows up in the
    // caller's next assertion.
    for (int i = 0; i < 60 * 10 && (net().fullScreenShowing() || promo()); ++i) {
      // The promotion has to be closed by hand, and only once no network advertisement covers its
      // button.
      if (promo() && !net().fullScreenShowing())
        PressAt(GameObject::Find("PromoPanel")->transform().Find("Card")->Find("Close")->gameObject());
      Tick();
    }
  }
  // Clicks at the button's screen position, then ticks so that an advertisement the press brings
  // up is recorded. A failed assertion leaves only this helper; the calling test runs on.
  void PressAt(GameObject* g) {
    ASSERT_TRUE(g && g->activeInHierarchy());
    ClickAt(g->GetComponent<RectTransform>()->screenCenter());
    Tick();
  }
  void WaitScene(int index) {
    for (int i = 0; i < 60 * 10 && SceneManager::GetActiveScene().buildIndex != index; ++i) Tick();
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, index);
  }
  // Expects the main menu to be open. It clears the screen first, because an advertisement may
  // cover the menu, and again after the city's request.
  void ToLevelOne() {
    WaitClear();
    Press("PlayButton");
    Press("CareerButton");
    Press("VantorCareer");  // the city: an interstitial request
    Tick();
    WaitClear();
    Press("PlayLevel");
    WaitScene(SceneIndex::Play);
    // Seeded once the play scene is active, so the level's later draws do not depend on how many
    // were made in the menu.
    Random::InitState(12345);
    Tick();
  }
  // menu -> city -> level -> pause -> HOME -> menu -> city -> level won -> menu.
  void PlayTheSession() {
    Wait(6);  // the menu, and its app-open advertisement if one comes
    AutoplayBot::enabled = false;  // the first visit is left from the pause panel
    ToLevelOne();
    Wait(18);  // the intro
    ASSERT_TRUE(GameManager::Instance->GameStart);
    PressAt(GameManager::Instance->pauseBtn.get());
    // The pause may bring an interstitial; it has to be gone before the panel's buttons can be
    // pressed.
    WaitClear();
    ASSERT_TRUE(GameUiManager::Instance->PausePanel->activeSelf());
    PressAt(GameUiManager::Instance->PausePanel->transform().Find("Home")->gameObject());
    WaitScene(SceneIndex::Menu);
    Wait(6);
    AutoplayBot::enabled = true;
    ToLevelOne();
    bool won = false;
    // Looks once a second for at most 90 s, so the bot's exact winning time does not matter.
    for (int s = 0; s < 90 && !won; ++s) {
      Wait(1);
      won = GameUiManager::Instance->LevelCompletePanel->activeSelf();
    }
    ASSERT_TRUE(won) << "the bot wins level 1";
    // Leaves time for the win's advertisement to appear; WaitClear alone would return at once on a
    // screen that is still clear.
    Wait(2);
    WaitClear();
    GameObject* home = GameUiManager::Instance->LevelCompletePanel->transform().Find("Home")->gameObject();
    PressAt(home);
    WaitScene(SceneIndex::Menu);
    Wait(6);
  }
  std::string Names() const {
    std::string s;
    for (const Seen& e : seen) s += e.what + " at " + std::to_string(e.at) + "; ";
    return s;
  }

  std::vector<Seen> seen;
  double firstPlayEnded = -1;

 private:
  // Whether an advertisement covered the screen at the last Tick.
  bool adUp_ = false;
  int houses_ = 0;
};

TEST_F(AdSession, ANewPlayerIsAskedOnceSeesNothingBeforeTheFirstLevelEndsAndNeverTwoWithinTheGap) {
  // Has to be set before Launch, which starts the session that asks.
  askConsent = true;
  Launch({"--headless", "--scene", "menu", "--autoplay", "--ads", "fill"});
  app.seconds(1.1);
  ASSERT_TRUE(Shown("ConsentPanel")) << "the first launch asks before anything else";
  EXPECT_TRUE(AppOpen::CheckFirstGDPR) << "the first session skips the start-up app-open show";
  EXPECT_EQ(net().requests(AdPersonalisation::Unknown) + net().requests(AdPersonalisation::Personalised), 0)
      << "nothing is requested before the answer";
  Press("ConsentAccept");
  EXPECT_FALSE(Shown("ConsentPanel"));
  EXPECT_EQ(Prefs::GetInt(Keys::AdConsent), 1);

  PlayTheSession();
  ASSERT_EQ(seen.size(), 1u) << Names();
  EXPECT_EQ(seen[0].what, "house") << "the promotion over the first win is the first full-screen ad";
  EXPECT_EQ(ConsentDialog::timesShown, 1);

  // Back in the menu inside the gap: choosing the city asks again, and is refused.
  Press("PlayButton");
  Press("CareerButton");
  Press("VantorCareer");
  // Long enough for a granted interstitial to appear, yet still inside the 90 s gap, so the count
  // must stay at one.
  Wait(5);
  EXPECT_EQ(seen.size(), 1u) << Names();
  PressAt(GameObject::Find("VantorLevelSelPanel")->transform().Find("Back")->gameObject());
  // These 90 s outlast the gap on their own, however much of it had already passed.
  Wait(90);
  Press("CareerButton");
  Press("VantorCareer");
  Wait(1);
  ASSERT_EQ(seen.size(), 2u) << Names();
  EXPECT_EQ(seen[1].what, "interstitial");
  for (size_t i = 1; i < seen.size(); ++i)
    EXPECT_GE(seen[i].at - seen[i - 1].at, 90.0) << "no two full-screen ads within the gap: " << Names();

  nlohmann::json ads = Report::Build()["ads"];
  EXPECT_EQ(ads["consent"], "personalised");
  EXPECT_EQ(ads["requestConsent"], "personalised");
  EXPECT_EQ(ads["requests"]["unknown"], 0);
  EXPECT_GT(ads["requests"]["personalised"].get<int>(), 5);
  EXPECT_EQ(ads["shown"]["app-open"], 0) << "not on the first launch";
  // The list holds two full-screen advertisements, the promotion and the interstitial, but only
  // one is reported here.
  EXPECT_EQ(ads["pacing"]["interstitialsInWindow"], 1);
  EXPECT_GT(ads["pacing"]["refused"].get<int>(), 0);
  // The next slot counts from the last showing: an interstitial seen at 200 s gives 290 s. The
  // tolerance of 0.05 s is three frames.
  EXPECT_NEAR(ads["pacing"]["nextAllowed"].get<double>(), seen[1].at + 90, 0.05);
}

TEST_F(AdSession, UnpacedTheSessionShowsEveryAdvertisementTheGameAsksFor) {
  Launch({"--headless", "--scene", "menu", "--autoplay", "--ads", "unpaced", "--consent", "yes"});
  app.seconds(1.1);
  EXPECT_FALSE(Shown("ConsentPanel")) << "answered already";
  PlayTheSession();
  // The order follows PlayTheSession: the first five entries belong to the visit left from the
  // pause panel, up to the app-open back in the menu, and the last four to the visit that is won.
  // Comparing whole lists makes a missing, extra or swapped showing fail.
  const std::vector<std::string> want = {"app-open", "interstitial", "interstitial", "second-interstitial",
                                         "app-open", "interstitial", "house",        "second-interstitial",
                                         "app-open"};
  std::vector<std::string> got;
  for (const Seen& e : seen) got.push_back(e.what);
  EXPECT_EQ(got, want) << Names();
}

TEST_F(AdSession, ARewardedAdAskedForInsideTheGapStillShowsAndPays) {
  // One finished play, stored before launch, lifts the rule that nothing shows before the first
  // level ends; without it the city would bring no interstitial to open the gap.
  Prefs::SetInt(Keys::PlaysFinished, 1);
  Launch({"--headless", "--scene", "menu", "--ads", "fill", "--consent", "no"});
  Wait(1.5);
  ToLevelOne();
  ASSERT_FALSE(seen.empty()) << "the city's interstitial";
  ASSERT_EQ(seen.back().what, "interstitial");
  Wait(18);
  PressAt(GameManager::Instance->pauseBtn.get());
  WaitClear();
  EXPECT_EQ(seen.size(), 1u) << "the pause's interstitial is inside the gap: " << Names();
  // Read just before the press, so the difference below is the reward alone.
  const int coins = CurrencyManager::instance->GetCoins();
  PressAt(GameUiManager::Instance->PausePanel->transform().Find("FreeCoins")->gameObject());
  Wait(1);
  ASSERT_EQ(seen.size(), 2u) << Names();
  EXPECT_EQ(seen[1].what, "rewarded");
  // Proves that the rewarded advertisement really came inside the gap and was not merely shown
  // after it.
  EXPECT_LT(seen[1].at - seen[0].at, 90);
  WaitClear();
  EXPECT_EQ(RewardAdPanels::paid[5], 1);
  EXPECT_EQ(CurrencyManager::instance->GetCoins(), coins + 1000);
  EXPECT_EQ(net().lastConsent(), AdPersonalisation::NonPersonalised);
}

}  // namespace
}  // namespace gs
