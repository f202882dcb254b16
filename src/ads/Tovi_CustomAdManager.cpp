/*
 * Shows one ad at a time on a banner and slides in the next one. LoopAd alternates ChangeAd and
 * LoadNextAd, with a wait after each, from OnEnable until OnDisable stops it. Configure has to
 * supply a non-empty list before OnEnable, because without one the loop ends at once.
 */
#include "ads/Tovi_CustomAdManager.h"

#include <algorithm>

#include "engine/hub/StoreLink.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace gs {

void Tovi_CustomAdManager::Configure(std::shared_ptr<const Tovi_CustomAdData> data, float waitTime,
                                     float transitionTime, bool useCustomColor) {
  _AdsData = std::move(data);
  // Times outside the range are pulled in, so a wait of 0 becomes half a second and the loop
  // cannot spin without pausing.
  _waitTime = std::clamp(waitTime, 0.5f, 5.0f);
  _transitionTime = std::clamp(transitionTime, 0.5f, 2.0f);
  _useCustomColor = useCustomColor;
}

const AdData* Tovi_CustomAdManager::At(int i) const {
  if (!_AdsData || i < 0 || i >= static_cast<int>(_AdsData->_ads.size())) return nullptr;
  return &_AdsData->_ads[static_cast<size_t>(i)];
}

void Tovi_CustomAdManager::OnEnable() { loop_ = StartCoroutine(LoopAd()); }
void Tovi_CustomAdManager::OnDisable() { StopCoroutine(loop_); }

Routine Tovi_CustomAdManager::LoopAd() {
  // Nothing to rotate: the banner stays as it is.
  if (!_AdsData || _AdsData->_ads.empty()) co_return;
  while (true) {
    ChangeAd();
    co_await WaitForSecondsRealtime(_waitTime);
    LoadNextAd();
    co_await WaitForSecondsRealtime(_transitionTime);
  }
}

void Tovi_CustomAdManager::ChangeAd() {
  if (!At(_i)) _i = 0;
  const AdData* ad = At(_i);
  if (!ad) return;
  if (Image* img = AdImg.get()) img->sprite = ad->_bannerSprite;
  // The slide is over: the picture it brought in is now the current one.
  if (Image* next = NextImg.get(); next && _nextAnim) next->color.a = 0;
  if (Text* t = NameText.get()) t->text = ad->_name;
  _link = ad->_link;
  if (_useCustomColor) {
    if (Outline* o = _outline.get()) o->effectColor = ad->_color;
    if (Image* bg = NameBG.get()) bg->color = ad->_color;
    if (Image* icon = AdIcon.get()) icon->color = ad->_color;
  }
  // From here until the next ChangeAd the index names the upcoming ad. With three ads it reaches 3
  // after the last one; LoadNextAd then previews ad 0 and ChangeAd wraps the index to 0.
  ++_i;
}

void Tovi_CustomAdManager::LoadNextAd() {
  const AdData* next = At(_i) ? At(_i) : At(0);
  if (!next) return;
  if (Image* img = NextImg.get()) img->sprite = next->_bannerSprite;
  if (UiTween* slide = _nextAnim.get()) slide->Restart();
}

void Tovi_CustomAdManager::OpenAd() { StoreLink::OpenDetails(_link); }

}  // namespace gs
