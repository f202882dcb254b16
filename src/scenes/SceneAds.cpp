/*
 * Builds a scene's advertising objects from the configuration. AddSceneAds makes three separate
 * roots: the ad service, a canvas with the rewarded flow and its notices, and a canvas with the
 * consent dialog. Only the notices canvas is returned. The managers get their ids here, straight
 * after they are added, and the dialog's buttons reach it through a handle.
 */
#include "scenes/SceneAds.h"

#include "scenes/CanvasFit.h"

#include "ads/AdsManager.h"
#include "ads/AppOpen.h"
#include "ads/ConsentDialog.h"
#include "progression/RewardAdPanels.h"
#include "ads/RewardedAdManager.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "content/AdsConfig.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

// Along the top edge, above the title of any panel it may show over; heard as it appears.
GameObject* Notice(GameObject* canvas, const char* name, const char* text, Color color, Sound sound) {
  GameObject* panel = ui::AddPanel(canvas, name, ui::Place::Top({0, -24}, {1100, 130}), color)->gameObject();
  ui::AddText(panel, "Text", ui::Place::Fill(10), text, 48);
  auto* voice = panel->AddComponent<AudioSource>();
  voice->clip = AudioLibrary::Get(sound);
  voice->playOnAwake = true;
  // Handed back hidden; the caller stores it in RewardAdPanels, and activating it is what shows
  // the strip and sounds its clip.
  panel->SetActive(false);
  return panel;
}

// Over every menu and play canvas, beneath the advertisements themselves; its backdrop
// takes the pointer, so nothing behind it is pressed before the player answers.
void AddConsentDialog(bool askWhenUnanswered) {
  using ui::Place;
  // Order 200 against the 95 of the reward notices, so the question also covers a notice that is
  // up at the same time.
  GameObject* canvas = ui::CreateCanvas("AdsConsent", 200);
  CanvasFit::Apply(canvas);
  // The component sits on the canvas and not on the panel it controls, so it stays active while
  // that panel is hidden.
  auto* dialog = canvas->AddComponent<ConsentDialog>();
  dialog->askWhenUnanswered = askWhenUnanswered;
  GameObject* dim = ui::AddPanel(canvas, "ConsentPanel", Place::Fill(), Color::Hex(0x0B132B, 0.88f))->gameObject();
  GameObject* card = ui::AddPanel(dim, "Card", Place::Centre({0, 0}, {1400, 860}), Color::Hex(0x1D3557))->gameObject();
  ui::AddText(card, "Title", Place::Top({0, -30}, {1300, 90}), T("consent.title"), 64, TextAnchor::MiddleCenter,
              Color::Hex(0xE9C46A))->bold = true;
  ui::AddText(card, "Body", Place::Top({0, -140}, {1260, 470}), T("consent.body"), 38, TextAnchor::UpperLeft);
  // Left blank and kept by the dialog, unlike the title and body, whose words are set once here.
  dialog->currentText = ui::AddText(card, "Current", Place::Bottom({0, 190}, {1260, 56}), "", 34,
                                    TextAnchor::MiddleCenter, Color::Hex(0xA8DADC));
  Handle<ConsentDialog> d = dialog;
  ui::AddButton(card, "ConsentNoThanks", Place::BottomLeft({60, 50}, {560, 130}), T("consent.no_thanks"),
                [d] { if (d) d->NoThanks(); }, Color::Hex(0x6C757D), 52);
  ui::AddButton(card, "ConsentAccept", Place::BottomRight({-60, 50}, {560, 130}), T("consent.accept"),
                [d] { if (d) d->Accept(); }, Color::Hex(0x2A9D8F), 52);
  // The dimmed backdrop is the parent of the card and its buttons, so switching this one object
  // shows or hides the whole question.
  dialog->panel = dim;
}

}  // namespace

GameObject* AddSceneAds(const AdsConfig& c, bool appOpen) {
  GameObject* service = GameObject::Create("AdsManager");
  auto* ads = service->AddComponent<AdsManager>();
  ads->appId = c.appId;
  ads->BannerAdId = c.bannerUnit;
  ads->BigBannerAdId = c.bigBannerUnit;
  ads->InterstitialAdId = c.interstitialUnit;
  ads->SecondNetworkAdId = c.secondNetworkGameId;
  ads->showTestAds = c.showTestAds;
  ads->bHasBanner = c.bHasBanner;
  ads->bShowBannerAtStart = c.bShowBannerAtStart;
  // Test ids are passed alongside the real ones, as they are for the rewarded unit below; nothing
  // here chooses between them.
  ads->SetTestIds(c.testAppId, c.testBannerUnit, c.testInterstitialUnit);

  // Above the play screen and the menus, beneath the loading screen.
  GameObject* canvas = ui::CreateCanvas("RewardNotices", 95);
  CanvasFit::Apply(canvas);
  auto* rewarded = canvas->AddComponent<RewardedAdManager>();
  rewarded->rewardedAdId = c.rewardedUnit;
  rewarded->testRewardedAdId = c.testRewardedUnit;
  auto* panels = canvas->AddComponent<RewardAdPanels>();
  panels->reward = Notice(canvas, "reward", T("ads.reward_received").c_str(), Color::Hex(0x1E6B12), Sound::Coin);
  panels->skipped =
      Notice(canvas, "skipped", T("ads.advertisement_skipped_no_reward").c_str(), Color::Hex(0x6C757D, 0.95f), Sound::Warning);
  panels->failed = Notice(canvas, "failed", T("ads.no_advertisement_available").c_str(), Color::Hex(0xE76F51, 0.95f), Sound::Warning);
  // The flag decides two things: whether the app-open component exists at all, and, in the call
  // below, whether the consent question comes up by itself while unanswered. With false the
  // consent dialog is still built, so it can be opened on request.
  if (appOpen) canvas->AddComponent<AppOpen>()->_adUnitId = c.appOpenUnit;
  // The menu, where every launch arrives, asks at once; elsewhere it waits for the options.
  AddConsentDialog(appOpen);
  return canvas;
}

}  // namespace gs
