#include "scenes/content/PrizeReward.h"

#include "platform/ui/Sprite.h"

namespace gs {

Tovi_Reward RewardOf(const PrizeDef& p) {
  Tovi_Reward r;
  r._name = p._name;
  r.value = p.value;
  r._sp = p._sp.empty() ? nullptr : Sprite::Named(p._sp);
  r.addValue = p.addValue;
  r.prefsValue = p.prefsValue;
  r.priority = p.priority;
  return r;
}

}  // namespace gs
