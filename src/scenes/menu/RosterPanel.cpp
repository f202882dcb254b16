/*
 * Lays the roster's controls over the stage and wires them to the managers. Presses travel through
 * MenuManager to its PlayerSelManager, while the texts, bars and buttons built here are stored in
 * that roster's fields, or in each model's PlayerStatus, to be updated later. The stage has to be
 * built first, because the roster object and its lists of models come from there. The notices live
 * on a canvas of their own, apart from the panel.
 */
#include "creature/PlayerStatus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "progression/CurrencyUi.h"
#include "progression/MenuManager.h"
#include "progression/PlayerSelManager.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/play/PlayLayout.h"
#include "scenes/CanvasFit.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {
using ui::Place;
using namespace MenuStyle;

// Reaches the roster through the menu manager at each press. Either one may be absent, and then
// the press does nothing.
std::function<void()> OnRoster(void (PlayerSelManager::*op)()) {
  return [op] {
    if (MenuManager* m = MenuManager::Instance)
      if (PlayerSelManager* r = m->PlayerManager.get()) (r->*op)();
  };
}
// The faction number is copied into the handler, so each tab keeps its own: 0 picks the first
// faction and 1 the second, in the order the stage fills its lists.
std::function<void()> OnFaction(int faction) {
  return [faction] {
    if (MenuManager* m = MenuManager::Instance)
      if (PlayerSelManager* r = m->PlayerManager.get()) r->ChangePlayerType(faction);
  };
}

// The notice is returned hidden, and the caller has to keep the pointer in order to show it later.
GameObject* Notice(GameObject* parent, const char* name, const Place& place, const std::string& line, Color c) {
  GameObject* n = ui::AddPanel(parent, name, place, c)->gameObject();
  ui::AddText(n, "Line", Place::Fill(20), line, 56)->bold = true;
  n->SetActive(false);
  return n;
}

// The four statistic bars; each shows a value from 0 to 1 and takes no input.
struct Bars {
  // BuildBars fills these four by position, so their order must stay the same as that of its
  // labels: walk, run, jump, health.
  Slider* walk;
  Slider* run;
  Slider* jump;
  Slider* health;
};
Bars BuildBars(GameObject* panel) {
  GameObject* card = ui::AddPanel(panel, "Stats", Place::TopLeft({80, -460}, {680, 260}), kCard)->gameObject();
  const char* labels[] = {"WALK", "RUN", "JUMP", "HEALTH"};
  const Color fills[] = {kGood, kBlue, kWarm, kHot};
  Slider* s[4];
  for (int i = 0; i < 4; ++i) {
    // Rows step down by 60: the tops are at -20, -80, -140 and -200. The last label is 50 tall and
    // ends at -250, just inside the card's height of 260.
    const float y = -20.0f - 60.0f * static_cast<float>(i);
    ui::AddText(card, std::string(labels[i]) + "Label", Place::TopLeft({30, y}, {200, 50}),
                T(std::string("roster.stat.") + labels[i]), 36,
                TextAnchor::MiddleLeft, kGold);
    s[i] = ui::AddSlider(card, std::string(labels[i]) + "Bar", Place::TopLeft({230, y - 10}, {420, 30}), fills[i],
                         Color::Hex(0x3A506B));
    // The slider is used as a gauge, so it must not react to touch or take part in navigation.
    s[i]->interactable = false;
  }
  // Positional, so a bar added to the loop also needs a field in Bars and a place here.
  return {s[0], s[1], s[2], s[3]};
}

// Select, buy, watch to unlock and the level message share one place: the roster shows
// the one (or two) that fit the creature on show.
void BuildOffer(GameObject* panel, PlayerSelManager& r) {
  // Select and the level message each fill the whole row, so they can't be shown along with
  // another offer. Buy and watch are 330 wide at opposite ends of the 680 row, which leaves 20
  // between them, so those two can appear together.
  GameObject* row = ui::AddNode(panel, "Offer", Place::TopLeft({80, -740}, {680, 140}));
  r.SelectButton = ui::AddButton(row, "SelectCreature", Place::Fill(), T("roster.select"), OnMenu(&MenuManager::selectChar),
                                 kGood, 60)
                       ->gameObject();

  Button* buy = ui::AddButton(row, "BuyCreature", Place::Left({0, 0}, {330, 140}), "", OnRoster(&PlayerSelManager::Buy),
                              kWarm);
  r.BuyButton = buy->gameObject();
  ui::AddText(buy->gameObject(), "BuyLabel", Place::Top({0, -8}, {300, 56}), T("roster.buy"), 44);
  r.CoinImg = ui::AddImage(buy->gameObject(), "CoinIcon", Place::Bottom({-95, 22}, {44, 44}), Sprite::Named("circle"),
                           kGold)
                  ->gameObject();
  // The zeros here and in the texts below are placeholders; the roster holds the pointers and puts
  // in the real numbers.
  r.PriceText = ui::AddText(buy->gameObject(), "Price", Place::Bottom({25, 14}, {190, 60}), "0", 48,
                            TextAnchor::MiddleLeft, Color::white());

  Button* watch = ui::AddButton(row, "WatchToUnlock", Place::Right({0, 0}, {330, 140}), "",
                                OnRoster(&PlayerSelManager::WatchAdToUnlock), Color::Hex(0x6A4C93));
  r.UnlockWithAdBtn = watch->gameObject();
  ui::AddText(watch->gameObject(), "WatchLabel", Place::Top({0, -8}, {310, 56}), T("roster.watch_ad"), 34);
  r.AdsProgressBar = ui::AddBar(watch->gameObject(), "AdsProgress", Place::Bottom({-40, 24}, {210, 26}), kGold,
                                Color::Hex(0x3A506B));
  // Watched count, slash and needed count are three texts, so either number can change without
  // rebuilding the line. The node around them lets the roster hide the whole counter at once.
  GameObject* counter = ui::AddNode(watch->gameObject(), "AdsCounter", Place::Bottom({110, 8}, {130, 60}));
  r.AdsCounter = counter;
  r.AdsWatchedTxt = ui::AddText(counter, "AdsWatched", Place::Left({0, 0}, {44, 60}), "0", 36, TextAnchor::MiddleRight);
  ui::AddText(counter, "AdsSlash", Place::Centre({0, 0}, {24, 60}), "/", 36);
  r.TotalAdsToWatchTxt =
      ui::AddText(counter, "AdsNeeded", Place::Right({0, 0}, {44, 60}), "0", 36, TextAnchor::MiddleLeft);

  GameObject* level = ui::AddPanel(row, "UnlockAtLevel", Place::Fill(), kGrey)->gameObject();
  r.UnlockWithLevelMsg = level;
  ui::AddText(level, "LevelLine", Place::Left({30, 0}, {480, 100}), T("roster.unlocks_at_level"), 44, TextAnchor::MiddleLeft);
  r.UnlockLevelNumTxt =
      ui::AddText(level, "UnlockLevel", Place::Right({-30, 0}, {140, 100}), "0", 64, TextAnchor::MiddleRight, kGold);

  // The select button is left out of this list, so it is the one in view until the roster chooses
  // an offer.
  for (auto* h : {&r.BuyButton, &r.UnlockWithAdBtn, &r.UnlockWithLevelMsg}) SetActive(*h, false);
}

}  // namespace

// The roster's panel over the selection stage, laid out for a phone on its side: faction
// tabs, the name and bars of the creature on show and its offer down the left, paging
// arrows either side of the creature, and the two ways on along the bottom.
void MenuPanels::BuildRosterPanel(MenuBuild& b) {
  // A bare node instead of a backdrop panel, so that the creature on the stage stays visible
  // behind the controls.
  GameObject* panel = ui::AddNode(b.canvas, "PlayerSelectionPanel", Place::Fill());
  panel->SetActive(false);
  b.menu->PlayerSelectionPanel = panel;
  // Taken without a null check: BuildStage must have set PlayerManager and filled both model lists
  // before this runs.
  PlayerSelManager& r = *b.menu->PlayerManager.get();

  PlayLayout::Legible(ui::AddText(panel, "Title", Place::Top({-40, -70}, {1000, 120}), T("roster.choose_your_creature"), 72,
                                  TextAnchor::MiddleCenter, kGold));  // over the stage
  GameObject* money = ui::AddPanel(panel, "Balances", Place::TopRight({-80, -70}, {420, 130}), kCard)->gameObject();
  auto* balances = money->AddComponent<CurrencyUi>();
  balances->_coinsText = ui::AddText(money, "Coins", Place::Top({0, -5}, {380, 60}), "0", 48, TextAnchor::MiddleRight,
                                     kGold);
  balances->_gemsText = ui::AddText(money, "Crystals", Place::Bottom({0, 5}, {380, 60}), "0", 48,
                                    TextAnchor::MiddleRight, Color::Hex(0x9BF6FF));

  // The tabs' numbers, 0 here and 1 below, are indexes into the content's factions and must keep
  // to that order.
  r._loadVantorPlayers =
      ui::AddButton(panel, "VantorTab", Place::TopLeft({80, -210}, {330, 100}), T("roster.vantor"), OnFaction(0), kBlue, 44);
  r._LoadPlunkPlayers = ui::AddButton(panel, "ZorboPlunkTab", Place::TopLeft({430, -210}, {330, 100}), T("roster.zorbo_plunk"),
                                      OnFaction(1), Color::Hex(0x6A4C93), 40);
  // Each strip sits 4 below its tab: the tab starts at 210 and is 100 tall, so 210 + 100 + 4 =
  // 314. The roster keeps both strips so it can mark the open faction.
  r._loadVantorHighlight = ui::AddPanel(panel, "VantorHighlight", Place::TopLeft({80, -314}, {330, 12}), kGold)->gameObject();
  r._loadZorboHighlight =
      ui::AddPanel(panel, "ZorboHighlight", Place::TopLeft({430, -314}, {330, 12}), kGold)->gameObject();

  GameObject* card = ui::AddPanel(panel, "NameCard", Place::TopLeft({80, -340}, {680, 110}), kCard)->gameObject();
  Text* name = ui::AddText(card, "CreatureName", Place::Fill(), "", 64, TextAnchor::MiddleCenter);
  const Bars bars = BuildBars(panel);
  // Every model of both factions gets the same name text and the same four bars. That works
  // because one creature is on show at a time; two writing at once would overwrite each other. A
  // model added to the lists after this point would have none of them.
  for (auto* list : {&r._VantorPlayers, &r._ZorboPlunkPlayers})
    for (auto& m : *list)
      if (auto* st = m->GetComponent<PlayerStatus>()) {
        st->PlayerNameTxt = name;
        st->WalkSpeedSlider = bars.walk;
        st->RunningSlider = bars.run;
        st->JumpSlider = bars.jump;
        st->HealthSlider = bars.health;
      }

  BuildOffer(panel, r);
  // The two arrows are anchored differently, this one from the centre and the next one from the
  // right edge, so they frame the creature standing right of the middle.
  r.PreviousButton = ui::AddButton(panel, "PreviousCreature", Place::Centre({-60, -60}, {150, 150}), "<",
                                   OnRoster(&PlayerSelManager::PreviousPlayer), kGrey, 80)
                         ->gameObject();
  r.NextButton = ui::AddButton(panel, "NextCreature", Place::Right({-80, -60}, {150, 150}), ">",
                               OnRoster(&PlayerSelManager::nextPlayer), kGrey, 80)
                     ->gameObject();

  r._playFreeModeBtn = ui::AddButton(panel, "PlayFreeMode", Place::BottomRight({-80, 50}, {560, 130}), T("roster.play_arena"),
                                     OnMenu(&MenuManager::PlayArena), kHot, 60)
                           ->gameObject();
  // Hidden from the start, so the button to the mode choice is the way on unless the roster was
  // opened for the arena.
  r._playFreeModeBtn->SetActive(false);
  // On to the choice of career or arena (hidden when the roster was opened for the arena).
  r._modeChoiceBtn = ui::AddButton(panel, "RosterNext", Place::BottomLeft({80, 50}, {680, 130}), T("roster.play_next"),
                                   OnMenu(&MenuManager::PlayandNextButton), kGood, 60)
                         ->gameObject();

  // The roster's notices in front of every menu canvas (the wheel's and the skins' too), big
  // and in the middle: the not-enough-coins one lasts only a second, so it must be seen.
  GameObject* front = ui::CreateCanvas("RosterNotices", 60);
  // This canvas is separate from the menu's, so it needs its own fit to the screen.
  CanvasFit::Apply(front);
  // Both notices take the same place in the middle, so showing the two together would put one over
  // the other.
  r.buyWarning = Notice(front, "BuyWarning", Place::Centre({0, 120}, {900, 170}), T("roster.not_enough_coins"), kHot);
  auto* pop = r.buyWarning->AddComponent<UiTween>();
  // Swells the notice to 1.12 times its size, so its 900 units of width reach 1008, within about a
  // third of a second.
  pop->toScale = {1.12f, 1.12f, 1};
  pop->duration = 0.35f;
  r._noAdNotice = Notice(front, "NoAdNotice", Place::Centre({0, 120}, {900, 170}),
                         T("roster.no_advertisement_now"), kGrey);
  // The button goes to the back key as well, so the key and a tap lead to the same handler.
  AddBack(b, panel, "roster", OnMenu(&MenuManager::BackButton));
}

}  // namespace gs
