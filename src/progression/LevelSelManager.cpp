#include "progression/LevelSelManager.h"

#include <algorithm>
#include <string>

#include "ads/AdsManager.h"
#include "core/Keys.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/BtnUiUpdater.h"
#include "progression/LoadingProgress.h"
#include "progression/MenuManager.h"
#include "progression/RewardUiUpdater.h"

namespace gs {

int LevelSelManager::levelNumber = 1;

GS_RESET_STATICS(LevelSelManager) { LevelSelManager::levelNumber = 1; }

int LevelSelManager::ClampToButtons(int n) const {
  const int count = static_cast<int>(levelButtons.size());
  return std::clamp(n, 1, std::max(1, count));
}

BtnUiUpdater* LevelSelManager::ButtonAt(int index) const {
  if (index < 0 || index >= static_cast<int>(levelButtons.size())) return nullptr;
  return levelButtons[static_cast<size_t>(index)].get();
}

void LevelSelManager::OnEnable() {
  for (auto& b : levelButtons)
    if (BtnUiUpdater* btn = b.get()) SetActive(btn->Highlight, false);
  const std::string key = Keys::LvlUnlock(MenuManager::_selectedCareerMode);
  const int stored = Prefs::GetInt(key, Keys::LvlUnlockSelectDefault);
  // Progress past the last button is real (the last level has been won) and is kept; a
  // value below 1 can only be damage and would never unlock anything again, so it heals to 1.
  Prefs::SetInt(key, std::max(1, stored));
  const int n = ClampToButtons(stored);
  for (size_t j = 0; j < levelButtons.size(); ++j) {
    const bool locked = static_cast<int>(j) >= n;
    if (BtnUiUpdater* btn = levelButtons[j].get()) btn->locked = locked;
    if (j < LockedImg.size()) SetActive(LockedImg[j], locked);
  }
  Select(n);
  Log::Info(std::to_string(stored));
}

void LevelSelManager::Select(int k) {
  // The play driver picks the level object by this number, so it never leaves the buttons.
  levelNumber = ClampToButtons(k);
  UpdateBtnsUI(levelNumber);
}

void LevelSelManager::UpdateBtnsUI(int k) {
  for (auto& b : levelButtons)
    if (BtnUiUpdater* btn = b.get()) SetActive(btn->Highlight, false);
  BtnUiUpdater* chosen = ButtonAt(k - 1);
  if (!chosen) return;
  SetActive(chosen->Highlight, true);
  SetActive(_playBtn, !chosen->locked);
  // Slots beyond the level's prizes are hidden; prizes beyond the slots are not shown.
  for (size_t i = 0; i < rewardUis.size(); ++i) {
    RewardUiUpdater* slot = rewardUis[i].get();
    if (!slot) continue;
    const bool used = i < chosen->prizes.size();
    slot->gameObject()->SetActive(used);
    if (!used) continue;
    if (auto* tween = slot->GetComponent<UiTween>()) tween->Restart();
    slot->UpdateRewards(chosen->prizes[i]);
  }
}

void LevelSelManager::StartSelectedLevel() {
  // The routine hides this panel, which would stop a routine of its own; the menu, which
  // stays up until the play scene replaces it, runs it.
  MenuManager* menu = MenuManager::Instance;
  if (menu && menu->isActiveAndEnabled())
    menu->StartCoroutine(LoadAsynchronously());
  else
    StartCoroutine(LoadAsynchronously());
}

Routine LevelSelManager::LoadAsynchronously() {
  MenuManager* menu = MenuManager::Instance;
  if (menu) {
    SetActive(menu->VantorLevelSelPanel, false);
    SetActive(menu->ZorboLevelSelPanel, false);
  }
  Prefs::SetInt(Keys::ModeToPlay, 0);
  auto op = SceneManager::LoadSceneAsync(2);
  Time::setTimeScale(1);
  if (menu) SetActive(menu->LoadingScreen, true);
  if (AdsManager::instance) AdsManager::instance->CloseBanner();
  while (!op->isDone()) {
    menu = MenuManager::Instance;
    if (Text* t = menu ? menu->LoadingScreenPercentText.get() : nullptr) t->text = LoadPercentText(op->progress());
    co_await NextFrame();
  }
}

}  // namespace gs
