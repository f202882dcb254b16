/*
 * Turns the parsed ads document into an AdsConfig, both as flat fields and as the settings the
 * local ad network runs on. FromJson walks the document object by object and hands the network's
 * formats and pacing to two helpers that write straight into those settings. Problems gather
 * behind the reader, so a caller looks at the collected errors before using the returned value, as
 * LoadFile does.
 */
#include "content/AdsConfig.h"

#include "content/ContentText.h"

namespace gs {

namespace {

// A key's position here is the index of its settings in n.formats, so the two orders must stay in
// step.
const char* const kFormatKeys[kAdFormatCount] = {"banner",  "interstitial",       "rewarded",
                                                 "appOpen", "secondInterstitial", "secondRewarded"};

void ReadFormats(JsonObject formats, AdNetworkSettings& n) {
  if (!formats.present()) return;
  for (int i = 0; i < kAdFormatCount; ++i) {
    JsonObject f = formats.Opt(kFormatKeys[i]).AsObject();
    if (!f.present()) continue;
    AdFormatSettings& s = n.formats[static_cast<size_t>(i)];
    // A format that is listed without a fill gets 1; one that is not listed keeps the settings n
    // came with.
    s.fill = f.Opt("fill").AsNumber(0, 1, 1);
    // The result is cast straight to AdFailure, so these names must stand in the enum's order. A
    // negative result leaves failure as it was.
    const int failure = f.Opt("failure").AsChoice({"none", "nofill", "network", "internal", "show"});
    if (failure >= 0) s.failure = static_cast<AdFailure>(failure);
    f.Done();
  }
  formats.Done();
}

// How often full-screen ads may come; absent keys keep the defaults.
void ReadPacing(JsonObject o, AdPacingSettings& p) {
  if (!o.present()) return;
  // Unlike the keys below, which fall back to the value already in p, a missing "on" becomes true
  // once a pacing object is present.
  p.on = o.Opt("on").AsBool(true);
  p.minGap = o.Opt("minGapSeconds").AsNumber(0, 3600, p.minGap);
  p.interstitialsPerWindow = o.Opt("interstitialsPerWindow").AsInt(0, 1000, p.interstitialsPerWindow);
  p.window = o.Opt("windowSeconds").AsPositive(86400, p.window);
  p.appOpenAfterLaunches = o.Opt("appOpenAfterLaunches").AsInt(0, 1000, p.appOpenAfterLaunches);
  p.firstPlayFirst = o.Opt("noneBeforeFirstPlay").AsBool(p.firstPlayFirst);
  o.Done();
}

}  // namespace

AdsConfig AdsConfig::FromJson(const nlohmann::json& doc, ContentReader& r) {
  AdsConfig c;
  JsonObject root = r.Root(doc);
  c.appId = root.Get("appId").AsString();
  c.testAppId = root.Get("testAppId").AsString();
  JsonObject units = root.Get("units").AsObject();
  c.bannerUnit = units.Get("banner").AsString();
  c.bigBannerUnit = units.Get("bigBanner").AsString();
  c.interstitialUnit = units.Get("interstitial").AsString();
  c.rewardedUnit = units.Get("rewarded").AsString();
  c.appOpenUnit = units.Get("appOpen").AsString();
  units.Done();
  JsonObject test = root.Get("testUnits").AsObject();
  c.testBannerUnit = test.Get("banner").AsString();
  c.testInterstitialUnit = test.Get("interstitial").AsString();
  c.testRewardedUnit = test.Get("rewarded").AsString();
  test.Done();
  c.secondNetworkGameId = root.Get("secondNetworkGameId").AsString();
  c.showTestAds = root.Opt("showTestAds").AsBool(false);
  c.bHasBanner = root.Opt("bHasBanner").AsBool(true);
  c.bShowBannerAtStart = root.Opt("bShowBannerAtStart").AsBool(false);

  AdNetworkSettings& n = c.network;
  // Must follow the reads above, or the network would be given empty unit ids.
  n.units = {c.bannerUnit, c.bigBannerUnit, c.interstitialUnit, c.rewardedUnit, c.appOpenUnit};
  n.testUnits = {c.testBannerUnit, c.testInterstitialUnit, c.testRewardedUnit};
  JsonObject net = root.Get("network").AsObject();
  n.reachable = net.Opt("reachable").AsBool(true);
  n.loadLatency = net.Opt("loadLatency").AsNumber(0, 60, 0.5f);
  ReadFormats(net.Opt("formats").AsObject(), n);
  JsonObject counts = net.Opt("countdowns").AsObject();
  if (counts.present()) {
    // These fallbacks count only when a countdowns object is present; without one the network
    // settings keep their initial values.
    n.interstitialCountdown = counts.Opt("interstitial").AsNumber(0, 60, 3);
    n.rewardedCountdown = counts.Opt("rewarded").AsPositive(60, 5);
    n.appOpenCountdown = counts.Opt("appOpen").AsNumber(0, 60, 2);
    n.skipAfter = counts.Opt("skipAfter").AsNumber(0, 60, 1.5f);
    counts.Done();
  }
  ReadPacing(net.Opt("pacing").AsObject(), n.pacing);
  net.Done();

  JsonArray creatives = root.Get("creatives").AsArray(1, 64);
  for (size_t i = 0; i < creatives.size(); ++i) {
    JsonObject o = creatives[i].AsObject();
    AdCreativeDef d;
    // Held as the keys the network shows them by.
    d.title = "ads.creative." + ReadShownText(o.Get("title"), "ads.creative.");
    d.tagline = "ads.tagline." + ReadShownText(o.Get("tagline"), "ads.tagline.");
    d.color = o.Get("color").AsColor();
    o.Done();
    n.creatives.push_back(std::move(d));
  }
  root.Done();
  return c;
}

}  // namespace gs
