#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;

// A large line across the middle of the screen that marks the end of a run ("LEVEL
// COMPLETE", "TIME'S UP") for a few seconds of real time, so the win camera and the wait
// before the failed panel are not silent screens. The latest banner of the scene is the
// one shown.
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

 private:
  double hideAt_ = 0;
};

}  // namespace gs
