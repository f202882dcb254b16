#pragma once
#include <memory>
#include <string>

#include "ads/AdData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Image;
class Outline;
class Text;
class UiTween;

// A house banner that rotates through our games in real time (a pause does not stop it),
// sliding the next picture in between two games; a tap opens the game on show.
class Tovi_CustomAdManager : public Component {
 public:
  Handle<Image> AdImg;
  Handle<Image> NextImg;
  Handle<Image> AdIcon;
  Handle<Image> NameBG;
  Handle<Text> NameText;
  Handle<Outline> _outline;
  Handle<UiTween> _nextAnim;  // may be absent

  void Configure(std::shared_ptr<const Tovi_CustomAdData> data, float waitTime = 2, float transitionTime = 1,
                 bool useCustomColor = true);

  void OnEnable() override;
  void OnDisable() override;

  void OpenAd();

  const std::string& link() const { return _link; }
  int nextIndex() const { return _i; }

 private:
  void ChangeAd();
  void LoadNextAd();
  Routine LoopAd();
  const AdData* At(int i) const;

  float _waitTime = 2;
  float _transitionTime = 1;
  std::shared_ptr<const Tovi_CustomAdData> _AdsData;
  bool _useCustomColor = true;
  std::string _link;
  int _i = 0;
  Coroutine loop_;
};

}  // namespace gs
