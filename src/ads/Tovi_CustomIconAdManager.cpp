/*
 * Fills a single icon from the ad list on start and keeps that ad's store link for OpenAd.
 */
#include "ads/Tovi_CustomIconAdManager.h"

#include "engine/hub/StoreLink.h"
#include "engine/diag/Random.h"
#include "engine/ui/Image.h"

namespace gs {

void Tovi_CustomIconAdManager::Start() { LoadAd(); }

void Tovi_CustomIconAdManager::LoadAd() {
  if (!_AdsData || _AdsData->_ads.empty()) return;
  const int n = static_cast<int>(_AdsData->_ads.size());
  // An index drawn here is kept, so calling LoadAd again shows the same ad while the list still
  // holds it.
  if (_i < 0 || _i >= n) _i = Random::Range(0, n);
  const AdData& ad = _AdsData->_ads[static_cast<size_t>(_i)];
  if (Image* img = AdImg.get()) img->sprite = ad._bannerSprite;
  _link = ad._link;
  if (_useCustomColor)
    if (Image* icon = AdIcon.get()) icon->color = ad._color;
}

void Tovi_CustomIconAdManager::OpenAd() { StoreLink::OpenDetails(_link); }

}  // namespace gs
