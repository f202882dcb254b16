#include "play/PauseKeys.h"

#include "core/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "progression/MenuBackKey.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"

namespace gs {

namespace {
// The button as a player would find it: shown, in the hierarchy, and interactable.
Button* Usable(GameObject* g) {
  if (!g || !g->activeInHierarchy()) return nullptr;
  auto* b = g->GetComponent<Button>();
  return b && b->isActiveAndEnabled() && b->IsInteractable() ? b : nullptr;
}
}  // namespace

bool PauseKeys::Pressed() { return Controls::Down(Action::Pause); }

bool PauseKeys::PressPause() {
  GameManager* gm = GameManager::Instance;
  GameUiManager* ui = GameUiManager::Instance;
  if (!gm || !ui || !gm->GameStart) return false;
  if (GameObject* panel = ui->PausePanel.get(); panel && panel->activeInHierarchy()) return false;
  Button* b = Usable(gm->pauseBtn.get());
  if (!b) return false;
  b->onClick.Raise();
  return true;
}

void PauseKeys::Update() {
  const bool pause = Pressed();
  if (!pause && !Controls::Down(Action::Back)) return;
  GameUiManager* ui = GameUiManager::Instance;
  if (!ui) return;
  GameObject* panel = ui->PausePanel.get();
  if (panel && panel->activeInHierarchy()) {
    // Not through a screen opened from the panel (the options): the back key closes that.
    if (MenuBackKey::Instance && MenuBackKey::Instance->VisiblePanel() != "none") return;
    if (Transform* resume = panel->transform().Find("Resume"))
      if (Button* b = Usable(resume->gameObject())) b->onClick.Raise();
    return;
  }
  if (pause) PressPause();
}

}  // namespace gs
