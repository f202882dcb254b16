/*
 * Builds the screen where the player picks one of two careers: two large cards side by side and a
 * back button. Each press calls a MenuManager method through OnMenu, and the panel is stored in
 * the menu so the manager can reach it.
 */
#include "engine/ui/Button.h"
#include "progression/MenuManager.h"
#include "scenes/menu/MenuParts.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;
}  // namespace

// The two careers: one level list and one progress, in a day or a night city.
void MenuPanels::BuildCareerTypePanel(MenuBuild& b) {
  GameObject* panel = Screen(b.canvas, "ChooseCareerTypePanel", "CHOOSE A CAREER");
  b.menu->ChooseCareerTypePanel = panel;
  // The caption is empty because the name and line are added as child texts. At 720 wide and 420
  // off centre, the cards leave a gap of 120.
  Button* day = ui::AddButton(panel, "VantorCareer", Place::Centre({-420, -20}, {720, 520}), "",
                              OnMenu(&MenuManager::VantorModeSelected), Color::Hex(0x4EA8DE));
  day->focusFirst = true;
  ui::AddText(day->gameObject(), "Name", Place::Top({0, -60}, {680, 120}), "VANTOR", 96);
  ui::AddText(day->gameObject(), "Line", Place::Centre({0, -20}, {680, 80}), "DAY CITY", 56, TextAnchor::MiddleCenter,
              kGold);
  Button* night = ui::AddButton(panel, "ZorboPlunkCareer", Place::Centre({420, -20}, {720, 520}), "",
                                OnMenu(&MenuManager::ZorboPlunkModeSelected), Color::Hex(0x3C096C));
  ui::AddText(night->gameObject(), "Name", Place::Top({0, -60}, {680, 120}), "ZORBO/PLUNK", 88);
  ui::AddText(night->gameObject(), "Line", Place::Centre({0, -20}, {680, 80}), "NIGHT CITY", 56,
              TextAnchor::MiddleCenter, Color::Hex(0x9BF6FF));
  AddBack(b, panel, "careerType", OnMenu(&MenuManager::CareerModeBackBtn));
}

}  // namespace gs
