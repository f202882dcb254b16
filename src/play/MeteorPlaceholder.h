#pragma once
#include "platform/object/GameObject.h"

namespace gs {

// Stands in for the falling meteor until meteors land: shows where one would strike and
// reports the strike finished, so the driver schedules the next.
class MeteorPlaceholder : public Component {
 public:
  float lifetime = 3;
  void OnEnable() override;
  Routine Fall();
};

}  // namespace gs
