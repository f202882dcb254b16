#include "shell/InstallAds.h"

#include <memory>

#include "progression/RewardAdPanels.h"
#include "adapters/ads/LocalAdNetwork.h"
#include "engine/hub/App.h"
#include "engine/hub/Report.h"
#include "engine/input/Input.h"
#include "engine/render/DevOverlay.h"
#include "content/AdsConfig.h"
#include "shell/CommandLine.h"

namespace gs {

namespace {

constexpr AdFormat kFormats[] = {AdFormat::Banner,  AdFormat::Interstitial,       AdFormat::Rewarded,
                                 AdFormat::AppOpen, AdFormat::SecondInterstitial, AdFormat::SecondRewarded};

void AddReport() {
  Report::AddProvider([](nlohmann::json& j) {
    nlohmann::json ads;
    LocalAdNetwork* n = LocalAdNetwork::current();
    for (AdFormat f : kFormats) {
      ads["shown"][AdFormatName(f)] = n ? n->shown(f) : 0;
      ads["held"][AdFormatName(f)] = n ? n->held(f) : 0;
    }
    ads["onScreen"] = n && n->fullScreenShowing() ? AdFormatName(n->showingFormat()) : "";
    ads["reachable"] = n && n->settings().reachable;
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

}  // namespace

void InstallAds(App& app, const CommandLine& cl, const AdsConfig& config) {
  AdNetworkSettings s = config.network;
  if (cl.ads) s.ApplyMode(*cl.ads);
  s.autoResolve = cl.headless;
  app.AddSystem(std::make_unique<LocalAdNetwork>(std::move(s)));
  AddReport();
  AddOverlay();
  // A full-screen advertisement takes every key, pad button and pointer until it closes.
  Input::SetHeldWhile([] {
    LocalAdNetwork* n = LocalAdNetwork::current();
    return n && n->fullScreenShowing();
  });
}

}  // namespace gs
