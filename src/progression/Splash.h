#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Image;
class Text;

// Scene 0: after a short wait, loads the main menu in the background and shows its
// progress on the bar and as a percentage.
class Splash : public Component {
 public:
  Handle<Image> LoadingBarFillingImage;
  Handle<Text> LoadingScreenPercentText;

  static constexpr float kWait = 5;

  void Start() override;
  Routine LoadSceneCo();
};

}  // namespace gs
