#pragma once
#include <array>
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace gs {

// Puts the outfit chosen in the configurator (`RobotOutfit::current`) on the demo's robot
// once its movement has picked its random parts: the same variants, face and colours.
// Without an outfit (the demo started on its own) the random parts stay.
class DressedRobot : public Component {
 public:
  std::array<std::shared_ptr<Material>, 8> material;
  void Start() override;
};

}  // namespace gs
