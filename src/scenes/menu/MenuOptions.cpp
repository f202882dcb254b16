#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "progression/OptionsScreen.h"
#include "progression/MenuBackKey.h"
#include "progression/MenuManager.h"
#include "scenes/OptionsPanel.h"
#include "scenes/menu/MenuParts.h"

namespace gs {

// The options screen over the menu, opened by the main panel's OPTIONS button; the back key
// closes the reset question, the controls page and the screen, topmost first. A language
// chosen here builds the menu again, which opens on this screen at its language row.
void MenuPanels::BuildOptions(MenuBuild& b) {
  OptionsPanelParts o = OptionsPanel::Build(b.canvas, [] {
    if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
  });
  b.optionsButton->onClick.Subscribe([h = Handle<GameObject>(o.panel)] {
    if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
    SetActive(h, true);
  });
  auto& layers = b.backKey->layers;
  layers.insert(layers.begin(), MenuBackKey::Layer{"options", o.panel, o.back});
  layers.insert(layers.begin(), MenuBackKey::Layer{"controls", o.controls, o.controlsBack});
  layers.insert(layers.begin(), MenuBackKey::Layer{"resetProgress", o.resetQuestion, o.resetNo});
  o.screen->menuRebuilds = true;
  if (OptionsScreen::reopen.pending) {
    const bool ring = OptionsScreen::reopen.ring;
    OptionsScreen::reopen = {};
    o.panel->SetActive(true);
    if (UiSystem* ui = UiSystem::current()) {
      ui->focus().SetFocus(o.languageMore);
      if (!ring) ui->focus().HideRing();
    }
  }
}

}  // namespace gs
