#include "scenes/SceneAds.h"

#include "scenes/CanvasFit.h"

#include "ads/AdsManager.h"
#include "ads/AppOpen.h"
#include "progression/RewardAdPanels.h"
#include "ads/RewardedAdManager.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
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
  panel->SetActive(false);
  return panel;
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
  if (appOpen) canvas->AddComponent<AppOpen>()->_adUnitId = c.appOpenUnit;
  return canvas;
}

}  // namespace gs
