#pragma once
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"

namespace gs {

// An indicator prism beside the configurator's buttons: it rolls to show the face of the
// colour just chosen.
class menutextures : public Component {
 public:
  bool rollto = false;
  int texture = 0;
  float counter = 0;
  // Rotation that shows each colour's face, about the x axis.
  std::array<Quaternion, 8> view = {Quaternion::Euler(90, 0, 0),  Quaternion::Euler(45, 0, 0),
                                    Quaternion::Euler(0, 0, 0),   Quaternion::Euler(315, 0, 0),
                                    Quaternion::Euler(270, 0, 0), Quaternion::Euler(225, 0, 0),
                                    Quaternion::Euler(180, 0, 0), Quaternion::Euler(135, 0, 0)};

  // Starts a turn to colour `valor` (a negative index means 7).
  void setrotation(int valor);
  // Retargets a turn without restarting its clock.
  void rolltotext(int valor);

  void Update() override;

  static constexpr float kTurnFactor = 0.25f;
  static constexpr float kTurnSeconds = 1.5f;
};

}  // namespace gs
