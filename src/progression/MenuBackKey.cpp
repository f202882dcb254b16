/*
 * Turns a back press into one step on the topmost shown panel. Back and VisiblePanel test the
 * panels in the same order (loading, quit question, layers, main), and a change to one must be
 * made in the other.
 */
#include "progression/MenuBackKey.h"

#include "core/Controls.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/diag/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "progression/MenuManager.h"

namespace gs {

MenuBackKey* MenuBackKey::Instance = nullptr;

GS_RESET_STATICS(MenuBackKey) { MenuBackKey::Instance = nullptr; }

namespace {
bool Shown(const Handle<GameObject>& h) {
  GameObject* g = h.get();
  return g && g->activeInHierarchy();
}
}  // namespace

void MenuBackKey::Awake() { Instance = this; }

// Awake lets the newest instance win, so an older one destroyed later must not clear the pointer.
void MenuBackKey::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MenuBackKey::Update() {
  const bool pressed = Controls::Down(Action::Back) || Input::GetKeyDown(Key::AppBack);
  // Esc that ends typing in the name field is not also a step back.
  if (pressed && !typing_) Back();
}

// Runs after Update, so Update sees the state of the frame before, even if the field gives up the
// keys on the very press that ends typing.
void MenuBackKey::LateUpdate() {
  UiSystem* ui = UiSystem::current();
  typing_ = ui && ui->keysTaken();
}

void MenuBackKey::Back() {
  if (Shown(loadingScreen)) return;
  if (Shown(quitPanel)) {
    if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
    SetActive(quitPanel, false);
    return;
  }
  for (Layer& l : layers)
    if (Shown(l.panel)) {
      // A shown layer without a back button still uses up the press, so the quit question does not
      // open over it.
      if (Button* b = l.back.get()) b->onClick.Raise();
      return;
    }
  if (Shown(mainPanel)) {
    if (MenuManager::Instance) MenuManager::Instance->PanelOpenSound();
    SetActive(quitPanel, true);
  }
}

std::string MenuBackKey::VisiblePanel() const {
  if (Shown(loadingScreen)) return "loading";
  if (Shown(quitPanel)) return "quit";
  for (const Layer& l : layers)
    if (Shown(l.panel)) return l.name;
  return Shown(mainPanel) ? "main" : "none";
}

}  // namespace gs
