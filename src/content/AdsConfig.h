#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "adapters/ads/LocalAdNetwork.h"
#include "engine/file/ContentReader.h"

namespace gs {

// `ads.json`: the ad units, ids and switches the ad components are set up with, and how
// the local ad network behaves.
struct AdsConfig {
  std::string appId, testAppId;
  std::string bannerUnit, bigBannerUnit, interstitialUnit, rewardedUnit, appOpenUnit;
  std::string testBannerUnit, testInterstitialUnit, testRewardedUnit;
  std::string secondNetworkGameId;
  bool showTestAds = false;
  bool bHasBanner = true;
  bool bShowBannerAtStart = false;
  AdNetworkSettings network;

  static constexpr const char* kFile = "ads.json";
  static AdsConfig FromJson(const nlohmann::json& doc, ContentReader& reader);
};

}  // namespace gs
