/*
 * Requests the banner once at start, if an AdsManager is registered.
 */
#include "ads/MenuBannerStarter.h"

#include "ads/AdsManager.h"

namespace gs {

void MenuBannerStarter::Start() {
  if (AdsManager::instance) AdsManager::instance->ShowBanner();
}

}  // namespace gs
