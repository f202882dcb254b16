#pragma once
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace gs {

class GameObject;
class Image;
class Material;
class MeshRenderer;

// Runs the demo street's show: sets off the pooled particle bursts one after another,
// fades a building in and out (the see-through material), turns day into night and back
// and shows the time of day on a radial dial.
class DemoDirector : public Component {
 public:
  std::vector<Handle<GameObject>> bursts;     // inactive effect objects, reused in turn
  std::vector<Handle<MeshRenderer>> fading;   // parts of the building that fades
  std::shared_ptr<Material> windows;          // shared by every window: lit at night
  Handle<Image> dayDial;                      // radial fill: how much of the day or night is gone
  float burstInterval = 1.2f;
  float fadeInterval = 3.0f;
  float dayLength = 12.0f;  // seconds of day, then as long of night

  void Update() override;

 private:
  float burstClock_ = 0.6f, fadeClock_ = 0, skyClock_ = 0;
  size_t nextBurst_ = 0;
  bool faded_ = false, night_ = false;
};

}  // namespace gs
