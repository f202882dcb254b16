/*
 * Presents the local network's second-network calls as an SDK that reports to listener interfaces.
 * Each call wraps the raw listener pointer in callbacks, which translate the network's results
 * into the SDK's enums and check, at delivery, that the listener has not been forgotten. Listeners
 * are not owned here, so one that is destroyed while a result may still come must call Forget
 * first.
 */
#include "adapters/ads/SecondNetworkAds.h"

#include <set>

#include "adapters/ads/LocalAdNetwork.h"
#include "engine/diag/Statics.h"

namespace gs {

namespace {
// Addresses of listeners that have gone, compared but never dereferenced.
std::set<const void*> forgotten;
LocalAdNetwork* Net() { return LocalAdNetwork::current(); }
// A null listener counts as gone, so a call made without one still reaches the network and its
// result is dropped.
bool Alive(const void* l) { return l && !forgotten.count(l); }
}  // namespace

GS_RESET_STATICS(SecondNetworkAds) { forgotten.clear(); }

const char* ToString(AdsInitializationError e) {
  switch (e) {
    case AdsInitializationError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case AdsInitializationError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    default: return "UNKNOWN";
  }
}

const char* ToString(AdsLoadError e) {
  switch (e) {
    case AdsLoadError::INITIALIZE_FAILED: return "INITIALIZE_FAILED";
    case AdsLoadError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case AdsLoadError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case AdsLoadError::NO_FILL: return "NO_FILL";
    case AdsLoadError::TIMEOUT: return "TIMEOUT";
    default: return "UNKNOWN";
  }
}

const char* ToString(AdsShowError e) {
  switch (e) {
    case AdsShowError::NOT_INITIALIZED: return "NOT_INITIALIZED";
    case AdsShowError::NOT_READY: return "NOT_READY";
    case AdsShowError::VIDEO_PLAYER_ERROR: return "VIDEO_PLAYER_ERROR";
    case AdsShowError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case AdsShowError::NO_CONNECTION: return "NO_CONNECTION";
    case AdsShowError::ALREADY_SHOWING: return "ALREADY_SHOWING";
    case AdsShowError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    default: return "UNKNOWN";
  }
}

const char* ToString(AdsShowCompletionState s) {
  switch (s) {
    case AdsShowCompletionState::SKIPPED: return "SKIPPED";
    case AdsShowCompletionState::COMPLETED: return "COMPLETED";
    default: return "UNKNOWN";
  }
}

bool SecondNetworkAds::isSupported() { return true; }
bool SecondNetworkAds::isInitialized() { return Net() && Net()->secondInitialised(); }
const char* SecondNetworkAds::platformName() { return "Desktop"; }

void SecondNetworkAds::Initialize(const std::string& gameId, bool testMode, IAdsInitializationListener* listener) {
  LocalAdNetwork* n = Net();
  if (!n) return;
  // A new listener may be allocated at the address of a forgotten one; unless the address is taken
  // out of the set here, it would never hear a result. Load and Show do the same.
  forgotten.erase(listener);
  n->SecondInitialize(gameId, testMode, [listener](const std::string* error) {
    if (!Alive(listener)) return;
    if (error)
      listener->OnInitializationFailed(AdsInitializationError::INVALID_ARGUMENT, *error);
    else
      listener->OnInitializationComplete();
  });
}

void SecondNetworkAds::Load(const std::string& placementId, IAdsLoadListener* listener, const AdRequest& options) {
  LocalAdNetwork* n = Net();
  if (!n) return;
  forgotten.erase(listener);
  n->SecondLoad(placementId, options, [listener, placementId](AdFailure f, const std::string& message) {
    if (!Alive(listener)) return;
    if (f == AdFailure::None) return listener->OnAdLoaded(placementId);
    // A network failure is reported as TIMEOUT, and any failure other than that or no fill as
    // INTERNAL_ERROR.
    AdsLoadError e = f == AdFailure::NoFill    ? AdsLoadError::NO_FILL
                     : f == AdFailure::Network ? AdsLoadError::TIMEOUT
                                               : AdsLoadError::INTERNAL_ERROR;
    listener->OnAdFailedToLoad(placementId, e, message);
  });
}

void SecondNetworkAds::Show(const std::string& placementId, IAdsShowListener* listener) {
  LocalAdNetwork* n = Net();
  if (!n) return;
  forgotten.erase(listener);
  LocalAdNetwork::SecondShowHooks h;
  h.start = [listener, placementId] {
    if (Alive(listener)) listener->OnShowStart(placementId);
  };
  h.click = [listener, placementId] {
    if (Alive(listener)) listener->OnShowClick(placementId);
  };
  // The network's flag picks the state: true, for an ad watched to its end, gives COMPLETED, and
  // false gives SKIPPED.
  h.complete = [listener, placementId](bool completed) {
    if (Alive(listener))
      listener->OnShowComplete(placementId,
                               completed ? AdsShowCompletionState::COMPLETED : AdsShowCompletionState::SKIPPED);
  };
  h.failure = [listener, placementId](const std::string& message) {
    if (!Alive(listener)) return;
    // The network gives the reason for a failed show as text, so these strings must match its
    // spelling exactly. NO_FILL has no show error of its own and becomes NOT_READY, for example,
    // while text not listed here becomes VIDEO_PLAYER_ERROR. The listener gets the original
    // message either way.
    AdsShowError e = message == "NOT_INITIALIZED"   ? AdsShowError::NOT_INITIALIZED
                     : message == "NOT_READY"       ? AdsShowError::NOT_READY
                     : message == "NO_FILL"         ? AdsShowError::NOT_READY
                     : message == "ALREADY_SHOWING" ? AdsShowError::ALREADY_SHOWING
                                                    : AdsShowError::VIDEO_PLAYER_ERROR;
    listener->OnShowFailure(placementId, e, message);
  };
  n->SecondShow(placementId, std::move(h));
}

// Takes effect for callbacks already waiting, since they check the set when they run. The pointer
// must be the same interface pointer that was passed to Initialize, Load or Show: a class with
// several listener bases can have a different address for each.
void SecondNetworkAds::Forget(const void* listener) {
  if (listener) forgotten.insert(listener);
}

}  // namespace gs
