#pragma once
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// The configurator's light switch: the neon look turns the scene light and the ambient
// light off (only glowing surfaces show) and back on.
class lights : public Component {
 public:
  Handle<GameObject> clicklights;  // "lights/onofflight"
  bool onoff = true;
  Color ambient;                   // the scene's ambient colour at start

  void Start() override;
  void onofflights();

 private:
  Color ambientGround_;
};

}  // namespace gs
