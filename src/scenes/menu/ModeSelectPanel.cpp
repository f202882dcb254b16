#include "engine/ui/Button.h"
#include "progression/MenuManager.h"
#include "scenes/menu/MenuParts.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;
}  // namespace

// Career or arena.
void MenuPanels::BuildModeSelectPanel(MenuBuild& b) {
  GameObject* panel = Screen(b.canvas, "ModeSelectionPanel", T("mode.choose_a_mode"));
  b.menu->ModeSelectionPanel = panel;
  Button* career = ui::AddButton(panel, "CareerButton", Place::Centre({-420, -20}, {720, 520}), "",
                                 OnMenu(&MenuManager::CarrerModeBtn), kGood);
  career->focusFirst = true;
  ui::AddText(career->gameObject(), "Name", Place::Top({0, -60}, {680, 120}), T("mode.career"), 96);
  ui::AddText(career->gameObject(), "Line", Place::Centre({0, -20}, {680, 80}), T("mode.30_levels_one_target_list_each"), 40);
  ui::AddText(career->gameObject(), "Line2", Place::Bottom({0, 70}, {680, 70}), T("mode.day_or_night_city"), 40);

  Button* arena = ui::AddButton(panel, "FreeModeButton", Place::Centre({420, -20}, {720, 520}), "",
                                OnMenu(&MenuManager::FreeModeSelection), kHot);
  ui::AddText(arena->gameObject(), "Name", Place::Top({0, -60}, {680, 120}), T("mode.arena"), 96);
  ui::AddText(arena->gameObject(), "Line", Place::Centre({0, -20}, {680, 80}), T("mode.120_seconds_against_rivals"), 40);
  ui::AddText(arena->gameObject(), "BestLabel", Place::Bottom({-80, 70}, {200, 70}), T("mode.best"), 44, TextAnchor::MiddleRight,
              kGold);
  b.menu->_FreeModeHighscoreText = ui::AddText(arena->gameObject(), "Best", Place::Bottom({140, 70}, {200, 70}), "0",
                                               52, TextAnchor::MiddleLeft, kGold);
  AddBack(b, panel, "modeSelect", OnMenu(&MenuManager::ModeSelBackButton));
}

}  // namespace gs
