#pragma once
#include <string>

#include "adapters/ads/AdTypes.h"

namespace gs {

// The second advertising network's SDK as the game calls it: placements loaded and shown
// by name, results reported to listeners. Backed by the local ad network.
enum class AdsInitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT };
enum class AdsLoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class AdsShowError { UNKNOWN, NOT_INITIALIZED, NOT_READY, VIDEO_PLAYER_ERROR, INVALID_ARGUMENT, NO_CONNECTION,
                          ALREADY_SHOWING, INTERNAL_ERROR };
enum class AdsShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };
const char* ToString(AdsInitializationError e);
const char* ToString(AdsLoadError e);
const char* ToString(AdsShowError e);
const char* ToString(AdsShowCompletionState s);

class IAdsInitializationListener {
 public:
  virtual ~IAdsInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

class IAdsLoadListener {
 public:
  virtual ~IAdsLoadListener() = default;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, AdsLoadError error, const std::string& message) = 0;
};

class IAdsShowListener {
 public:
  virtual ~IAdsShowListener() = default;
  virtual void OnShowFailure(const std::string& placementId, AdsShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, AdsShowCompletionState state) = 0;
};

class SecondNetworkAds {
 public:
  static bool isSupported();
  static bool isInitialized();
  static const char* platformName();
  static void Initialize(const std::string& gameId, bool testMode, IAdsInitializationListener* listener);
  // The options carry the player's consent and the pacing signal, as every request does.
  static void Load(const std::string& placementId, IAdsLoadListener* listener, const AdRequest& options = {});
  static void Show(const std::string& placementId, IAdsShowListener* listener);
  // A listener that is going away: nothing more is delivered to it.
  static void Forget(const void* listener);
};

}  // namespace gs
