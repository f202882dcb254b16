#pragma once
#include "platform/object/GameObject.h"

namespace gs {

// Asks the ad service for the menu's banner on the menu's first frame.
class MenuBannerStarter : public Component {
 public:
  void Start() override;
};

}  // namespace gs
