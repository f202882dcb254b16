#pragma once
#include <string>
#include <vector>

#include "engine/loop/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

// Sizes one of the play screen's controls (stick, ability buttons, pause button) by the UI
// scale option, about the corner it is anchored to, so a larger control grows into the
// screen and never off it. A control grows only as far as it stays clear of its neighbours
// (`avoid`, objects found by name when the scale is applied, with everything shown under
// them): on a screen with little room a large UI scale makes it as large as fits.
class HudScale : public Component {
 public:
  std::vector<std::string> avoid;
  static constexpr float kGap = 12;    // pixels kept between a control and a neighbour
  static constexpr float kStep = 0.05f;

  void OnEnable() override;
  void LateUpdate() override;
  void Apply();
  float scale() const { return scale_; }

 private:
  bool Clear(float s) const;
  void FindNeighbours();
  std::vector<Handle<GameObject>> neighbours_;  // `avoid` as found; looked up again while missing
  int lookups_ = 0;
  float scale_ = 1;
};

}  // namespace gs
