#include "scenes/play/ArenaHud.h"

#include <string>

#include "ads/RewardedAdManager.h"
#include "arena/Manager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "scenes/CanvasFit.h"
#include "engine/ui/StringTable.h"
#include "scenes/play/PlayLayout.h"

namespace gs {

namespace {

using ui::Place;

const Color kPanel = Color::Hex(0x14213D, 0.88f);
const Color kShade = Color::Hex(0x000000, 0.72f);
const Color kGold = Color::Hex(0xFFD23F);
const Color kGood = Color::Hex(0x2A9D8F);
const Color kHot = Color::Hex(0xE76F51);
const Color kBlue = Color::Hex(0x2F6FE0);

GameObject* Panel(GameObject* parent, const std::string& name, const Place& place, Color c = kPanel) {
  return ui::AddPanel(parent, name, place, c)->gameObject();
}

// A row label in a fighter's colour: rivals' colours are drawn at random, so a faint light
// edge keeps the dark ones readable on the dark boards.
Handle<Text> Row(GameObject* parent, const char* name, const Place& place, float size, TextAnchor align) {
  Text* t = ui::AddText(parent, name, place, "", size, align);
  auto* edge = t->gameObject()->AddComponent<Outline>();
  // Fighters' colours run from pale to dark: a light edge strong enough to read any of
  // them on the dark board.
  edge->effectColor = Color{1, 1, 1, 0.85f};
  edge->effectDistance = {2, -2};
  return t;
}

// Returns its argument, so a panel can be switched off and stored in a manager field in one
// expression.
GameObject* Hidden(GameObject* g) {
  g->SetActive(false);
  return g;
}

// Shared by both end boxes: a death and a time-up go on through the same manager call.
void Continue() {
  if (Manager::Instance) Manager::Instance->PlayerKilledContinue();
}

// A full-screen box with a title and a continue button (you died, time up).
GameObject* EndBox(GameObject* canvas, const char* name, const char* title, Color c) {
  GameObject* box = Panel(canvas, name, Place::Fill(), kShade);
  ui::AddText(box, "Title", Place::Centre({0, 160}, {1400, 200}), title, 150, TextAnchor::MiddleCenter, c);
  ui::AddButton(box, "Continue", Place::Centre({0, -120}, {520, 140}), T("arena.continue"), Continue, kGood);
  return Hidden(box);
}

void BuildLiveBoard(GameObject* canvas, Manager& m) {
  const float rowH = 52;
  // Inside the ring the rim arrows run along (84 units wide at 160 from the sides and 60
  // from the top), so no arrow covers a row.
  GameObject* board =
      Panel(canvas, "TopScores", Place::TopLeft({215, -110}, {460, 70 + rowH * ArenaHud::kLiveRows}));
  ui::AddText(board, "Title", Place::Top({0, -6}, {440, 56}), T("arena.top_scores"), 38, TextAnchor::MiddleCenter, kGold);
  for (int i = 0; i < ArenaHud::kLiveRows; ++i) {
    const float y = -66 - rowH * static_cast<float>(i);
    ui::AddText(board, "Rank", Place::TopLeft({14, y}, {50, rowH}), std::to_string(i + 1) + ".", 34,
                TextAnchor::MiddleLeft);
    m._namesText.push_back(Row(board, "Name", Place::TopLeft({64, y}, {260, rowH}), 38, TextAnchor::MiddleLeft));
    m._scoresText.push_back(Row(board, "Points", Place::TopRight({-14, y}, {130, rowH}), 38, TextAnchor::MiddleRight));
  }
  m._topScores = Hidden(board);
}

void BuildGameOverBox(GameObject* canvas, Manager& m) {
  GameObject* box = Panel(canvas, "GameOverBox", Place::Fill(), Color::Hex(0x0B132B, 0.92f));
  ui::AddText(box, "Title", Place::Top({0, -30}, {1400, 130}), T("arena.match_over"), 100, TextAnchor::MiddleCenter, kGold);

  // Left column: place, reward, best.
  ui::AddText(box, "PlaceLabel", Place::Centre({-560, 300}, {560, 70}), T("arena.your_place"), 48);
  m.playerPosText = ui::AddText(box, "Place", Place::Centre({-560, 190}, {560, 150}), "", 140, TextAnchor::MiddleCenter,
                                Color::Hex(0x80ED99));
  ui::AddText(box, "RewardLabel", Place::Centre({-560, 60}, {560, 70}), T("arena.reward"), 48);
  ui::AddText(box, "CoinsLabel", Place::Centre({-380, -30}, {240, 90}), T("arena.coins"), 48, TextAnchor::MiddleLeft);
  m._rewardCoinsText =
      ui::AddText(box, "Coins", Place::Centre({-680, -30}, {240, 100}), "0", 84, TextAnchor::MiddleRight, kGold);
  GameObject* best = Panel(box, "NewHighScore", Place::Centre({-560, -170}, {460, 110}), Color::Hex(0xE76F51, 0.9f));
  ui::AddText(best, "Label", Place::Left({20, 0}, {260, 100}), T("arena.new_best"), 44, TextAnchor::MiddleLeft);
  m._newHighscoreText = ui::AddText(best, "Points", Place::Right({-20, 0}, {160, 100}), "", 56, TextAnchor::MiddleRight);
  m._newHighScore = Hidden(best);

  // Right column: one row per fighter, revealed one by one.
  const float rowH = 64;
  GameObject* rows = Panel(box, "FinalScores", Place::Centre({380, -10}, {820, 20 + rowH * ArenaHud::kResultRows}));
  for (int i = 0; i < ArenaHud::kResultRows; ++i) {
    const float y = -10 - rowH * static_cast<float>(i);
    GameObject* row = ui::AddNode(rows, "Row", Place::Top({0, y}, {800, rowH}));
    ui::AddText(row, "Rank", Place::Left({10, 0}, {100, rowH}), Manager::PlaceText(i), 40, TextAnchor::MiddleLeft);
    m._finalNamesText.push_back(Row(row, "Name", Place::Left({130, 0}, {440, rowH}), 40, TextAnchor::MiddleLeft));
    m._finalPointsText.push_back(Row(row, "Points", Place::Right({-10, 0}, {200, rowH}), 40, TextAnchor::MiddleRight));
    m.finalscores.push_back(Hidden(row));
  }

  m.Btn1 = Hidden(ui::AddButton(box, "Continue", Place::Bottom({0, 60}, {520, 130}), T("arena.continue"),
                                [] { if (Manager::Instance) Manager::Instance->ContinueBtn1(); }, kGood)
                      ->gameObject());

  // Rewards panel: a strip along the bottom, so the reward above stays in view.
  GameObject* rewards = Panel(box, "RewardsPanel", Place::Bottom({0, 20}, {1500, 170}), kPanel);
  m._2xBtn = ui::AddButton(rewards, "Reward2x", Place::Left({40, 0}, {640, 130}), T("arena.x2_reward_ad"),
                           [] { if (RewardedAdManager::instance) RewardedAdManager::instance->ShowRewardedAd(6); },
                           Color::Hex(0x9B5DE5))
                 ->gameObject();
  m.Btn2 = Hidden(ui::AddButton(rewards, "Menu", Place::Right({-40, 0}, {520, 130}), T("arena.menu"),
                                [] { if (Manager::Instance) Manager::Instance->RestartGame(); }, kBlue)
                      ->gameObject());
  m._rewardsPanel = Hidden(rewards);
  m._gameOverBox = Hidden(box);
}

}  // namespace

GameObject* ArenaHud::Build(Manager& m) {
  // The match's own interface sits beneath the play HUD (its offer panel covers it); the
  // end screens sit above it, so nothing of the match can be pressed through them.
  GameObject* canvas = ui::CreateCanvas("ArenaHud", 9);
  CanvasFit::Apply(canvas);

  GameObject* hint = Panel(canvas, "Tutorial", Place::Bottom({0, 200}, {1300, 170}));
  ui::AddText(hint, "Line1", Place::Top({0, -10}, {1260, 70}), T("arena.wreck_the_city_to_grow_only_a_bigger_lev"),
              42);
  ui::AddText(hint, "Line2", Place::Bottom({0, 10}, {1260, 70}), T("arena.hunt_smaller_rivals_run_from_bigger_ones"), 42,
              TextAnchor::MiddleCenter, kGold);
  m._tutorial = Hidden(hint);

  BuildLiveBoard(canvas, m);

  // The match interface: rim arrows towards rivals out of view, and the kill box.
  GameObject* play = ui::AddNode(canvas, "GamePlayUI", Place::Fill());
  GameObject* arrows = ui::AddNode(play, "Arrows", Place::Centre({0, 0}, {1600, 960}));
  for (int i = 0; i < kArrows; ++i) {
    Image* arrow = ui::AddImage(arrows, "Arrow", Place::Centre({0, 0}, {84, 84}), Sprite::Named("circle"));
    arrow->raycastTarget = false;
    // White on a dark edge reads on the disc of any fighter's colour.
    m._arrowLevel.push_back(ui::AddText(arrow->gameObject(), "Level", Place::Fill(), "1", 40));
    PlayLayout::Legible(m._arrowLevel.back().get());
    m._arrows.push_back(Hidden(arrow->gameObject()));
  }
  GameObject* kill = Panel(play, "KilledBox", Place::Top({0, -200}, {900, 90}), Color::Hex(0x000000, 0.6f));
  m._killP1 = ui::AddText(kill, "Killer", Place::Left({20, 0}, {310, 80}), "", 42, TextAnchor::MiddleRight, kGold);
  ui::AddText(kill, "Defeated", Place::Centre({0, 0}, {200, 80}), T("arena.defeated"), 38)->wrap = false;
  m._killP2 = ui::AddText(kill, "Victim", Place::Right({-20, 0}, {310, 80}), "", 42, TextAnchor::MiddleLeft, kHot);
  m._killedbox = Hidden(kill);
  m._GamePlayUI = Hidden(play);

  GameObject* screens = ui::CreateCanvas("ArenaScreens", 12);
  CanvasFit::Apply(screens);
  m._YouDiedBox = EndBox(screens, "YouDiedBox", T("arena.you_died").c_str(), kHot);
  m._timeUpBox = EndBox(screens, "TimeUpBox", T("arena.times_up").c_str(), kGold);
  BuildGameOverBox(screens, m);
  return canvas;
}

}  // namespace gs
