#pragma once

namespace gs {

// Stands in for the ad service until it is built: each request the menus make is written
// to the log, the way the play driver marks its advertisements, so runs show where an
// advertisement would appear.
struct AdServiceStandIn {
  static void ShowBanner();
  static void CloseBanner();
  static void ShowInter();
  static void ShowSecondNetworkInterstitial();
};

}  // namespace gs
