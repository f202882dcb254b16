/*
 * Builds the level screen: a grid of numbered level buttons on the left, and on the right a
 * preview with three prize slots and the play button. Each cell gets a BtnUiUpdater holding its
 * number, title and prizes; the LevelSelManager on the panel collects the cells, their lock
 * overlays and the prize slots. A tap updates the cell's UI, and the play button asks the manager
 * to start the selected level. The manager is created before the cells, since they store a pointer
 * to it and append to its lists.
 */
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTween.h"
#include "progression/BtnUiUpdater.h"
#include "progression/LevelSelManager.h"
#include "progression/MenuManager.h"
#include "progression/RewardUiUpdater.h"
#include "content/ContentLoader.h"
#include "content/PrizeReward.h"
#include "scenes/menu/MenuParts.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

using ui::Place;
using namespace MenuStyle;

constexpr int kPrizeSlots = 3;
const Vector2 kCell{180, 144};

// A gold frame around the cell, shown while its level is selected.
GameObject* AddHighlight(GameObject* cell) {
  GameObject* frame = ui::AddNode(cell, "Highlight", Place::Fill());
  // The bars lie just outside the cell: 180 + 2 * 8 = 196 wide and 160 high, so they meet at the
  // corners.
  const float w = kCell.x + 16, h = kCell.y + 16, t = 8;
  ui::AddPanel(frame, "Top", Place::Top({0, 8}, {w, t}), kGold)->raycastTarget = false;
  ui::AddPanel(frame, "Bottom", Place::Bottom({0, -8}, {w, t}), kGold)->raycastTarget = false;
  ui::AddPanel(frame, "Left", Place::Left({-8, 0}, {t, h}), kGold)->raycastTarget = false;
  ui::AddPanel(frame, "Right", Place::Right({8, 0}, {t, h}), kGold)->raycastTarget = false;
  frame->SetActive(false);
  return frame;
}

// A veil that dims the cell and a padlock in its corner: the lock reads by its shape, not
// only by colour, and the number and title stay readable.
GameObject* AddLock(GameObject* cell) {
  Image* veil = ui::AddPanel(cell, "Lock", Place::Fill(), Color::Hex(0x000000, 0.45f));
  // The overlay covers the whole button, so it must let presses through for a tap to reach the
  // button.
  veil->raycastTarget = false;
  GameObject* lock = veil->gameObject();
  GameObject* pad = ui::AddNode(lock, "Padlock", Place::TopRight({-8, -8}, {44, 52}));
  ui::AddImage(pad, "Shackle", Place::Top({0, 0}, {32, 32}), Sprite::Named("ring"), Color::Hex(0xD9D9D9))
      ->raycastTarget = false;
  ui::AddPanel(pad, "Body", Place::Bottom({0, 0}, {44, 32}), Color::Hex(0xD9D9D9))->raycastTarget = false;
  ui::AddPanel(pad, "Keyhole", Place::Bottom({0, 8}, {8, 14}), Color::Hex(0x333333))->raycastTarget = false;
  return lock;
}

// def may be null: the cell then keeps the component's default title and has no prizes. It is read
// only here and not kept.
void AddLevelButton(GameObject* grid, LevelSelManager& sel, int number, const LevelDef* def) {
  Button* button = ui::AddButton(grid, "Level " + std::to_string(number), Place::Centre({}, kCell), "", {}, kBlue);
  GameObject* cell = button->gameObject();
  auto* btn = cell->AddComponent<BtnUiUpdater>();
  btn->LevelNum = number;
  btn->_thisBtn = button;
  btn->_levelSelManager = &sel;
  // The title in the player's language (the component's own default included).
  if (def && !def->LevelTitle.empty()) btn->LevelTitle = def->LevelTitle;
  // LevelTitle is a key up to here and shown text afterwards, so the lookup must come after the
  // override and run once.
  btn->LevelTitle = T("levels.title." + btn->LevelTitle);
  if (def) {
    for (const PrizeDef& p : def->prizes) btn->prizes.push_back(RewardOf(p));
  }
  // Left of the padlock's corner, so a two-digit number stays clear of it.
  // The title takes three lines in a long language.
  ui::AddText(cell, "Number", Place::TopLeft({0, -2}, {kCell.x - 40, 56}), std::to_string(number), 48);
  btn->LevelTitleText = ui::AddText(cell, "Title", Place::Bottom({0, 4}, {kCell.x - 12, 74}), "", 26);
  btn->LevelTitleText->wrap = true;
  btn->Highlight = AddHighlight(cell);
  // LockedImg and levelButtons each gain one entry per call, so the same index, number - 1, means
  // the same level in both.
  sel.LockedImg.push_back(AddLock(cell));
  // Captures a Handle rather than the raw pointer and checks it at press time, so a late press
  // does not touch a destroyed cell.
  button->onClick.Subscribe([h = Handle<BtnUiUpdater>(btn)] {
    if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
    if (BtnUiUpdater* b = h.get()) b->UpdateUI();
  });
  sel.levelButtons.push_back(btn);
}

void AddPrizeSlot(GameObject* row, LevelSelManager& sel, int i) {
  // Slots are 170 wide on a step of 186, which leaves 16 between them.
  GameObject* slot = ui::AddPanel(row, "Prize " + std::to_string(i + 1),
                                  Place::Left({static_cast<float>(i) * 186.0f, 0}, {170, 200}), kCard)
                         ->gameObject();
  auto* ui = slot->AddComponent<RewardUiUpdater>();
  ui->PrizeImg = ui::AddImage(slot, "Picture", Place::Top({0, -20}, {100, 100}), nullptr);
  ui->PrizeTxt = ui::AddText(slot, "Amount", Place::Bottom({0, 14}, {160, 60}), "", 44);
  auto* pop = slot->AddComponent<UiTween>();
  pop->kind = UiTween::Kind::ScalePulse;
  // The pulse does not play when the slot appears; it has to be started.
  pop->playOnEnable = false;
  pop->duration = 0.35f;
  sel.rewardUis.push_back(ui);
}

}  // namespace

void MenuPanels::BuildLevelSelectPanel(MenuBuild& b) {
  GameObject* panel = Screen(b.canvas, "VantorLevelSelPanel", T("levels.select_a_level"));
  b.menu->VantorLevelSelPanel = panel;
  auto* sel = panel->AddComponent<LevelSelManager>();

  // Every career plays one list; the first holds what the level buttons show.
  const auto& levels = b.content->levels.careers[0].levels;
  // The cap keeps a longer table from making more buttons than the level limit.
  const int count = std::min(static_cast<int>(levels.size()), LevelTable::kMaxLevels);
  // Six columns fill the width exactly: 6 * 180 + 5 * 12 = 1140; the height holds five rows, 5 *
  // 144 + 4 * 12 = 768.
  GameObject* grid = ui::AddGrid(panel, "Levels", Place::TopLeft({80, -220}, {1140, 768}), kCell, {12, 12}, 6);
  // Levels are numbered from 1, the table from 0.
  for (int n = 1; n <= count; ++n) AddLevelButton(grid, *sel, n, &levels[static_cast<size_t>(n - 1)]);

  GameObject* side = ui::AddPanel(panel, "Preview", Place::TopRight({-80, -220}, {580, 760}), kCard)->gameObject();
  ui::AddText(side, "PrizesTitle", Place::Top({0, -30}, {540, 80}), T("levels.prizes"), 56, TextAnchor::MiddleCenter, kGold);
  GameObject* row = ui::AddNode(side, "PrizeSlots", Place::Top({0, -140}, {540, 200}));
  for (int i = 0; i < kPrizeSlots; ++i) AddPrizeSlot(row, *sel, i);
  sel->_playBtn = ui::AddButton(side, "PlayLevel", Place::Bottom({0, 60}, {500, 170}), T("levels.play"),
                                [h = Handle<LevelSelManager>(sel)] {
                                  if (LevelSelManager* s = h.get()) s->StartSelectedLevel();
                                },
                                kGood, 96)
                      ->gameObject();
  sel->_playBtn->GetComponent<Button>()->focusFirst = true;
  AddBack(b, panel, "levelSelect", OnMenu(&MenuManager::LevelselBackButton));

  // The second career's panel is never shown: both careers open the one above.
  GameObject* other = ui::AddNode(b.canvas, "ZorboLevelSelPanel", Place::Fill());
  other->SetActive(false);
  b.menu->ZorboLevelSelPanel = other;
}

}  // namespace gs
