#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gs {

// What the local ad network serves. The first four belong to the main network's SDK, the
// last two to the second network's placements.
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, SecondInterstitial, SecondRewarded };
inline constexpr int kAdFormatCount = 6;
const char* AdFormatName(AdFormat f);

// How a load ends when it does not fill.
enum class AdFailure { None, NoFill, Network, Internal, Show };
const char* AdFailureName(AdFailure f);

// Load and show errors of the main SDK. Codes: 0 internal, 1 invalid request, 2 network,
// 3 no fill.
struct AdError {
  int code = 0;
  std::string domain = "local.ads";
  std::string message;
  std::string ToString() const;
};
using LoadAdError = AdError;

struct AdValue {
  int64_t Value = 0;  // micros of the currency
  std::string CurrencyCode = "USD";
};

struct ResponseInfo {
  std::string responseId;
  std::string adapter = "LocalAdNetwork";
  std::string ToString() const;
};

struct Reward {
  std::string Type = "coins";
  double Amount = 1;
};

// The player's answer to the consent question, sent with every request. Unknown: not asked
// yet (the game makes no request then, so the network only sees it from a bug).
enum class AdPersonalisation { Unknown, Personalised, NonPersonalised };
const char* AdPersonalisationName(AdPersonalisation c);

struct AdRequest {
  std::vector<std::string> keywords;
  AdPersonalisation consent = AdPersonalisation::Unknown;
  int playsFinished = 0;  // levels and matches the player has finished: a pacing signal
  AdRequest& AddKeyword(std::string k) {
    keywords.push_back(std::move(k));
    return *this;
  }
};

struct AdSize {
  int width = 320, height = 50;  // reference units
  static AdSize MediumRectangle() { return {300, 250}; }
  // A full-width strip for a landscape screen.
  static AdSize FullWidthAnchoredAdaptive() { return {-1, 90}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AppState { Background, Foreground };
const char* AppStateName(AppState s);

}  // namespace gs
