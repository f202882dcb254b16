#pragma once
#include <memory>
#include <string>

namespace gs {

struct Sprite;

// One prize: level prizes, the level-select preview and the spin wheel share it.
struct Tovi_Reward {
  std::string _name;                // shown when addValue is false
  int value = 0;                    // the amount
  std::shared_ptr<Sprite> _sp;      // picture
  bool addValue = true;             // add to the stored integer (else replace it)
  std::string prefsValue = "Coins"; // the settings key the prize pays into
  int priority = 100;               // 0..100: weight on the spin wheel
};

}  // namespace gs
