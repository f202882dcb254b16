/*
 * Wires up advertising at two levels. InstallAds works for the whole app: it adds the ad network
 * and registers the callbacks that feed the report and the overlay. AddSceneAds works for one
 * scene and builds its advertising components, copying their unit ids from the config. The
 * callbacks look up the current network each time they run, so they hold no pointer to it.
 */
#include "scenes/AdsSetup.h"

#include <memory>

#include "ads/AdsManager.h"
#include "ads/AppOpen.h"
#include "ads/RewardAdPanels.h"
#include "ads/RewardedAdManager.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Report.h"
#include "platform/render/DevOverlay.h"
#include "platform/ui/UiLayout.h"
#include "scenes/content/AdsConfig.h"

namespace gs {

namespace {

// Sets the order of the formats in the overlay's held line; a format left out here is missing from
// the counts in both the report and the overlay.
constexpr AdFormat kFormats[] = {AdFormat::Banner,  AdFormat::Interstitial,       AdFormat::Rewarded,
                                 AdFormat::AppOpen, AdFormat::SecondInterstitial, AdFormat::SecondRewarded};

void AddReport() {
  // Without a network the counts are still written, as 0, so the report keeps the same fields.
  Report::AddProvider([](nlohmann::json& j) {
    nlohmann::json ads;
    LocalAdNetwork* n = LocalAdNetwork::current();
    for (AdFormat f : kFormats) {
      ads["shown"][AdFormatName(f)] = n ? n->shown(f) : 0;
      ads["held"][AdFormatName(f)] = n ? n->held(f) : 0;
    }
    ads["onScreen"] = n && n->fullScreenShowing() ? AdFormatName(n->showingFormat()) : "";
    ads["reachable"] = n && n->settings().reachable;
    // Made an object up front, so that with nothing paid it is written as {} and not as null.
    nlohmann::json paid = nlohmann::json::object();
    for (int i = 0; i < RewardAdPanels::kRewardCount; ++i)
      if (int c = RewardAdPanels::paid[static_cast<size_t>(i)]) paid[std::to_string(i)] = c;
    ads["rewardsPaid"] = paid;
    j["ads"] = ads;
  });
}

void AddOverlay() {
  DevOverlay::AddLines("ads", [] {
    std::vector<std::string> lines;
    LocalAdNetwork* n = LocalAdNetwork::current();
    if (!n) return lines;
    std::string held = "held";
    for (AdFormat f : kFormats) held += std::string(" ") + AdFormatName(f) + " " + std::to_string(n->held(f));
    lines.push_back(held);
    if (n->fullScreenShowing()) lines.push_back(std::string("on screen: ") + AdFormatName(n->showingFormat()));
    for (const std::string& e : n->recentEvents()) lines.push_back(e);
    return lines;
  });
}

// The panel is created hidden, and the caller hands it to RewardAdPanels.
GameObject* Notice(GameObject* canvas, const char* name, const char* text, Color color) {
  GameObject* panel = ui::AddPanel(canvas, name, ui::Place::Centre({0, 300}, {1100, 130}), color)->gameObject();
  ui::AddText(panel, "Text", ui::Place::Fill(10), text, 60);
  panel->SetActive(false);
  return panel;
}

}  // namespace

void InstallAds(App& app, const CommandLine& cl, const AdsConfig& config) {
  // A copy, so the mode from the command line changes this network's settings and not the config.
  // autoResolve is set after ApplyMode, so headless decides it whatever the mode says.
  AdNetworkSettings s = config.network;
  if (cl.ads) s.ApplyMode(*cl.ads);
  s.autoResolve = cl.headless;
  app.AddSystem(std::make_unique<LocalAdNetwork>(std::move(s)));
  AddReport();
  AddOverlay();
}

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
  // The rewarded flow sits on the notices' canvas, not on the service object.
  auto* rewarded = canvas->AddComponent<RewardedAdManager>();
  rewarded->rewardedAdId = c.rewardedUnit;
  rewarded->testRewardedAdId = c.testRewardedUnit;
  auto* panels = canvas->AddComponent<RewardAdPanels>();
  panels->reward = Notice(canvas, "reward", "REWARD RECEIVED!", Color::Hex(0x2A9D8F, 0.95f));
  panels->skipped = Notice(canvas, "skipped", "ADVERTISEMENT SKIPPED - NO REWARD", Color::Hex(0x6C757D, 0.95f));
  panels->failed = Notice(canvas, "failed", "NO ADVERTISEMENT AVAILABLE", Color::Hex(0xE76F51, 0.95f));
  if (appOpen) canvas->AddComponent<AppOpen>()->_adUnitId = c.appOpenUnit;
  return canvas;
}

}  // namespace gs
