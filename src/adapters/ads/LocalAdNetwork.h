#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "adapters/ads/AdPacing.h"
#include "adapters/ads/AdTypes.h"
#include "engine/hub/EngineSystem.h"
#include "engine/loop/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"

namespace gs {

class GameObject;
class Text;

// One invented product a creative promotes: its name and tagline as string-table keys.
struct AdCreativeDef {
  std::string title;
  std::string tagline;
  Color color = Color::Hex(0x3A0CA3);
};

struct AdFormatSettings {
  float fill = 1;                         // share of loads that fill, spread evenly (no random draw)
  AdFailure failure = AdFailure::None;    // forced outcome of every load (Show: loads fill, shows fail)
};

// How the local network behaves: what `content/ads.json` and `--ads` set.
struct AdNetworkSettings {
  bool reachable = true;
  float loadLatency = 0.5f;  // real seconds from a load request to its result
  std::array<AdFormatSettings, kAdFormatCount> formats{};
  bool skipRewarded = false;  // rewarded ads close early, before the reward
  // Nobody presses the creatives' buttons (headless): each ends by itself after its countdown.
  bool autoResolve = false;
  float interstitialCountdown = 3;  // before the close button
  float rewardedCountdown = 5;      // before the reward
  float appOpenCountdown = 2;       // headless: before "continue"
  float skipAfter = 1.5f;           // a skipped rewarded ad closes this long after it opened
  std::vector<std::string> units;      // main-network ad units that serve
  std::vector<std::string> testUnits;  // the same, marked as test advertisements
  std::string secondInterstitialPlacement = "Interstitial_Android";
  std::string secondRewardedPlacement = "Rewarded_Android";
  std::vector<AdCreativeDef> creatives;
  AdPacingSettings pacing;

  AdFormatSettings& of(AdFormat f) { return formats[static_cast<size_t>(f)]; }
  const AdFormatSettings& of(AdFormat f) const { return formats[static_cast<size_t>(f)]; }
  // `--ads fill|nofill|offline|fail|skip|unpaced` on top of the content's settings.
  void ApplyMode(const std::string& mode);
};

// The ad network behind both SDK facades. Loads resolve after `loadLatency` of real time;
// every result and event is queued and delivered in this system's BeginFrame (after input
// and UI), so game code only ever hears from the network at that one point of the frame.
// Showing a full-screen ad puts a creative over every canvas; it takes the pointer, counts
// down in real time (time scale 0 does not stop it) and ends through its button, or by
// itself when `autoResolve` is set.
class LocalAdNetwork : public EngineSystem {
 public:
  using LoadDone = std::function<void(const AdError* error)>;  // nullptr: filled
  struct ShowHooks {
    std::function<void()> opened, impression, clicked, closed, earned;
    std::function<void(const AdValue&)> paid;
    std::function<void(const AdError&)> failed;
  };

  explicit LocalAdNetwork(AdNetworkSettings settings = {});
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;
  static LocalAdNetwork* current() { return current_; }

  AdNetworkSettings& settings() { return settings_; }
  // Sets the platform's reachability as well.
  void SetReachable(bool on);

  // ---- main network
  bool initialised() const { return initialised_; }
  void Initialize(std::function<void()> done);
  uint64_t NewAd(AdFormat format, std::string unit);
  void Load(uint64_t id, const AdRequest& request, LoadDone done);
  bool IsLoaded(uint64_t id) const;
  bool IsShowing(uint64_t id) const;
  void Show(uint64_t id, ShowHooks hooks);
  // Drops the ad and its pending callbacks; a creative of it on screen is torn down.
  void DestroyAd(uint64_t id);
  // A banner view's place; it is drawn once loaded until destroyed.
  void PlaceBanner(uint64_t id, AdSize size, AdPosition position);
  // The owner's handle is gone but the native view stays: only its callbacks are dropped.
  void Orphan(uint64_t id);
  Event<AppState> appStateChanged;

  // ---- second network
  bool secondInitialised() const { return secondInitialised_; }
  void SecondInitialize(std::string gameId, bool testMode, std::function<void(const std::string* error)> done);
  void SecondLoad(const std::string& placement, const AdRequest& request, std::function<void(AdFailure, const std::string& message)> done);
  struct SecondShowHooks {
    std::function<void()> start, click;
    std::function<void(bool completed)> complete;
    std::function<void(const std::string& message)> failure;
  };
  void SecondShow(const std::string& placement, SecondShowHooks hooks);

  // ---- house advertisements: the game's own promotion, granted under the same caps
  bool ServeHouseAd(const AdRequest& request);

  // ---- the creative on screen (its buttons call these; so do tests)
  bool fullScreenShowing() const { return showing_.active; }
  AdFormat showingFormat() const { return showing_.format; }
  // Close (interstitial after its countdown, rewarded at any time, app-open continue).
  void PressClose();
  void PressCreative();
  float showingSecondsLeft() const;

  // ---- what the overlay and the report read
  int held(AdFormat f) const;
  int shown(AdFormat f) const { return shown_[static_cast<size_t>(f)]; }
  int bannersOnScreen() const;
  int houseShown() const { return houseShown_; }
  // Loads and shows the pacing answered with "no fill".
  int pacingRefusals() const { return refusals_; }
  // The caps follow `settings().pacing` (synced before every answer and every frame).
  AdPacing& pacing() { return Paced(); }
  const AdPacing& pacing() const { return pacing_; }
  // The consent of the latest request, and how many requests came with each answer.
  AdPersonalisation lastConsent() const { return lastConsent_; }
  int requests(AdPersonalisation c) const { return requests_[static_cast<size_t>(c)]; }
  // This launch's number, counted in the settings store as an SDK keeps its own.
  int launches() const { return pacing_.launches(); }
  static constexpr const char* kLaunchesKey = "localads.launches";
  const std::deque<std::string>& recentEvents() const { return events_; }
  GameObject* creativeObject() const;

  void BeginFrame() override;
  void OnBackground() override;
  void OnForeground() override;

 private:
  struct Ad {
    AdFormat format;
    std::string unit;
    bool loading = false, loaded = false, showing = false, used = false, orphan = false;
    int viewNumber = 0;
    AdSize size;
    AdPosition position = AdPosition::Top;
    ShowHooks hooks;
    Handle<GameObject> view;  // a banner's strip
  };
  struct PendingLoad {
    uint64_t id;  // 0 for a second-network placement
    std::string placement;
    double due;
    LoadDone done;
    std::function<void(AdFailure, const std::string&)> secondDone;
  };
  struct Showing {
    bool active = false;
    AdFormat format = AdFormat::Interstitial;
    uint64_t id = 0;  // 0: a second-network placement
    std::string unit;
    double openedAt = 0;
    bool rewardGiven = false;
    bool dirty = false;
    int lastShownSecond = -1;
    SecondShowHooks second;
  };

  void Post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
  void Note(const std::string& what);
  Ad* Find(uint64_t id);
  const Ad* Find(uint64_t id) const;
  AdFailure Outcome(AdFormat f, bool knownUnit);
  void Heard(const AdRequest& request);
  AdPacing& Paced() {
    pacing_.settings() = settings_.pacing;
    return pacing_;
  }
  // The pacing's verdict on showing a full-screen format now (logged when refused).
  bool PacingAllowsShow(AdFormat f);
  bool KnownUnit(const std::string& unit) const;
  bool TestUnit(const std::string& unit) const;
  void ResolveLoads(double now);
  void TickShowing(double now);
  void Open(AdFormat f, uint64_t id, const std::string& unit);
  void EndShowing(bool closedByUser);
  void RefreshCreative();
  void RefreshBanners();
  GameObject* BuildCreative();
  static AdError ErrorFor(AdFailure f, const std::string& unit);

  AdNetworkSettings settings_;
  bool initialised_ = false, secondInitialised_ = false;
  bool secondTestMode_ = false;
  uint64_t nextId_ = 1;
  int nextView_ = 1;
  std::map<uint64_t, Ad> ads_;
  std::vector<PendingLoad> loads_;
  std::vector<std::function<void()>> queue_, delivering_;
  std::map<std::string, bool> secondLoaded_;
  std::array<float, kAdFormatCount> fillCredit_{};
  std::array<int, kAdFormatCount> shown_{};
  AdPacing pacing_;
  AdPersonalisation lastConsent_ = AdPersonalisation::Unknown;
  std::array<int, 3> requests_{};
  int houseShown_ = 0, refusals_ = 0;
  std::deque<std::string> events_;
  Showing showing_;
  size_t creativeIndex_ = 0;
  bool bannersDirty_ = false;
  Handle<GameObject> overlay_, bannerCanvas_;
  Handle<Text> title_, tagline_, label_, countdown_, closeLabel_;
  Handle<GameObject> closeButton_, panel_;

  static LocalAdNetwork* current_;
};

}  // namespace gs
