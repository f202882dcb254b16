#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;

// A large line across the middle of the screen that marks the end of a run ("LEVEL
// COMPLETE", "TIME'S UP") for a few seconds of real time, so the win camera and the wait
// before the failed panel are not silent screens. The latest banner of the scene is the
// one shown. It gives way to any panel with buttons (the offer, a result, pause).
class ResultBanner : public Component {
 public:
  static ResultBanner* Instance;
  Handle<Text> text;
  float seconds = 3.0f;

  static void Show(const std::string& line);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool showing() const;
  // A panel or box with buttons is up: the banner is taken down so it covers none of them.
  static bool PanelUp();

 private:
  double hideAt_ = 0;
};

}  // namespace gs
