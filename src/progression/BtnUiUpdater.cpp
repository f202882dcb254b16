/*
 * Puts the level's title on its button when enabled and passes a click on as the level number.
 */
#include "progression/BtnUiUpdater.h"

#include "engine/ui/Text.h"
#include "progression/LevelSelManager.h"

namespace gs {

void BtnUiUpdater::OnEnable() {
  if (Text* t = LevelTitleText.get()) t->text = LevelTitle;
}

void BtnUiUpdater::UpdateUI() {
  if (LevelSelManager* m = _levelSelManager.get()) m->Select(LevelNum);
}

}  // namespace gs
