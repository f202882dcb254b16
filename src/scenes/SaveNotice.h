#pragma once
#include <string>

#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"

namespace gs {

// A strip across the top of the screen telling the player that progress cannot be saved.
// Kept across scene loads and shown once, for `seconds` of real time, above everything.
class SaveNotice : public Component {
 public:
  static constexpr const char* kText = "Progress cannot be saved: the save file cannot be written";

  // Builds the kept canvas with the notice; returns its root.
  static GameObject* Show(float seconds = 8);

  float seconds = 8;
  void Start() override;

 private:
  Routine HideLater();
};

}  // namespace gs
