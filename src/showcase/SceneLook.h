#pragma once
#include "engine/object/Component.h"
#include "engine/render/RenderSettings.h"

namespace gs {

// A scene's own sky, ambient light and fog, in force while the scene lives: applied when
// the scene wakes and the look before it put back when it goes, so the showcase's night
// workshop or arena fog never leaks into the scenes that follow.
class SceneLook : public Component {
 public:
  RenderSettings look;

  void Awake() override;
  void OnDestroy() override;

 private:
  RenderSettings before_;
};

}  // namespace gs
