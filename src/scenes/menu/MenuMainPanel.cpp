/*
 * Builds the menu's home screen: profile card, balances, ways into play, side grid, store links
 * and the new-rank notice. The widgets are created here and handed to the objects that use them
 * later: rank and experience displays to ExperienceManager, balances to CurrencyUi, the name field
 * to MenuManager. MenuBuild carries the avatar slot, grid, house-ad node and options button on to
 * later build steps. The canvas, MenuManager and back key must exist before BuildMainPanel runs,
 * and the options and extras steps must come after it.
 */
#include "ads/RewardedAdManager.h"
#include "core/Keys.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "progression/CurrencyUi.h"
#include "progression/ExperienceManager.h"
#include "progression/MenuBackKey.h"
#include "progression/MenuManager.h"
#include "progression/starter.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/robot/RobotScenes.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

using ui::Place;
using namespace MenuStyle;

void BuildProfile(MenuBuild& b, GameObject* panel, ExperienceManager& xp) {
  GameObject* card = ui::AddPanel(panel, "Profile", Place::TopLeft({80, -110}, {660, 320}), kCard)->gameObject();
  b.profileSlot = ui::AddNode(card, "Avatar", Place::TopLeft({24, -20}, {130, 130}));
  ui::AddText(card, "NameLabel", Place::TopLeft({176, -16}, {200, 50}), T("menu.name"), 36, TextAnchor::MiddleLeft, kGold);
  // The limit is said where the name goes, while the field is empty: beside the label it
  // ran into the label in longer languages.
  InputField* name =
      ui::AddInputField(card, "NameField", Place::TopLeft({176, -66}, {460, 96}), T("menu.your_name_up_to_16"), 40);
  // The prompt above has 16 in its key and the limit is set separately here, so a change to
  // kNameLimit needs a new prompt in the string table too.
  name->characterLimit = MenuManager::kNameLimit;
  // The typed text is ignored because SaveName takes no argument; the manager gets the field
  // itself through _nameField below.
  name->onEndEdit.Subscribe([](const std::string&) {
    if (MenuManager::Instance) MenuManager::Instance->SaveName();
  });
  b.menu->_nameField = name;

  ui::AddText(card, "RankLabel", Place::TopLeft({24, -170}, {160, 60}), T("menu.rank"), 36, TextAnchor::MiddleLeft, kGold);
  // Rank starts empty and the numbers below start at fixed texts; xp keeps the pointers so they
  // can be rewritten later.
  xp.xpLevelText = ui::AddText(card, "Rank", Place::TopLeft({176, -166}, {300, 66}), "", 52, TextAnchor::MiddleLeft);
  ui::AddText(card, "LevelLabel", Place::TopRight({-130, -170}, {120, 60}), T("menu.lvl"), 36, TextAnchor::MiddleRight, kGold);
  xp.xpLevelNumberText =
      ui::AddText(card, "Level", Place::TopRight({-24, -166}, {100, 66}), "1", 56, TextAnchor::MiddleRight);
  xp.xpFillBar = ui::AddBar(card, "XpBar", Place::TopLeft({24, -238}, {612, 30}), kGold, Color::Hex(0x3A506B));
  ui::AddText(card, "XpLabel", Place::TopLeft({24, -272}, {80, 44}), T("menu.xp"), 32, TextAnchor::MiddleLeft, kGold);
  // The three boxes touch so the figures read as one, such as 0/100: measured from the card's
  // right edge, this one ends at 194, the slash spans 194 to 164 and the needed amount starts at
  // 164. Right and left alignment keep both numbers against the slash as they grow.
  xp.xpText = ui::AddText(card, "Xp", Place::TopRight({-194, -272}, {200, 44}), "0", 34, TextAnchor::MiddleRight);
  ui::AddText(card, "XpSlash", Place::TopRight({-164, -272}, {30, 44}), "/", 34);
  xp.xpNeededText = ui::AddText(card, "XpNeeded", Place::TopRight({-24, -272}, {140, 44}), "100", 34,
                                TextAnchor::MiddleLeft);
}

void BuildCurrency(GameObject* panel) {
  GameObject* card = ui::AddPanel(panel, "Balances", Place::TopRight({-80, -110}, {520, 170}), kCard)->gameObject();
  // Sits on the card itself and is given both number texts below; the labels beside them are
  // fixed.
  auto* balances = card->AddComponent<CurrencyUi>();
  ui::AddText(card, "CoinsLabel", Place::TopLeft({30, -10}, {220, 70}), T("menu.coins"), 40, TextAnchor::MiddleLeft, kGold);
  balances->_coinsText = ui::AddText(card, "Coins", Place::TopRight({-30, -10}, {240, 70}), "0", 52,
                                     TextAnchor::MiddleRight, kGold);
  ui::AddText(card, "CrystalsLabel", Place::TopLeft({30, -90}, {220, 70}), T("menu.crystals"), 40, TextAnchor::MiddleLeft,
              Color::Hex(0x9BF6FF));
  balances->_gemsText = ui::AddText(card, "Crystals", Place::TopRight({-30, -90}, {240, 70}), "0", 52,
                                    TextAnchor::MiddleRight, Color::Hex(0x9BF6FF));
}

void BuildRankNotice(MenuBuild& b, GameObject* panel, ExperienceManager& xp) {
  GameObject* notice =
      ui::AddPanel(panel, "RankAchieved", Place::Centre({70, -60}, {560, 320}), Color::Hex(0x3C096C, 0.95f))
          ->gameObject();
  ui::AddText(notice, "Title", Place::Top({0, -24}, {520, 100}), T("menu.new_rank"), 60, TextAnchor::MiddleCenter, kGold);
  ui::AddText(notice, "Line", Place::Centre({0, 4}, {520, 60}), T("menu.see_your_rank_on_the_left"), 34);
  // The button holds a handle to the notice, not a bare pointer, and closes it even when no
  // MenuManager is up; only the click sound is then skipped.
  Button* ok = ui::AddButton(
      notice, "RankOk", Place::Bottom({0, 30}, {260, 100}), T("menu.ok"),
      [h = Handle<GameObject>(notice)] {
        if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
        SetActive(h, false);
      },
      kGood);
  auto* fanfare = notice->AddComponent<AudioSource>();
  fanfare->clip = AudioLibrary::Get(Sound::LevelUp);
  // Ties the fanfare to the notice coming up, so whoever shows it need not start the sound. The
  // notice is switched off below, and its parent panel is already off while this is built.
  fanfare->playOnAwake = true;
  notice->SetActive(false);
  xp.RankAchieved = notice;
  // Layers are ordered topmost first. This one goes to the front now, but later steps also insert
  // at the front, so the options screens and extras end up ahead of it.
  b.backKey->layers.insert(b.backKey->layers.begin(), MenuBackKey::Layer{"rankNotice", notice, ok});
}

}  // namespace

void MenuPanels::BuildMainPanel(MenuBuild& b) {
  // Shown by the starter a second after the menu comes up.
  GameObject* panel = ui::AddNode(b.canvas, "MainMenuPanel", Place::Fill());
  panel->SetActive(false);
  b.menu->MainMenuPanel = panel;
  b.backKey->mainPanel = panel;
  // The starter sits on the canvas because the panel is switched off and could not run a timer to
  // show itself.
  b.canvas->AddComponent<starter>()->menuPanel = panel;
  auto* xp = panel->AddComponent<ExperienceManager>();

  // The offset of 70 centres the title between the side columns at any canvas width: the left one
  // ends 740 from the left edge (80 + 660), the right one starts 600 from the right (80 + 520),
  // and (740 - 600) / 2 = 70.
  Text* title = ui::AddText(panel, "Title", Place::Top({70, -120}, {560, 130}), T("menu.gigastomp"), 88,
                            TextAnchor::MiddleCenter, kGold);
  title->bold = true;
  auto* shadow = title->gameObject()->AddComponent<Outline>();
  shadow->effectColor = Color::Hex(0x6A040F);
  shadow->effectDistance = {5, -5};

  BuildProfile(b, panel, *xp);
  BuildCurrency(panel);

  // The ways into play, down the left side under the profile. The top 100 units stay clear
  // for the advertising banner.
  ui::AddButton(panel, "PlayButton", Place::TopLeft({80, -450}, {660, 140}), T("menu.play"),
                OnMenu(&MenuManager::PlayandNextButton), kGood, 88)
      ->focusFirst = true;
  // Arena and options share one row as wide as the play button: 430 + 16 + 214 = 660.
  ui::AddButton(panel, "ArenaButton", Place::TopLeft({80, -604}, {430, 96}), T("menu.arena"),
                OnMenu(&MenuManager::FreeModeSelection), kHot, 60);
  // Opens the options screen, which a later step builds (MenuOptions.cpp).
  b.optionsButton = ui::AddButton(panel, "OptionsButton", Place::TopLeft({526, -604}, {214, 96}), T("options.button"), {},
                                  kGrey, 40);

  // Right of the creature: the roster, the shop, free coins, and room for the extras.
  GameObject* side = ui::AddGrid(panel, "SideButtons", Place::TopRight({-80, -300}, {516, 362}), {250, 110}, {16, 16}, 2);
  // The grid holds two columns and three rows: 2 × 250 + 16 = 516 wide, 3 × 110 + 2 × 16 = 362
  // high. The four buttons below take two rows, which leaves the third for the two extras buttons;
  // a fifth button here would take one of their cells.
  b.extrasButtons = side;
  ui::AddButton(side, "CreaturesButton", Place::Centre({}, {250, 110}), T("menu.creatures"),
                OnMenu(&MenuManager::CharacterSelButton), kBlue, 40);
  ui::AddButton(side, "ShopButton", Place::Centre({}, {250, 110}), T("menu.shop"), OnMenu(&MenuManager::ShopButton), kWarm, 44);
  ui::AddButton(side, "FreeCoins", Place::Centre({}, {250, 110}), T("menu.free_coins_ad"), [] {
    if (RewardedAdManager::instance) RewardedAdManager::instance->ShowRewardedAd(2);
  }, Color::Hex(0x9B5DE5), 26);
  // The showcase is entered through a free function, not a MenuManager operation, so OnMenu does
  // not fit and the click sound is played by hand.
  ui::AddButton(side, "RobotsButton", Place::Centre({}, {250, 110}), T("menu.robots"), [] {
    if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
    EnterRobotShowcase();
  }, Color::Hex(0x457B9D), 44);
  // The house banner lands in the bottom-left corner, the house icon right, below the grid.
  b.houseAds = ui::AddNode(panel, "HouseAds", Place::Fill(0, 0, 0, 340));

  // Store links along the bottom right, under the creature.
  struct Link {
    const char* name;
    const char* label;
    void (MenuManager::*op)();
    Color color;
  };
  const Link links[] = {{"RateUs", "RATE US", &MenuManager::RateUs, kGrey},
                        {"MoreGames", "MORE GAMES", &MenuManager::MoreGames, kGrey},
                        {"Orvane", "ORVANE", &MenuManager::Orvane, Color::Hex(0x6A4C93)},
                        {"Tesswick", "TESSWICK", &MenuManager::Tesswick, Color::Hex(0x156FA8)},
                        {"PlunkWar", "PLUNK WAR", &MenuManager::PlunkWarAd, Color::Hex(0x5A8F29)}};
  GameObject* row = ui::AddNode(panel, "Links", Place::BottomRight({-80, 80}, {1100, 100}));
  float x = 0;
  for (const Link& l : links) {
    // The name serves as both the object's name and the end of the string key, as in
    // "menu.link.RateUs", so renaming a link means renaming its table entry.
    ui::AddButton(row, l.name, Place::Left({x, 0}, {208, 100}), T(std::string("menu.link.") + l.name), OnMenu(l.op), l.color, 30);
    // Each step is a 208 wide button plus a gap of 15. The fifth button starts at 892 and ends at
    // 1100, exactly the row's width, so a sixth would run past it.
    x += 223;
  }

  // Built last so that it is drawn over the rest of the panel.
  BuildRankNotice(b, panel, *xp);
}

}  // namespace gs
