#include "play/PauseKeys.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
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

bool PauseKeys::Pressed() {
  return Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P) || Input::GetPadButtonDown(PadButton::Start);
}

void PauseKeys::Update() {
  if (!Pressed()) return;
  GameManager* gm = GameManager::Instance;
  GameUiManager* ui = GameUiManager::Instance;
  if (!gm || !ui) return;
  GameObject* panel = ui->PausePanel.get();
  if (panel && panel->activeInHierarchy()) {
    if (Transform* resume = panel->transform().Find("Resume"))
      if (Button* b = Usable(resume->gameObject())) b->onClick.Raise();
    return;
  }
  if (!gm->GameStart) return;
  if (Button* b = Usable(gm->pauseBtn.get())) b->onClick.Raise();
}

}  // namespace gs
