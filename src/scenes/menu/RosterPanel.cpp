#include "platform/ui/Button.h"
#include "progression/MenuManager.h"
#include "progression/PlayerSelManager.h"
#include "scenes/menu/MenuParts.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;

std::function<void()> OnRoster(std::function<void(PlayerSelManager&)> op) {
  return [op] {
    if (MenuManager* m = MenuManager::Instance)
      if (PlayerSelManager* r = m->PlayerManager.get()) op(*r);
  };
}
}  // namespace

// The roster's panel over the selection stage: faction tabs, paging, select, and the two
// ways on (the career's next step, or straight into the arena when it came from there).
// The roster work replaces this with unlocking by coins, advertisements and levels.
void MenuPanels::BuildRosterPanel(MenuBuild& b) {
  GameObject* panel = ui::AddNode(b.canvas, "PlayerSelectionPanel", Place::Fill());
  panel->SetActive(false);
  b.menu->PlayerSelectionPanel = panel;
  PlayerSelManager* roster = b.menu->PlayerManager.get();

  ui::AddText(panel, "Title", Place::Top({0, -70}, {1100, 120}), "CHOOSE YOUR CREATURE", 80, TextAnchor::MiddleCenter,
              kGold);
  ui::AddButton(panel, "VantorTab", Place::TopLeft({80, -230}, {330, 110}), "VANTOR",
                OnRoster([](PlayerSelManager& r) { r.ChangePlayerType(0); }), kBlue, 44);
  ui::AddButton(panel, "ZorboPlunkTab", Place::TopLeft({430, -230}, {330, 110}), "ZORBO/PLUNK",
                OnRoster([](PlayerSelManager& r) { r.ChangePlayerType(1); }), Color::Hex(0x6A4C93), 40);
  GameObject* card = ui::AddPanel(panel, "NameCard", Place::Left({80, 20}, {680, 150}), kCard)->gameObject();
  roster->_nameText = ui::AddText(card, "CreatureName", Place::Fill(), "", 64, TextAnchor::MiddleCenter);
  roster->PreviousButton = ui::AddButton(panel, "PreviousCreature", Place::Left({80, -160}, {200, 130}), "<",
                                         OnRoster([](PlayerSelManager& r) { r.PreviousPlayer(); }), kGrey, 72)
                               ->gameObject();
  roster->NextButton = ui::AddButton(panel, "NextCreature", Place::Left({560, -160}, {200, 130}), ">",
                                     OnRoster([](PlayerSelManager& r) { r.nextPlayer(); }), kGrey, 72)
                           ->gameObject();
  roster->SelectButton = ui::AddButton(panel, "SelectCreature", Place::Left({300, -160}, {240, 130}), "SELECT",
                                       OnMenu(&MenuManager::selectChar), kGood, 48)
                             ->gameObject();
  roster->_playFreeModeBtn = ui::AddButton(panel, "PlayFreeMode", Place::BottomRight({-80, 80}, {560, 150}),
                                           "PLAY ARENA", OnMenu(&MenuManager::PlayFreeMode), kHot, 64)
                                 ->gameObject();
  roster->_playFreeModeBtn->SetActive(false);
  ui::AddButton(panel, "RosterNext", Place::BottomLeft({80, 80}, {560, 150}), "PLAY / NEXT",
                OnMenu(&MenuManager::PlayandNextButton), kGood, 60);
  AddBack(b, panel, "roster", OnMenu(&MenuManager::BackButton));
}

}  // namespace gs
