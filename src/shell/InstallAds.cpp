/*
 * Adds the local ad network to the app as a system, then hooks two readers onto it: a provider for
 * the JSON report and a block of overlay lines. Both are callbacks that look up the current
 * network each time they run, so they keep no pointer to it and have an answer ready for when
 * there is none. The settings are settled before the network is built, which takes them over.
 */
#include "shell/InstallAds.h"

#include <cstdio>
#include <memory>

#include "ads/AdConsent.h"
#include "ads/ConsentDialog.h"
#include "progression/RewardAdPanels.h"
#include "adapters/ads/LocalAdNetwork.h"
#include "engine/hub/App.h"
#include "engine/hub/Report.h"
#include "engine/loop/Time.h"
#include "engine/render/DevOverlay.h"
#include "content/AdsConfig.h"
#include "shell/CommandLine.h"

namespace gs {

namespace {

constexpr AdFormat kFormats[] = {AdFormat::Banner,  AdFormat::Interstitial,       AdFormat::Rewarded,
                                 AdFormat::AppOpen, AdFormat::SecondInterstitial, AdFormat::SecondRewarded};

// The report and the overlay both ask the pacing with this one clock, so their window counts and
// next times can be compared.
double Now() { return Time::state().unscaledTime; }

// Seconds with one decimal, as the overlay prints them.
std::string Secs(double s) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f s", s);
  return b;
}

nlohmann::json PacingReport(const LocalAdNetwork& n) {
  const AdPacing& p = n.pacing();
  const double now = Now();
  nlohmann::json j;
  j["on"] = p.settings().on;
  j["minGapSeconds"] = p.settings().minGap;
  // Null until something has been shown, so an unset time cannot be read as a real one.
  j["lastFullScreen"] = p.anyShown() ? nlohmann::json(p.lastFullScreen()) : nlohmann::json(nullptr);
  j["interstitialsInWindow"] = p.interstitialsInWindow(now);
  j["interstitialsPerWindow"] = p.settings().interstitialsPerWindow;
  // A negative answer means there is no such time: null here, "never" in the overlay. Otherwise it
  // is a moment on the same clock as `now`, and may already be past.
  const double next = p.nextAllowed(now);
  j["nextAllowed"] = next < 0 ? nlohmann::json(nullptr) : nlohmann::json(next);
  j["now"] = now;
  j["launches"] = p.launches();
  j["playsFinished"] = p.playsFinished();
  j["refused"] = n.pacingRefusals();
  return j;
}

void AddReport() {
  Report::AddProvider([](nlohmann::json& j) {
    nlohmann::json ads;
    // With no network the counts are written as 0 and `onScreen` as an empty string, and the
    // request and pacing fields are left out; consent and paid rewards do not depend on it.
    LocalAdNetwork* n = LocalAdNetwork::current();
    for (AdFormat f : kFormats) {
      ads["shown"][AdFormatName(f)] = n ? n->shown(f) : 0;
      ads["held"][AdFormatName(f)] = n ? n->held(f) : 0;
    }
    ads["onScreen"] = n && n->fullScreenShowing() ? AdFormatName(n->showingFormat()) : "";
    ads["reachable"] = n && n->settings().reachable;
    ads["shown"]["house"] = n ? n->houseShown() : 0;
    ads["consent"] = AdPersonalisationName(AdConsent::Choice());
    ads["consentAsked"] = ConsentDialog::timesShown;
    if (n) {
      ads["requestConsent"] = AdPersonalisationName(n->lastConsent());
      for (AdPersonalisation c : {AdPersonalisation::Unknown, AdPersonalisation::Personalised,
                                  AdPersonalisation::NonPersonalised})
        ads["requests"][AdPersonalisationName(c)] = n->requests(c);
      ads["pacing"] = PacingReport(*n);
    }
    // Starts as an object so that it prints as {} and not null when nothing was paid. Only
    // non-zero counts get a key: 0, 2, 0 and zeros after that give {"1": 2}.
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
    const AdPacing& p = n->pacing();
    const double now = Now();
    if (!p.settings().on) {
      lines.push_back("pacing off (unpaced)");
    } else {
      // A moment, not a wait: with `now` at 40, a next of 55 prints "55.0 s" and one of 38 prints
      // "now". The negative case is tested first, because it would also pass as already reached.
      const double next = p.nextAllowed(now);
      lines.push_back("pacing: last full-screen " + (p.anyShown() ? Secs(p.lastFullScreen()) : std::string("none")) +
                      " | interstitials " + std::to_string(p.interstitialsInWindow(now)) + "/" +
                      std::to_string(p.settings().interstitialsPerWindow) + " in window | next " +
                      (next < 0 ? std::string("never") : next <= now ? std::string("now") : Secs(next)) +
                      (p.playsFinished() < 1 && p.settings().firstPlayFirst ? " | waits for the first play" : ""));
    }
    lines.push_back(std::string("consent ") + AdPersonalisationName(AdConsent::Choice()) + " | last request " +
                    AdPersonalisationName(n->lastConsent()) + " | launch " + std::to_string(p.launches()));
    for (const std::string& e : n->recentEvents()) lines.push_back(e);
    return lines;
  });
}

}  // namespace

void InstallAds(App& app, const CommandLine& cl, const AdsConfig& config) {
  // A copy, so the command line's mode changes this run and not the loaded config.
  AdNetworkSettings s = config.network;
  if (cl.ads) s.ApplyMode(*cl.ads);
  // Set after ApplyMode, so being headless or not has the last word here whatever the mode
  // changed.
  s.autoResolve = cl.headless;
  app.AddSystem(std::make_unique<LocalAdNetwork>(std::move(s)));
  AddReport();
  AddOverlay();
}

}  // namespace gs
