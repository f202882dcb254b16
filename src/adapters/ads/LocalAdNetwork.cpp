/*
 * Simulates two ad networks and house promotions inside the process, with configurable latency,
 * fill rate and failures. Loads wait in loads_ until their latency has passed, and Outcome then
 * decides whether they fill. Show and SecondShow put a full-screen ad into showing_, which holds
 * one at a time, and EndShowing takes it off again. Answers to the game go through Post instead of
 * running inside the requesting call. BeginFrame drives everything: it settles loads, advances the
 * countdown, runs the queued callbacks and redraws. Each network has to be initialised before its
 * loads can succeed.
 */
#include "adapters/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/hub/Application.h"
#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "engine/store/Prefs.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/AdViewArea.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/UiLayout.h"

namespace gs {

LocalAdNetwork* LocalAdNetwork::current_ = nullptr;

const char* AdFormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app-open";
    case AdFormat::SecondInterstitial: return "second-interstitial";
    case AdFormat::SecondRewarded: return "second-rewarded";
  }
  return "?";
}

const char* AdFailureName(AdFailure f) {
  switch (f) {
    case AdFailure::None: return "none";
    case AdFailure::NoFill: return "nofill";
    case AdFailure::Network: return "network";
    case AdFailure::Internal: return "internal";
    case AdFailure::Show: return "show";
  }
  return "?";
}

const char* AdPersonalisationName(AdPersonalisation c) {
  switch (c) {
    case AdPersonalisation::Unknown: return "unknown";
    case AdPersonalisation::Personalised: return "personalised";
    case AdPersonalisation::NonPersonalised: return "non-personalised";
  }
  return "?";
}

const char* AppStateName(AppState s) { return s == AppState::Background ? "Background" : "Foreground"; }

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

std::string ResponseInfo::ToString() const { return "{ ResponseId: " + responseId + ", Adapter: " + adapter + " }"; }

// A mode changes only its own fields, so modes can be applied one after another: "skip" after
// "fill" keeps the full fill rate. "fill" also clears configured failures and makes the network
// reachable, but leaves skipRewarded and pacing as they are. An unrecognised mode changes nothing.
void AdNetworkSettings::ApplyMode(const std::string& mode) {
  if (mode == "fill") {
    reachable = true;
    for (auto& f : formats) f = {1, AdFailure::None};
  } else if (mode == "nofill") {
    for (auto& f : formats) f.fill = 0;
  } else if (mode == "offline") {
    reachable = false;
  } else if (mode == "fail") {
    for (auto& f : formats) f.failure = AdFailure::Internal;
  } else if (mode == "skip") {
    skipRewarded = true;
  } else if (mode == "unpaced") {
    pacing.on = false;
  }
}

namespace {
constexpr int kOverlayOrder = 1000;  // above the loading screen and every game canvas
constexpr int kBannerOrder = 900;
bool Reachable() { return Application::internetReachability() != NetworkReachability::NotReachable; }
double Now() { return Time::state().unscaledTime; }
bool FullScreen(AdFormat f) { return f != AdFormat::Banner; }
bool RewardedKind(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::SecondRewarded; }
bool InterstitialKind(AdFormat f) { return f == AdFormat::Interstitial || f == AdFormat::SecondInterstitial; }
// Whatever is neither interstitial nor rewarded comes out as app-open, a banner included, so
// callers have to rule out banners with FullScreen first.
PacedKind KindOf(AdFormat f) {
  return InterstitialKind(f) ? PacedKind::Interstitial
         : RewardedKind(f)   ? PacedKind::Rewarded
                             : PacedKind::AppOpen;
}
}  // namespace

LocalAdNetwork::LocalAdNetwork(AdNetworkSettings settings)
    : settings_(std::move(settings)), pacing_(settings_.pacing) {
  current_ = this;
  const int stored = Prefs::GetInt(kLaunchesKey, 0);
  // The first launch reads 0 and stores 1. At the largest int the value is kept, because adding
  // one would be signed overflow.
  const int launch = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;  // a counter stops at the limit
  Prefs::SetInt(kLaunchesKey, launch);
  pacing_.SetLaunches(launch);
  SetReachable(settings_.reachable);
  // Creatives are picked by an index modulo the size of this list, so an empty list would mean
  // dividing by zero; the fallback entry rules that out.
  if (settings_.creatives.empty())
    settings_.creatives.push_back({"ads.net.sponsored", "ads.net.an_advertisement", Color::Hex(0x3A0CA3)});
}

LocalAdNetwork::~LocalAdNetwork() {
  // Another instance may have registered itself since, so only the one still in current_ clears
  // it.
  if (current_ == this) current_ = nullptr;
}

void LocalAdNetwork::SetReachable(bool on) {
  settings_.reachable = on;
  Application::SetReachability(on ? NetworkReachability::ReachableViaLocalAreaNetwork
                                  : NetworkReachability::NotReachable);
}

// Keeps the ten latest lines in events_, dropping the oldest first. The time stamp goes only into
// events_, not into the log line.
void LocalAdNetwork::Note(const std::string& what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.1f s ", Now());
  events_.push_back(stamp + what);
  while (events_.size() > 10) events_.pop_front();
  Log::Info("LocalAds: " + what);
}

// The pointer is good only until the ad is erased, which is why posted callbacks keep the id and
// look the ad up again when they run.
LocalAdNetwork::Ad* LocalAdNetwork::Find(uint64_t id) {
  auto it = ads_.find(id);
  return it == ads_.end() ? nullptr : &it->second;
}
const LocalAdNetwork::Ad* LocalAdNetwork::Find(uint64_t id) const {
  auto it = ads_.find(id);
  return it == ads_.end() ? nullptr : &it->second;
}

bool LocalAdNetwork::KnownUnit(const std::string& unit) const {
  auto has = [&](const std::vector<std::string>& v) { return std::find(v.begin(), v.end(), unit) != v.end(); };
  return has(settings_.units) || has(settings_.testUnits);
}

bool LocalAdNetwork::TestUnit(const std::string& unit) const {
  return std::find(settings_.testUnits.begin(), settings_.testUnits.end(), unit) != settings_.testUnits.end();
}

// Internal and None fall through to the code after the switch, where a non-empty unit turns the
// answer into code 1, invalid request. Callers therefore pass the unit only when it is unknown,
// and an empty string otherwise.
AdError LocalAdNetwork::ErrorFor(AdFailure f, const std::string& unit) {
  switch (f) {
    case AdFailure::NoFill: return {3, "local.ads", "No fill."};
    case AdFailure::Network: return {2, "local.ads", "Network error: the network is not reachable."};
    case AdFailure::Show: return {0, "local.ads", "The creative could not be shown."};
    case AdFailure::Internal:
    case AdFailure::None: break;
  }
  if (!unit.empty()) return {1, "local.ads", "Invalid request: unknown ad unit " + unit + "."};
  return {0, "local.ads", "Internal error."};
}

// Settles a load at the moment it falls due, not when it was requested. The order of the checks
// decides which reason is reported: unreachable, unknown unit, configured failure, pacing, then
// fill rate. A load stopped by an earlier check leaves the fill credit untouched.
AdFailure LocalAdNetwork::Outcome(AdFormat f, bool knownUnit) {
  if (!Reachable()) return AdFailure::Network;
  if (!knownUnit) return AdFailure::Internal;
  const AdFormatSettings& s = settings_.of(f);
  // Show is left out on purpose of this test: an ad set to that failure loads like any other and
  // fails only when Show or SecondShow is called.
  if (s.failure == AdFailure::NoFill || s.failure == AdFailure::Network || s.failure == AdFailure::Internal)
    return s.failure;
  if (FullScreen(f)) {
    if (AdPacing::Verdict v = Paced().MayLoad(KindOf(f)); v != AdPacing::Verdict::Allowed) {
      ++refusals_;
      Note(std::string(AdFormatName(f)) + " load capped: " + AdPacing::VerdictName(v));
      return AdFailure::NoFill;
    }
  }
  float& credit = fillCredit_[static_cast<size_t>(f)];
  // The fill rate is spread evenly without random numbers. From a credit of 0, a rate of 0.4 gives
  // 0.4, 0.8 and 1.2, so the third load fills and leaves 0.2; then 0.6 and 1.0, so the fifth fills
  // too, two loads in five.
  credit += std::clamp(s.fill, 0.0f, 1.0f);
  // Repeated float additions can end a hair below 1; the tolerance still counts that as a fill.
  if (credit + 1e-4f < 1) return AdFailure::NoFill;
  credit -= 1;
  return AdFailure::None;
}

// Runs before the initialisation and pacing checks of its callers, so even a request that is then
// refused updates the consent counts and the number of finished plays.
void LocalAdNetwork::Heard(const AdRequest& request) {
  lastConsent_ = request.consent;
  ++requests_[static_cast<size_t>(request.consent)];
  Paced().SetPlaysFinished(request.playsFinished);
}

bool LocalAdNetwork::PacingAllowsShow(AdFormat f) {
  const AdPacing::Verdict v = Paced().MayShow(KindOf(f), Now());
  if (v == AdPacing::Verdict::Allowed) return true;
  ++refusals_;
  Note(std::string(AdFormatName(f)) + " show capped: " + AdPacing::VerdictName(v));
  return false;
}

// ---- main network

void LocalAdNetwork::Initialize(std::function<void()> done) {
  if (!initialised_) Note("main network initialised");
  initialised_ = true;
  // A repeated call is answered as well; only the note is limited to the first one.
  if (done) Post(std::move(done));
}

uint64_t LocalAdNetwork::NewAd(AdFormat format, std::string unit) {
  uint64_t id = nextId_++;
  Ad a;
  a.format = format;
  a.unit = std::move(unit);
  // Only banners take a view number, which later names the view and selects its creative.
  if (format == AdFormat::Banner) a.viewNumber = nextView_++;
  ads_.emplace(id, std::move(a));
  return id;
}

void LocalAdNetwork::Load(uint64_t id, const AdRequest& request, LoadDone done) {
  Ad* a = Find(id);
  if (!a) return;
  Heard(request);
  if (!initialised_) {
    Post([this, id, done = std::move(done)] {
      if (const Ad* ad = Find(id); ad && !ad->orphan && done) {
        // The error lives inside the posted callback, so the pointer given to done is valid only
        // during that call.
        AdError e{0, "local.ads", "The SDK is not initialised."};
        done(&e);
      }
    });
    return;
  }
  a->loading = true;
  // Nothing is decided yet: ResolveLoads settles the request once loadLatency has passed. The
  // empty placement and last callback belong to the second network's loads.
  loads_.push_back({id, {}, Now() + settings_.loadLatency, std::move(done), {}});
}

bool LocalAdNetwork::IsLoaded(uint64_t id) const {
  const Ad* a = Find(id);
  return a && a->loaded && !a->used;
}

bool LocalAdNetwork::IsShowing(uint64_t id) const {
  const Ad* a = Find(id);
  return a && a->showing;
}

// A refusal because the ad is not ready, another one is on screen or pacing says no leaves the
// ad's state unchanged. Past those checks the ad is used up, even if the configured show failure
// then stops it.
void LocalAdNetwork::Show(uint64_t id, ShowHooks hooks) {
  Ad* a = Find(id);
  if (!a || !FullScreen(a->format)) return;
  // hooks is captured by reference, so fail may only run before hooks is moved into the ad. The
  // posted callback holds its own copy, because the parameter is gone by the time it runs.
  auto fail = [this, &hooks](const std::string& why, int code = 0) {
    if (hooks.failed) Post([f = hooks.failed, why, code] { f({code, "local.ads", why}); });
  };
  if (!a->loaded || a->used) return fail("The ad is not ready.");
  if (showing_.active) {
    Note(std::string(AdFormatName(a->format)) + " refused: another advertisement is on screen");
    return fail("Another advertisement is on screen.");
  }
  // Capped: answered as an empty show, and the ad stays held for a later chance.
  if (!PacingAllowsShow(a->format)) return fail(ErrorFor(AdFailure::NoFill, {}).message, 3);
  a->used = true;
  a->loaded = false;
  if (settings_.of(a->format).failure == AdFailure::Show) {
    Note(std::string(AdFormatName(a->format)) + " failed to show");
    return fail(ErrorFor(AdFailure::Show, {}).message);
  }
  a->hooks = std::move(hooks);
  a->showing = true;
  Open(a->format, id, a->unit);
}

// Common opening step of both networks. It starts from a fresh showing_, so no reward flag or hook
// of the previous ad carries over, and it tells pacing the opening time from which the gap is
// measured.
void LocalAdNetwork::Open(AdFormat f, uint64_t id, const std::string& unit) {
  showing_ = {};
  showing_.active = true;
  showing_.format = f;
  showing_.id = id;
  showing_.unit = unit;
  showing_.openedAt = Now();
  showing_.dirty = true;
  creativeIndex_ = (creativeIndex_ + 1) % settings_.creatives.size();
  ++shown_[static_cast<size_t>(f)];
  Paced().Opened(KindOf(f), showing_.openedAt);
  Note(std::string(AdFormatName(f)) + " opened (" + unit + ")");
  if (id == 0) return;  // the second network's own hooks are set by SecondShow
  // The member pointer selects which hook to run. The ad is looked up at delivery, so one
  // destroyed or orphaned in the meantime hears nothing.
  auto hook = [this, id](std::function<void()> ShowHooks::*m) {
    Post([this, id, m] {
      if (Ad* a = Find(id); a && !a->orphan && a->hooks.*m) (a->hooks.*m)();
    });
  };
  hook(&ShowHooks::opened);
  hook(&ShowHooks::impression);
  Post([this, id] {
    // Micros of the currency: 1500 is 0.0015 USD.
    if (Ad* a = Find(id); a && !a->orphan && a->hooks.paid) a->hooks.paid({1500, "USD"});
  });
}

// An ad destroyed while on screen leaves it without a closed callback, and callbacks still queued
// for it find no ad and do nothing. Setting dirty matters because BeginFrame would otherwise not
// call RefreshCreative for an inactive ad, and the overlay would stay visible.
void LocalAdNetwork::DestroyAd(uint64_t id) {
  Ad* a = Find(id);
  if (!a) return;
  if (a->format == AdFormat::Banner) bannersDirty_ = true;
  if (GameObject* v = a->view.get()) Destroy(v);
  if (a->showing && showing_.active && showing_.id == id) {
    Note(std::string(AdFormatName(a->format)) + " destroyed while on screen");
    showing_.active = false;
    showing_.dirty = true;
  }
  ads_.erase(id);
}

// Only stores the values. RefreshBanners reads them when it builds the view and passes over a
// banner that already has one, so the call has to come before that.
void LocalAdNetwork::PlaceBanner(uint64_t id, AdSize size, AdPosition position) {
  if (Ad* a = Find(id)) {
    a->size = size;
    a->position = position;
  }
}

// For an owner that lets go without destroying the ad. A full-screen ad not on screen is erased at
// once, which also silences its pending load. One on screen stays until EndShowing erases it, and
// a banner stays until DestroyAd.
void LocalAdNetwork::Orphan(uint64_t id) {
  if (Ad* a = Find(id)) {
    if (FullScreen(a->format) && !a->showing) {
      ads_.erase(id);
      return;
    }
    a->orphan = true;
    a->hooks = {};
  }
}

// ---- second network

void LocalAdNetwork::SecondInitialize(std::string gameId, bool testMode,
                                      std::function<void(const std::string* error)> done) {
  secondTestMode_ = testMode;
  std::string error;
  if (!Reachable()) error = "the network is not reachable";
  else if (gameId.empty()) error = "no game id";
  // A failed attempt leaves secondInitialised_ as it was, so an earlier success still stands. The
  // test mode has been stored by now in either case.
  if (error.empty()) {
    secondInitialised_ = true;
    Note("second network initialised" + std::string(testMode ? " in test mode" : ""));
  }
  // A null pointer means success. Otherwise it points at the copy held by this callback and must
  // not be kept after the call.
  Post([done = std::move(done), error] {
    if (done) done(error.empty() ? nullptr : &error);
  });
}

void LocalAdNetwork::SecondLoad(const std::string& placement, const AdRequest& request,
                                std::function<void(AdFailure, const std::string&)> done) {
  Heard(request);
  if (!secondInitialised_) {
    Post([done = std::move(done)] {
      if (done) done(AdFailure::Internal, "The second network is not initialised.");
    });
    return;
  }
  // Id 0 marks a load of the second network; ResolveLoads then goes by the placement and the last
  // callback instead of an ad.
  loads_.push_back({0, placement, Now() + settings_.loadLatency, {}, std::move(done)});
}

void LocalAdNetwork::SecondShow(const std::string& placement, SecondShowHooks hooks) {
  auto fail = [this, &hooks](const std::string& why) {
    Note("second network show failed: " + why);
    if (hooks.failure) Post([f = hooks.failure, why] { f(why); });
  };
  if (!secondInitialised_) return fail("NOT_INITIALIZED");
  auto it = secondLoaded_.find(placement);
  if (it == secondLoaded_.end() || !it->second) return fail("NOT_READY");
  if (showing_.active) return fail("ALREADY_SHOWING");
  // Treating every other placement as an interstitial is enough here, because ResolveLoads marks
  // only the two configured placements as loaded and the rest have already failed as not ready.
  const AdFormat f =
      placement == settings_.secondRewardedPlacement ? AdFormat::SecondRewarded : AdFormat::SecondInterstitial;
  if (!PacingAllowsShow(f)) return fail("NO_FILL");
  // Cleared only after pacing has agreed, so a capped placement stays loaded for a later try,
  // while the configured show failure below uses it up.
  it->second = false;
  if (settings_.of(f).failure == AdFailure::Show) return fail("VIDEO_PLAYER_ERROR");
  Open(f, 0, placement);
  // Open replaces showing_ as a whole, so hooks stored before it would be lost.
  showing_.second = std::move(hooks);
  if (showing_.second.start) Post(showing_.second.start);
}

// ---- house advertisements

bool LocalAdNetwork::ServeHouseAd(const AdRequest& request) {
  Heard(request);
  const AdPacing::Verdict v = Paced().MayShow(PacedKind::House, Now());
  if (v != AdPacing::Verdict::Allowed) {
    ++refusals_;
    Note(std::string("house promotion capped: ") + AdPacing::VerdictName(v));
    return false;
  }
  // Starts the gap for the ads that follow, but takes no place in the interstitial window.
  // showing_ is not involved, since the caller draws the promotion itself when this returns true.
  Paced().Opened(PacedKind::House, Now());
  ++houseShown_;
  Note("house promotion opened");
  return true;
}

// ---- the frame

void LocalAdNetwork::ResolveLoads(double now) {
  // The index advances only past loads that are not due; after an erase the next load has moved
  // into the same position. Loads that fall due together are settled in the order they were
  // requested.
  for (size_t i = 0; i < loads_.size();) {
    if (loads_[i].due > now) {
      ++i;
      continue;
    }
    PendingLoad p = std::move(loads_[i]);
    loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
    if (p.id == 0) {
      const bool known = p.placement == settings_.secondInterstitialPlacement ||
                         p.placement == settings_.secondRewardedPlacement;
      const AdFormat f =
          p.placement == settings_.secondRewardedPlacement ? AdFormat::SecondRewarded : AdFormat::SecondInterstitial;
      AdFailure o = Outcome(f, known);
      if (o == AdFailure::None) secondLoaded_[p.placement] = true;
      Note(p.placement + (o == AdFailure::None ? " loaded" : std::string(" failed to load: ") + AdFailureName(o)));
      // An unknown placement gets its own text whatever the outcome was, so it hides a network
      // error in the message, though not in the failure value.
      std::string msg = o == AdFailure::None ? "" : (known ? ErrorFor(o, {}).message : "Unknown placement.");
      Post([done = std::move(p.secondDone), o, msg] {
        if (done) done(o, msg);
      });
      continue;
    }
    Ad* a = Find(p.id);
    // The ad was destroyed or let go while loading; the load is dropped and done is not called.
    if (!a) continue;
    a->loading = false;
    AdFailure o = Outcome(a->format, KnownUnit(a->unit));
    AdError error = ErrorFor(o, KnownUnit(a->unit) ? std::string{} : a->unit);
    if (o == AdFailure::None) {
      a->loaded = true;
      // Clearing the flag lets the same id be loaded and shown again after an earlier show used it
      // up.
      a->used = false;
      if (a->format == AdFormat::Banner) bannersDirty_ = true;
    }
    Note(std::string(AdFormatName(a->format)) +
         (o == AdFailure::None ? " loaded (" + a->unit + ")" : " failed to load: " + error.message));
    const uint64_t id = p.id;
    Post([this, id, o, error, done = std::move(p.done)] {
      const Ad* ad = Find(id);
      if (!ad || ad->orphan || !done) return;
      done(o == AdFailure::None ? nullptr : &error);
    });
  }
}

float LocalAdNetwork::showingSecondsLeft() const {
  if (!showing_.active) return 0;
  const double elapsed = Now() - showing_.openedAt;
  float total = RewardedKind(showing_.format)      ? settings_.rewardedCountdown
                : InterstitialKind(showing_.format) ? settings_.interstitialCountdown
                                                    : settings_.appOpenCountdown;
  return std::max(0.0f, total - static_cast<float>(elapsed));
}

// A rewarded ad earns its reward when the countdown ends but stays open until it is closed, unless
// autoResolve is set. The other kinds end by themselves only with autoResolve; otherwise they wait
// for PressClose.
void LocalAdNetwork::TickShowing(double now) {
  if (!showing_.active) return;
  const double elapsed = now - showing_.openedAt;
  const AdFormat f = showing_.format;
  if (RewardedKind(f)) {
    // Tested before the reward, so if both fall due in the same frame the ad closes without one.
    if (settings_.skipRewarded && elapsed >= settings_.skipAfter && !showing_.rewardGiven) {
      Note("rewarded closed early (skip)");
      EndShowing(false);
      return;
    }
    // The small tolerance keeps rounding from pushing the reward to the next frame when a frame
    // lands on the deadline. rewardGiven makes sure it is granted once.
    if (!showing_.rewardGiven && elapsed + 1e-6 >= settings_.rewardedCountdown) {
      showing_.rewardGiven = true;
      showing_.dirty = true;
      Note(std::string(AdFormatName(f)) + " reward earned");
      const uint64_t id = showing_.id;
      if (id != 0)
        Post([this, id] {
          if (Ad* a = Find(id); a && !a->orphan && a->hooks.earned) a->hooks.earned();
        });
    }
    // Comes after the earned callback has been posted, so the game hears of the reward before it
    // hears of the close.
    if (settings_.autoResolve && showing_.rewardGiven) EndShowing(false);
  } else if (settings_.autoResolve) {
    const float wait = InterstitialKind(f) ? settings_.interstitialCountdown : settings_.appOpenCountdown;
    if (elapsed + 1e-6 >= wait) EndShowing(false);
  }
}

// Only interstitials have to wait for their countdown. A rewarded ad can be closed at any time,
// and closing it early gives up the reward.
void LocalAdNetwork::PressClose() {
  if (!showing_.active) return;
  // The interstitial's close button only exists once its countdown is over.
  if (InterstitialKind(showing_.format) && showingSecondsLeft() > 0) return;
  EndShowing(true);
}

// A click leaves the ad open and the countdown running; it only tells the owner.
void LocalAdNetwork::PressCreative() {
  if (!showing_.active) return;
  Note(std::string(AdFormatName(showing_.format)) + " clicked");
  if (showing_.id == 0) {
    if (auto click = showing_.second.click) Post(click);
    return;
  }
  const uint64_t id = showing_.id;
  Post([this, id] {
    if (Ad* a = Find(id); a && !a->orphan && a->hooks.clicked) a->hooks.clicked();
  });
}

void LocalAdNetwork::EndShowing(bool closedByUser) {
  // The copy keeps the format, reward flag and hooks of the ad that is ending, independent of
  // later changes to showing_.
  const Showing s = showing_;
  showing_.active = false;
  showing_.dirty = true;
  Note(std::string(AdFormatName(s.format)) + (closedByUser ? " closed" : " ended") +
       (RewardedKind(s.format) && !s.rewardGiven ? " without reward" : ""));
  if (s.id == 0) {
    if (auto complete = s.second.complete) {
      // An interstitial always counts as completed. A rewarded ad with a 5 second countdown closed
      // after 3 seconds reports false.
      const bool completed = !RewardedKind(s.format) || s.rewardGiven;
      Post([complete, completed] { complete(completed); });
    }
    return;
  }
  const uint64_t id = s.id;
  if (Ad* a = Find(id)) {
    a->showing = false;
    // Its owner let go while it was on screen: nobody is left to hear the close.
    if (a->orphan) {
      ads_.erase(id);
      return;
    }
  }
  Post([this, id] {
    if (Ad* a = Find(id); a && !a->orphan && a->hooks.closed) a->hooks.closed();
  });
}

// Counts ads ready to be shown. The second network keeps a flag for each placement, not a list, so
// its answer is 0 or 1 however many loads have filled.
int LocalAdNetwork::held(AdFormat f) const {
  if (f == AdFormat::SecondInterstitial || f == AdFormat::SecondRewarded) {
    const std::string& p =
        f == AdFormat::SecondRewarded ? settings_.secondRewardedPlacement : settings_.secondInterstitialPlacement;
    auto it = secondLoaded_.find(p);
    return it != secondLoaded_.end() && it->second ? 1 : 0;
  }
  int n = 0;
  for (const auto& [id, a] : ads_)
    if (a.format == f && a.loaded && !a.used) ++n;
  return n;
}

// Show turns banners away and so never marks one as used, which means a loaded banner counts here
// until it is destroyed.
int LocalAdNetwork::bannersOnScreen() const { return held(AdFormat::Banner); }

GameObject* LocalAdNetwork::creativeObject() const { return overlay_.get(); }

void LocalAdNetwork::OnBackground() {
  Note("app went to the background");
  Post([this] { appStateChanged.Raise(AppState::Background); });
}

void LocalAdNetwork::OnForeground() {
  Note("app came to the foreground");
  Post([this] { appStateChanged.Raise(AppState::Foreground); });
}

// The order matters: loads and the countdown come first so that the callbacks they queue can go
// out in the same frame, and drawing comes last so that it reflects whatever those callbacks
// changed.
void LocalAdNetwork::BeginFrame() {
  const double now = Now();
  Paced();
  if (!loads_.empty()) ResolveLoads(now);
  TickShowing(now);
  // Callbacks may call back into the network and queue more work. Swapping the lists first keeps
  // this loop's container unchanged, and the new entries wait for the next frame.
  delivering_.swap(queue_);
  for (auto& fn : delivering_) fn();
  delivering_.clear();
  if (showing_.active || showing_.dirty) RefreshCreative();
  if (bannersDirty_) RefreshBanners();
}

// ---- what is drawn

GameObject* LocalAdNetwork::BuildCreative() {
  GameObject* canvas = ui::CreateCanvas("AdCreative", kOverlayOrder);
  DontDestroyOnLoad(canvas);
  panel_ = ui::AddPanel(canvas, "Backdrop", ui::Place::Fill(), Color::Hex(0x3A0CA3))->gameObject();
  // "AD" alone in the corner: large enough to read at arm's length, as a disclosure must be.
  label_ = ui::AddText(canvas, "Label", ui::Place::TopLeft({64, -40}, {600, 100}), "", 64, TextAnchor::MiddleLeft,
                       Color::Hex(0xFFFFFF));
  title_ = ui::AddText(canvas, "Title", ui::Place::Centre({0, 150}, {1700, 200}), "", 130);
  tagline_ = ui::AddText(canvas, "Tagline", ui::Place::Centre({0, -10}, {1600, 100}), "", 56);
  countdown_ = ui::AddText(canvas, "Countdown", ui::Place::Bottom({0, 260}, {1200, 90}), "", 60, TextAnchor::MiddleCenter,
                           Color::Hex(0xFFE66D));
  // The buttons ask for the current network when pressed instead of capturing this, because the
  // canvas is kept across scene loads and is not tied to the instance that built it.
  ui::AddButton(canvas, "LearnMore", ui::Place::Bottom({0, 110}, {520, 120}), T("ads.net.learn_more"), [] {
    if (LocalAdNetwork* n = current()) n->PressCreative();
  }, Color::Hex(0x2A9D8F));
  Button* close = ui::AddButton(canvas, "Close", ui::Place::TopRight({-40, -30}, {520, 120}), T("ads.net.close"), [] {
    if (LocalAdNetwork* n = current()) n->PressClose();
  }, Color::Hex(0x14213D));
  closeButton_ = close->gameObject();
  closeLabel_ = close->GetComponentInChildren<Text>();
  return canvas;
}

void LocalAdNetwork::RefreshCreative() {
  if (!showing_.active) {
    if (GameObject* o = overlay_.get()) o->SetActive(false);
    showing_.dirty = false;
    return;
  }
  const float left = showingSecondsLeft();
  // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; 0 appears only when the countdown is
  // over.
  const int second = static_cast<int>(std::ceil(left));
  // Called every frame while an ad is open, but the texts change only once a second or when
  // something marks them dirty. The step from 1 to 0 passes this test too, and that is what brings
  // up an interstitial's Close button.
  if (!showing_.dirty && second == showing_.lastShownSecond) return;
  showing_.lastShownSecond = second;
  GameObject* o = overlay_.get();
  if (!o) {
    o = BuildCreative();
    overlay_ = o;
    // The new texts are empty, so the block below has to fill them even if the showing was no
    // longer dirty.
    showing_.dirty = true;
  }
  o->SetActive(true);
  const AdFormat f = showing_.format;
  if (showing_.dirty) {
    const AdCreativeDef& c = settings_.creatives[creativeIndex_ % settings_.creatives.size()];
    if (auto* img = panel_ ? panel_->GetComponent<Image>() : nullptr) img->color = c.color;
    if (Text* t = title_.get()) t->text = T(c.title);
    if (Text* t = tagline_.get()) t->text = T(c.tagline);
    // The second network has no ad units of its own to look up, so its test mode decides for every
    // showing with id 0.
    const bool test = TestUnit(showing_.unit) || (showing_.id == 0 && secondTestMode_);
    // The player sees what is advertised and that it is an ad; the unit stays in the log.
    if (Text* t = label_.get()) t->text = T(test ? "ads.net.test_ad" : "ads.net.ad");
    showing_.dirty = false;
  }
  std::string count, close = T("ads.net.close");
  bool closable = true;
  if (RewardedKind(f)) {
    count = showing_.rewardGiven ? T("ads.net.reward_earned") : T("ads.net.reward_in", {std::to_string(second)});
    close = T(showing_.rewardGiven ? "ads.net.close" : "ads.net.close_no_reward");
  } else if (InterstitialKind(f)) {
    closable = left <= 0;
    count = closable ? "" : T("ads.net.close_in", {std::to_string(second)});
  } else {
    close = T("ads.net.continue_to_game");
  }
  if (Text* t = countdown_.get()) t->text = count;
  if (Text* t = closeLabel_.get()) t->text = close;
  if (GameObject* b = closeButton_.get()) b->SetActive(closable);
}

void LocalAdNetwork::RefreshBanners() {
  bannersDirty_ = false;
  GameObject* canvas = bannerCanvas_.get();
  for (auto& [id, a] : ads_) {
    // Testing a.view gives each banner one view, however often the dirty flag is set. Banners
    // still loading are passed over; ResolveLoads sets the flag again when they fill.
    if (a.format != AdFormat::Banner || !a.loaded || a.view) continue;
    if (!canvas) {
      canvas = ui::CreateCanvas("AdBanners", kBannerOrder);
      DontDestroyOnLoad(canvas);
      bannerCanvas_ = canvas;
    }
    // A negative width, as in FullWidthAnchoredAdaptive, stands for the full-width strip.
    const bool strip = a.size.width < 0;
    // Fixed sizes are scaled by 1.5, so a 320 by 50 banner becomes 480 by 75. A strip keeps its
    // height unscaled.
    const Vector2 size = strip ? Vector2{1920, static_cast<float>(a.size.height)}
                               : Vector2{a.size.width * 1.5f, a.size.height * 1.5f};
    ui::Place place = ui::Place::Top({0, 0}, size);
    switch (a.position) {
      case AdPosition::Top: place = ui::Place::Top({0, 0}, size); break;
      case AdPosition::Bottom: place = ui::Place::Bottom({0, 0}, size); break;
      case AdPosition::TopLeft: place = ui::Place::TopLeft({0, 0}, size); break;
      case AdPosition::TopRight: place = ui::Place::TopRight({0, 0}, size); break;
      case AdPosition::BottomLeft: place = ui::Place::BottomLeft({0, 0}, size); break;
      case AdPosition::BottomRight: place = ui::Place::BottomRight({0, 0}, size); break;
      case AdPosition::Center: place = ui::Place::Centre({0, 0}, size); break;
    }
    // The creative follows from the view number, so successive banners go through the list in
    // turn, independent of the full-screen rotation in creativeIndex_.
    const AdCreativeDef& c = settings_.creatives[static_cast<size_t>(a.viewNumber) % settings_.creatives.size()];
    if (strip) {  // the whole width of any screen, as an adaptive banner is
      place.anchorMin.x = 0;
      place.anchorMax.x = 1;
      place.sizeDelta.x = 0;
    }
    GameObject* view = ui::AddPanel(canvas, "Banner" + std::to_string(a.viewNumber), place, c.color)->gameObject();
    AdViewArea::Add(view);
    std::string label = T(TestUnit(a.unit) ? "ads.net.test_ad" : "ads.net.ad") + "  " + T(c.title);
    if (strip) label += "  -  " + T(c.tagline);
    ui::AddText(view, "Label", ui::Place::Fill(12), label, strip ? 40 : 30);
    // Storing the view is what stops the next refresh from building a second one, and DestroyAd
    // uses it to remove the banner.
    a.view = view;
    ++shown_[static_cast<size_t>(AdFormat::Banner)];
    Note("banner view " + std::to_string(a.viewNumber) + " on screen (" + a.unit + ")");
  }
}

}  // namespace gs
