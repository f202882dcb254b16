/*
 * Builds the hidden screen that offers career or arena as two large cards. Each card is a button
 * with an empty label and separate texts laid over it, and its press goes to MenuManager, which is
 * also handed the panel and the arena's best-score text.
 */
#include "engine/ui/Button.h"
#include "progression/MenuManager.h"
#include "scenes/menu/MenuParts.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;
}  // namespace

// Career or arena.
void MenuPanels::BuildModeSelectPanel(MenuBuild& b) {
  GameObject* panel = Screen(b.canvas, "ModeSelectionPanel", "CHOOSE A MODE");
  b.menu->ModeSelectionPanel = panel;
  // The cards are 720 wide and centred 420 to either side of the middle, which leaves a gap of 120
  // between them.
  Button* career = ui::AddButton(panel, "CareerButton", Place::Centre({-420, -20}, {720, 520}), "",
                                 OnMenu(&MenuManager::CarrerModeBtn), kGood);
  career->focusFirst = true;
  ui::AddText(career->gameObject(), "Name", Place::Top({0, -60}, {680, 120}), "CAREER", 96);
  ui::AddText(career->gameObject(), "Line", Place::Centre({0, -20}, {680, 80}), "30 levels, one target list each", 40);
  ui::AddText(career->gameObject(), "Line2", Place::Bottom({0, 70}, {680, 70}), "day or night city", 40);

  Button* arena = ui::AddButton(panel, "FreeModeButton", Place::Centre({420, -20}, {720, 520}), "",
                                OnMenu(&MenuManager::FreeModeSelection), kHot);
  ui::AddText(arena->gameObject(), "Name", Place::Top({0, -60}, {680, 120}), "ARENA", 96);
  ui::AddText(arena->gameObject(), "Line", Place::Centre({0, -20}, {680, 80}), "120 seconds against rivals", 40);
  ui::AddText(arena->gameObject(), "BestLabel", Place::Bottom({-80, 70}, {200, 70}), "BEST", 44, TextAnchor::MiddleRight,
              kGold);
  // The manager keeps this text so it can write the score; "0" stands until then.
  b.menu->_FreeModeHighscoreText = ui::AddText(arena->gameObject(), "Best", Place::Bottom({140, 70}, {200, 70}), "0",
                                               52, TextAnchor::MiddleLeft, kGold);
  AddBack(b, panel, "modeSelect", OnMenu(&MenuManager::ModeSelBackButton));
}

}  // namespace gs
