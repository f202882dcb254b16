#pragma once
#include <memory>
#include <string>

#include "ads/AdData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Image;

// A single house icon: one of our games (a random one when `_i` is outside the list).
class Tovi_CustomIconAdManager : public Component {
 public:
  std::shared_ptr<const Tovi_CustomAdData> _AdsData;
  bool _useCustomColor = true;
  Handle<Image> AdImg;
  Handle<Image> AdIcon;
  int _i = -1;

  void Start() override;

  void LoadAd();
  void OpenAd();

  const std::string& link() const { return _link; }

 private:
  std::string _link;
};

}  // namespace gs
