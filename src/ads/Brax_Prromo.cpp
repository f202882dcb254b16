#include "ads/Brax_Prromo.h"

#include "adapters/ads/MobileAds.h"
#include "ads/AdConsent.h"

#include "engine/hub/StoreLink.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gs {

Brax_Prromo* Brax_Prromo::_instance = nullptr;
GS_RESET_STATICS(Brax_Prromo) { Brax_Prromo::_instance = nullptr; }

void Brax_Prromo::Start() {
  _instance = this;
  if (GameObject* p = adPanel.get()) p->SetActive(false);
}

void Brax_Prromo::OnDestroy() {
  // A newer panel may have registered itself already; its registration must survive this one's
  // removal.
  if (_instance == this) _instance = nullptr;
}

void Brax_Prromo::ShowRandomAd() {
  if (ads.empty()) {
    Log::Info("Promotion: no games to show");
    return;
  }
  // Served as a house campaign of the main network, so it keeps the same distance from
  // other full-screen ads; unanswered consent means no advertising of any kind.
  if (!AdConsent::Answered() || !MobileAds::ServeHouseAd(AdConsent::Request())) {
    Log::Info("Promotion: not shown (no fill)");
    return;
  }
  const Brax_AdData& ad = ads[static_cast<size_t>(Random::Range(0, static_cast<int>(ads.size())))];
  if (Image* img = adImageComponent.get()) img->sprite = ad.adImage;
  if (Text* t = gameNameText.get()) t->text = ad.gameName;
  if (Image* icon = adiconComponent.get()) icon->sprite = ad.gameIconImage;
  currentAdURL = ad.adURL;
  if (GameObject* p = adPanel.get()) p->SetActive(true);
}

void Brax_Prromo::OnDownloadButtonClick() {
  StoreLink::OpenDetails(currentAdURL);
  HideAd();
}

void Brax_Prromo::HideAd() {
  if (GameObject* p = adPanel.get()) p->SetActive(false);
}

}  // namespace gs
