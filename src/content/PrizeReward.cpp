#include "content/PrizeReward.h"

#include <map>

#include "engine/ui/Sprite.h"
#include "content/Pictures.h"

namespace gs {

std::shared_ptr<Sprite> PrizePicture(const std::string& name) {
  // The level prizes name their pictures by what they pay; the picture library by what it shows.
  static const std::map<std::string, std::string> kLevelNames = {
      {"rage", "charge_rage"}, {"beam", "charge_beam"},
      {"speedBottle", "bottle_speed"}, {"damageBottle", "bottle_damage"}};
  auto it = kLevelNames.find(name);
  const std::string& picture = it == kLevelNames.end() ? name : it->second;
  return Pictures::Has(picture) ? Pictures::Get(picture) : nullptr;
}

Tovi_Reward RewardOf(const PrizeDef& p) {
  Tovi_Reward r;
  r._name = p._name;
  r.value = p.value;
  r._sp = p._sp.empty() ? nullptr : PrizePicture(p._sp);
  r.addValue = p.addValue;
  r.prefsValue = p.prefsValue;
  r.priority = p.priority;
  return r;
}

}  // namespace gs
