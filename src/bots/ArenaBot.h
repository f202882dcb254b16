#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Manager;

// The autoplay bot's arena half: during the match it hunts the nearest rival of a lower
// level and runs from any higher-level rival close by (otherwise the level bot keeps
// wrecking the city to grow); afterwards it declines the second chance and walks the end
// screens to the rewards panel. Runs after the level bot in the frame, so its steering wins.
class ArenaBot : public Component {
 public:
  float fleeRadius = 16;   // a bigger rival this close is run from
  float huntRadius = 150;  // a smaller rival this close is chased
  float answerDelay = 0.5f;  // real seconds before pressing an end-screen button

  void LateUpdate() override;
  // What the bot is doing: 0 leaving it to the level bot, 1 hunting, -1 fleeing.
  int mode() const { return mode_; }
  GameObject* quarry() const { return quarry_.get(); }

 private:
  bool Answer(bool shown);
  void Steer(Manager& m);
  int mode_ = 0;
  Handle<GameObject> quarry_;
  float seenAt_ = -1;
};

}  // namespace gs
