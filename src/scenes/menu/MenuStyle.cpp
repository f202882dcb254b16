/*
 * Shared pieces for building the menu's panels: click handlers that call the menu manager,
 * full-screen panels with a title that start hidden, and back buttons that are also entered in the
 * back key's list of layers.
 */
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/MenuBackKey.h"
#include "progression/MenuManager.h"
#include "scenes/menu/MenuParts.h"
#include "engine/ui/StringTable.h"

namespace gs::MenuStyle {

// The manager is looked up at each press, not when the button is built, so a press with no
// instance does nothing.
std::function<void()> OnMenu(void (MenuManager::*op)()) {
  return [op] {
    if (MenuManager* m = MenuManager::Instance) (m->*op)();
  };
}

GameObject* Screen(GameObject* parent, const std::string& name, const std::string& title) {
  GameObject* s = ui::AddPanel(parent, name, ui::Place::Fill(), kBackdrop)->gameObject();
  ui::AddText(s, "Title", ui::Place::Top({0, -70}, {1200, 120}), title, 88, TextAnchor::MiddleCenter, kGold);
  s->SetActive(false);
  return s;
}

void AddBack(MenuBuild& b, GameObject* screen, const std::string& layer, std::function<void()> onClick) {
  Button* back =
      ui::AddButton(screen, "Back", ui::Place::TopLeft({80, -70}, {240, 120}), T("menu.back"), std::move(onClick), kGrey);
  // Later panels are drawn over earlier ones, so they come first for the back key.
  b.backKey->layers.insert(b.backKey->layers.begin(), MenuBackKey::Layer{layer, screen, back});
}

}  // namespace gs::MenuStyle
