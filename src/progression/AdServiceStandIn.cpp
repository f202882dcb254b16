/*
 * Four stateless calls that each write one log line and return at once, giving the caller no
 * result to handle.
 */
#include "progression/AdServiceStandIn.h"

#include "platform/loop/Log.h"

namespace gs {

void AdServiceStandIn::ShowBanner() { Log::Info("Ad: banner"); }
void AdServiceStandIn::CloseBanner() { Log::Info("Ad: close banner"); }
void AdServiceStandIn::ShowInter() { Log::Info("Ad: interstitial"); }
void AdServiceStandIn::ShowSecondNetworkInterstitial() { Log::Info("Ad: second-network interstitial"); }

}  // namespace gs
