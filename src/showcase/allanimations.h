#pragma once
#include <array>
#include <string>

#include "engine/object/Component.h"

namespace gs {

// A display robot: strikes a random pose that suits its weapon and whether it flies.
class allanimations : public Component {
 public:
  int weapon = 0;  // 0 none, 1 one-handed, 2 two-handed
  bool fly = false;
  int anim = 0;    // the pose chosen
  std::array<std::string, 11> animname = {"0flyA",    "0flyB",    "0groundA", "0groundB", "0groundC", "0groundD",
                                          "1ground",  "2fly",     "2groundA", "2groundB", "2groundC"};

  void Start() override;
};

}  // namespace gs
