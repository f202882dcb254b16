/*
 * Fills one prize slot with the amount or, without addValue, the name; empty handles are skipped.
 */
#include "progression/RewardUiUpdater.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gs {

void RewardUiUpdater::UpdateRewards(const Tovi_Reward& prize) {
  if (Text* t = PrizeTxt.get()) t->text = prize.addValue ? std::to_string(prize.value) : prize._name;
  if (Image* i = PrizeImg.get()) i->sprite = prize._sp;
}

}  // namespace gs
