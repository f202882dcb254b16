#pragma once
#include "engine/object/Component.h"

namespace gs {

// The robot demo's leave key (Escape or a pad's Start unless rebound) leaves for `scene`:
// the configurator goes back to the main menu, the combat demo back to the configurator.
class ShowcaseBack : public Component {
 public:
  int scene = 1;
  void Update() override;
};

}  // namespace gs
