/*
 * Builds the play scene's whole interface in code and shows the one-line notices over it. Build
 * makes the widgets once, most of them switched off, and stores handles to them in the game,
 * interface and time managers, which is how the rest of the play code reaches them. Buttons hold
 * no state of their own: a press looks up the manager instance at that moment and does nothing if
 * there is none. Sibling order on the HUD canvas decides what covers what, so the order of the
 * steps in Build matters. ShowNotice depends on the notice line that Build leaves in a file-wide
 * handle.
 */
#include "scenes/play/PlayHud.h"

#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioLibrary.h"
#include "play/PlayerHealthBar.h"
#include "play/SoundCaptions.h"
#include "play/HudScale.h"
#include "play/PopUpScale.h"
#include "play/ResultBanner.h"
#include "progression/CurrencyUi.h"
#include "scenes/play/PlayLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTween.h"
#include "ads/RewardedAdManager.h"
#include "play/CardToPanel.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "progression/MenuBackKey.h"
#include "scenes/OptionsPanel.h"
#include "scenes/play/AbilityHud.h"
#include "engine/diag/Log.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

using ui::Place;

const Color kPanel = Color::Hex(0x14213D, 0.88f);
const Color kGood = Color::Hex(0x2A9D8F);
const Color kWarm = Color::Hex(0xB5541C);
const Color kHot = Color::Hex(0xE76F51);
const Color kBlue = Color::Hex(0x2F6FE0);

// Filled near the end of Build. Until then, or once the text is gone, ShowNotice still logs and
// tries the warning sound but has no line to show.
Handle<Text> gNotice;
const Place kNoticeInPlay = Place::Bottom({0, 420}, {1400, 80});
const Place kNoticeOverPanel = Place::Top({0, -40}, {1000, 80});

// Reward buttons go through the rewarded flow with their reward number.
void AskForReward(int number) {
  // Without an ad manager the press is dropped and no reward is given. The numbers passed from
  // this HUD are 3 and 4 for the multipliers, 5 for free coins, 7 for the revive and 8 for extra
  // time.
  if (RewardedAdManager::instance) RewardedAdManager::instance->ShowRewardedAd(number);
}

// Returns the object rather than the image, so callers that need the image, as BuildHealth does to
// switch off its raycasts, fetch it again with GetComponent.
GameObject* Panel(GameObject* parent, const std::string& name, const Place& place, Color c = kPanel) {
  return ui::AddPanel(parent, name, place, c)->gameObject();
}

// Eight rows and the title stay above the joystick on a 1080-unit-tall screen.
constexpr float kRowHeight = 56;

// Handles to the changing parts of one objectives row. Build copies them into the matching
// GameUiManager fields, and the row struct itself is then dropped.
struct TaskRow {
  Handle<GameObject> row;
  Handle<Text> target, count;
  Handle<Animator> pop;  // plays the count's "PopUp" when an object of the row is destroyed
};

// Lays out one row as label, count, slash and target. The count sits right-aligned before the
// slash and the target left-aligned after it, so both numbers grow away from the slash and it
// stays put. The animator goes on the count's own object, which makes the pop move that number and
// not the row.
TaskRow AddTask(GameObject* rows, const char* name, const char* label) {
  TaskRow r;
  GameObject* row = Panel(rows, name, Place::Top({0, 0}, {460, kRowHeight}), Color::Hex(0x14213D, 0.8f));
  ui::AddText(row, "Label", Place::Left({20, 0}, {250, kRowHeight}), label, 36, TextAnchor::MiddleLeft);
  r.count = ui::AddText(row, "Count", Place::Right({-135, 0}, {90, kRowHeight}), "0", 40, TextAnchor::MiddleRight);
  r.pop = r.count->gameObject()->AddComponent<Animator>();
  r.pop->LoadController("popup");
  r.count->gameObject()->AddComponent<PopUpScale>()->animator = r.pop;
  ui::AddText(row, "Slash", Place::Right({-100, 0}, {30, kRowHeight}), "/", 40);
  r.target = ui::AddText(row, "Target", Place::Right({-10, 0}, {80, kRowHeight}), "0", 40, TextAnchor::MiddleLeft);
  r.row = row;
  return r;
}

// The creature's hit points along the bottom edge, between the move stick and the ability
// buttons, and the red flash a hit puts over the whole screen.
PlayerHealthBar* BuildHealth(GameObject* hud) {
  // The flash starts at alpha 0 and switched off, and PlayerHealthBar receives its image to drive
  // it. It spans the whole canvas, so with raycasts left on it would take the touches meant for
  // the stick and buttons whenever it is active.
  GameObject* flash = ui::AddPanel(hud, "HitFlash", Place::Fill(), Color::Hex(0xE63946, 0.0f))->gameObject();
  flash->GetComponent<Image>()->raycastTarget = false;
  flash->SetActive(false);
  GameObject* box = Panel(hud, "PlayerHealth", Place::Bottom({0, 24}, {640, 64}));
  box->GetComponent<Image>()->raycastTarget = false;
  auto* bar = box->AddComponent<PlayerHealthBar>();
  ui::AddText(box, "Label", Place::Left({14, 0}, {150, 60}), T("hud.health"), 32, TextAnchor::MiddleLeft);
  bar->_fill = ui::AddBar(box, "Bar", Place::Left({170, 0}, {300, 34}), Color::Hex(0x52B788), Color::Hex(0x0B132B, 0.9f));
  bar->_value = ui::AddText(box, "Value", Place::Right({-12, 0}, {150, 60}), "", 34, TextAnchor::MiddleRight);
  bar->_flash = flash->GetComponent<Image>();
  auto* warning = box->AddComponent<AudioSource>();
  warning->clip = AudioLibrary::Get(Sound::Warning);
  bar->_warning = warning;
  return bar;
}

}  // namespace

void PlayHud::ShowNotice(const std::string& text) {
  Log::Info(text);
  // The sound and the text are independent: a missing manager or warning source silences the
  // notice but does not stop it from being shown.
  if (GameManager::Instance)
    if (AudioSource* warning = GameManager::Instance->BuyWarning.get()) warning->Play();
  if (Text* t = gNotice.get()) {
    // Over a panel the line goes to the free band above its title, never over its content.
    bool panel = false;
    // Tests activeInHierarchy, so a panel counts only if its parents are on as well. A handle that
    // is still empty counts as closed.
    if (GameUiManager* u = GameUiManager::Instance)
      for (const Handle<GameObject>& p : {u->PausePanel, u->ExtraLifePanel, u->LevelCompletePanel, u->LevelFailedPanel})
        panel = panel || (p && p->activeInHierarchy());
    // The place is set on each call, not only over a panel; otherwise a notice shown after the
    // panel closes would stay at the top.
    if (auto* r = t->GetComponent<RectTransform>()) (panel ? kNoticeOverPanel : kNoticeInPlay).ApplyTo(*r);
    t->text = text;
    t->gameObject()->SetActive(true);
    // Starts the fade over, so a second notice arriving halfway through the first begins at full
    // alpha and gets its whole 2.5 seconds.
    if (auto* tw = t->GetComponent<UiTween>()) tw->Restart();
  }
}

// Returns the HUD canvas only; the loading canvas is reached through u.LoadingScreen. Run it once
// for a given pair of managers, because RewardXBtns, rewardPanelsprite and rewardPaneltext are
// appended to and not cleared, and a second run would shift what their indices mean.
GameObject* PlayHud::Build(GameManager& gm, GameUiManager& u, TimeManager& timer) {
  GameObject* hud = ui::CreateCanvas("HUD", 10);
  PlayLayout::Fit(hud);

  // Intro letterbox.
  GameObject* bars = ui::AddNode(hud, "BlackBars", Place::Fill());
  // Two bars of 130 leave 820 of a 1080-unit-tall screen open between them.
  Panel(bars, "Top", Place::Top({0, 0}, {1920, 130}), Color::black());
  Panel(bars, "Bottom", Place::Bottom({0, 0}, {1920, 130}), Color::black());
  bars->SetActive(false);
  gm.BlackBars = bars;

  // Joystick bottom-left, clear of the edge.
  GameObject* stick = ui::AddJoystick(hud, "Joystick", Place::BottomLeft({110, 90}, {340, 340}))->gameObject();
  // The stick carries the look stick (CityLife) on its right.
  stick->AddComponent<HudScale>()->avoid = {"AbilityButtons", "LevelTasks"};
  stick->SetActive(false);
  gm.Joystick = stick;

  // Ability buttons bottom-right, and the in-game shop above the play screen.
  // The creature's health, under every panel, so each covers it.
  PlayerHealthBar* health = BuildHealth(hud);
  // Sound cues in words, top centre under the timer (and the arena's kill line): where the
  // eyes go, clear of the sticks and buttons. Built with the language's longest caption, so
  // the layout check measures that one.
  std::string longest;
  // Walks the cue values from 0 up to Count, so a cue added before Count is measured without a
  // change here. The comparison is strict, so of two equally long captions the first is kept.
  for (int c = 0; c < static_cast<int>(SoundCue::Count); ++c)
    if (const std::string& s = T(SoundCues::CaptionKey(static_cast<SoundCue>(c))); s.size() > longest.size()) longest = s;
  Text* caption = ui::AddText(hud, "SoundCaption", Place::Top({0, -310}, {640, 60}), longest, 40,
                              TextAnchor::MiddleCenter, Color::Hex(0xFFE66D));
  caption->shrinkToFit = true;
  PlayLayout::Legible(caption);
  caption->gameObject()->SetActive(false);
  // The component sits on the HUD, which stays on here, and not on the caption line, which has
  // just been switched off. ResultBanner is attached the same way further down.
  hud->AddComponent<SoundCaptions>()->text = caption;
  AbilityHud::Build(hud, gm, u);

  // Objectives panel, top-left.
  GameObject* tasks = Panel(hud, "LevelTasks", Place::TopLeft({80, -80}, {480, 70 + 8 * (kRowHeight + 4)}), Color::clear());
  // The panel is 550 units tall: 70 for the title strip and 8 rows of 56 with a gap of 4, which is
  // 480. It has a clear background, so the strip and each row bring their own. A ninth row needs
  // the 8 raised both in the panel's height and in the grid's.
  Panel(tasks, "TitleBack", Place::Top({0, 0}, {480, 66}), kPanel);
  ui::AddText(tasks, "Title", Place::Top({0, -5}, {460, 56}), T("hud.objectives"), 40);
  // Rows the level does not ask for are switched off; the grid closes the gaps.
  GameObject* rows =
      ui::AddGrid(tasks, "Rows", Place::Top({0, -70}, {460, 8 * (kRowHeight + 4)}), {460, kRowHeight}, {0, 4}, 1);
  // Pointers to members let one loop fill the four GameUiManager fields of each task. A new
  // objective is then one more entry in the table below.
  struct Def {
    const char* name;
    const char* label;
    Handle<GameObject> GameUiManager::*task;
    Handle<Text> GameUiManager::*target;
    Handle<Text> GameUiManager::*count;
    Handle<Animator> GameUiManager::*pop;
  };
  const Def defs[] = {
      {"CarsTask", "Cars", &GameUiManager::CarsTask, &GameUiManager::CarsToDestroy, &GameUiManager::DestroyedCars,
       &GameUiManager::CarsTextAnimator},
      {"BuildingsTask", "Buildings", &GameUiManager::BuildingsTask, &GameUiManager::BuildingsToDestroy,
       &GameUiManager::DestroyedBuildings, &GameUiManager::BuildingsTextAnimator},
      {"BikesTask", "Bikes", &GameUiManager::BikesTask, &GameUiManager::BikesToDestroy, &GameUiManager::DestroyedBikes,
       &GameUiManager::BikesTextAnimator},
      {"HeliTasks", "Helicopters", &GameUiManager::HeliTasks, &GameUiManager::HelisToDestroy,
       &GameUiManager::DestroyedHelis, &GameUiManager::HelisTextAnimator},
      {"PeopleTask", "People", &GameUiManager::PeopleTask, &GameUiManager::PeopleToKill, &GameUiManager::KilledPeople,
       &GameUiManager::PeopleTextAnimator},
      {"LevelAchiveTask", "Level", &GameUiManager::LevelAchiveTask, &GameUiManager::levelToAchive,
       &GameUiManager::CurrentLevel, &GameUiManager::LevelTextAnimator},
      {"TanksTask", "Tanks", &GameUiManager::TanksTask, &GameUiManager::TanksToDestroy, &GameUiManager::DestroyedTanks,
       &GameUiManager::TanksTextAnim},
      {"BoatTask", "Boats", &GameUiManager::BoatTask, &GameUiManager::BoatsToDestroy, &GameUiManager::DestroyedBoats,
       &GameUiManager::BoatTxtAnim},
  };
  for (const Def& d : defs) {
    // The name is both the row's object name and the end of its string key: CarsTask is looked up
    // as hud.task.CarsTask. Renaming one means renaming the string entry too.
    TaskRow r = AddTask(rows, d.name, T(std::string("hud.task.") + d.name).c_str());
    u.*d.task = r.row;
    u.*d.target = r.target;
    u.*d.count = r.count;
    u.*d.pop = r.pop;
  }
  tasks->SetActive(false);
  gm.LevelTasks = tasks;

  // Timer, top centre.
  GameObject* timeBar = Panel(hud, "TimeBar", Place::Top({0, -70}, {300, 110}));
  timer.mmText = ui::AddText(timeBar, "Minutes", Place::Left({10, 0}, {120, 100}), "00", 72, TextAnchor::MiddleRight);
  ui::AddText(timeBar, "Colon", Place::Centre({0, 4}, {40, 100}), ":", 72);
  timer.ssText = ui::AddText(timeBar, "Seconds", Place::Right({-10, 0}, {120, 100}), "00", 72, TextAnchor::MiddleLeft);
  gm.TimeBar = timeBar;
  // Empty until the timer writes to it. It is a child of the canvas and not of the time bar, so it
  // can be shown while the bar is hidden.
  timer._startTimerText = ui::AddText(hud, "StartTimer", Place::Centre({0, 100}, {600, 260}), "", 200);
  timer._startTimerText->gameObject()->SetActive(false);
  PlayLayout::Legible(timer._startTimerText.get());

  // Pause.
  gm.pauseBtn = ui::AddButton(hud, "Pause", Place::TopRight({-80, -80}, {130, 130}), T("hud.ii"),
                              [] { if (GameUiManager::Instance) GameUiManager::Instance->PauseButton(); }, kBlue, 56)
                    ->gameObject();
  gm.pauseBtn->GetComponent<Button>()->navigable = false;  // Esc, P and Start press it (PauseKeys)
  // The widgets to keep clear of are given by object name, so TimeBar here has to match the name
  // passed to Panel above.
  gm.pauseBtn->AddComponent<HudScale>()->avoid = {"MiniMap", "TimeBar"};
  // Added after the sticks, bars and objectives, so its dark sheet covers them. The options screen
  // is built after it in turn and opens on top.
  GameObject* pause = Panel(hud, "PausePanel", Place::Fill(), Color::Hex(0x000000, 0.7f));
  ui::AddText(pause, "Title", Place::Centre({0, 200}, {900, 140}), T("hud.paused"), 110);
  ui::AddButton(pause, "Resume", Place::Centre({0, 20}, {520, 130}), T("hud.resume"),
                [] { if (GameUiManager::Instance) GameUiManager::Instance->ResumeButton(); }, kGood)
      ->focusFirst = true;
  ui::AddButton(pause, "Restart", Place::Centre({-135, -140}, {250, 130}), T("hud.restart"),
                [] { if (GameUiManager::Instance) GameUiManager::Instance->RestartButton(); }, kBlue);
  // Created with an empty action because the panel it opens does not exist yet; the real handler
  // is subscribed once OptionsPanel::Build has returned its parts.
  Button* options = ui::AddButton(pause, "Options", Place::Centre({135, -140}, {250, 130}), T("options.button"), {}, kBlue);
  ui::AddButton(pause, "Home", Place::Centre({0, -300}, {520, 130}), T("hud.home"),
                [] { if (GameUiManager::Instance) GameUiManager::Instance->HomeButton(1); }, kHot);
  ui::AddButton(pause, "FreeCoins", Place::Centre({0, -440}, {520, 110}), T("hud.free_1000_coins_ad"),
                [] { AskForReward(5); }, Color::Hex(0x9B5DE5), 40);
  pause->SetActive(false);
  u.PausePanel = pause;

  // The options screen over the pause panel; its back key closes what is on top of it.
  OptionsPanelParts o = OptionsPanel::Build(hud, [] {
    if (GameManager::Instance) GameManager::Instance->ButtonClickSound();
  });
  // Captures a handle by value and not the parts struct, which is a local of Build and gone by the
  // time the button is pressed.
  options->onClick.Subscribe([h = Handle<GameObject>(o.panel)] {
    if (GameManager::Instance) GameManager::Instance->ButtonClickSound();
    SetActive(h, true);
  });
  auto* back = hud->AddComponent<MenuBackKey>();
  // The entries run from the inner screens outwards: the reset question and the controls page come
  // before the options panel they belong to, so that back closes them first and the options last.
  back->layers = {{"resetProgress", o.resetQuestion, o.resetNo},
                  {"controls", o.controls, o.controlsBack},
                  {"options", o.panel, o.back}};

  // Objective cards shown one by one during the intro.
  GameObject* cards = ui::AddNode(hud, "StartObjjContainer", Place::Fill());
  u.SwipeToContinue =
      ui::AddText(cards, "Hint", Place::Bottom({0, 170}, {1200, 80}), T("hud.steer_with_the_joystick_or_wasd"), 48)
          ->gameObject();
  // The hint has its own switch besides the container's, so the cards can be shown without it.
  u.SwipeToContinue->SetActive(false);
  PlayLayout::Legible(u.SwipeToContinue->GetComponent<Text>());
  // The titles are also string keys: "Smash the cars" is looked up as "hud.card.Smash the cars".
  // Rewording one here without changing the string table breaks its lookup; the wording the player
  // sees belongs in the table.
  const std::pair<Handle<GameObject> GameUiManager::*, const char*> cardDefs[] = {
      {&GameUiManager::CarStartObj, "Smash the cars"},       {&GameUiManager::BuilStartObj, "Topple the buildings"},
      {&GameUiManager::BikeStrtObj, "Wreck the bikes"},      {&GameUiManager::HeliStrtObj, "Down the helicopters"},
      {&GameUiManager::PeopleStrtObj, "Eat the people"},     {&GameUiManager::LevelStrtObj, "Grow to the level"},
      {&GameUiManager::TankStrtObj, "Crush the tanks"},      {&GameUiManager::BoatStartObj, "Sink the boats"},
  };
  // Paired with cardDefs by position: entry 0 of both is cars, entry 7 boats. Adding or moving an
  // entry in one list alone would put a target number on the wrong card.
  Handle<Text> GameUiManager::*const cardTargets[] = {
      &GameUiManager::CarsToDestroy2, &GameUiManager::BuildingsToDestroy2, &GameUiManager::BikesToDestroy2,
      &GameUiManager::HelisToDestroy2, &GameUiManager::PeopleToKill2, &GameUiManager::levelToAchive2,
      &GameUiManager::TanksToDestroy2, &GameUiManager::BoatsToDestroy2};
  // Counts the cards for both the target lookup and the height. Card 0 is centred at 300 and card
  // 7 at 300 - 7 * 108 = -456; with cards 96 tall the step of 108 leaves 12 between them.
  int i = 0;
  for (auto& [field, title] : cardDefs) {
    // Left of the minimap column, so the cards never cover it.
    // Eight fit between the top and bottom rims of a 1080-unit screen.
    GameObject* card = Panel(cards, title, Place::Right({-440, 300.0f - 108.0f * static_cast<float>(i)}, {560, 96}));
    ui::AddText(card, "Title", Place::Left({24, 0}, {400, 100}), T(std::string("hud.card.") + title), 40, TextAnchor::MiddleLeft);
    u.*cardTargets[i] = ui::AddText(card, "Target", Place::Right({-20, 0}, {110, 100}), "0", 56);
    // Once the intro is over the card goes into the objectives panel, out of the way.
    card->AddComponent<CardToPanel>()->panel = tasks->GetComponent<RectTransform>();
    // Each card is off as well as the container around them, so turning the container on shows no
    // card until that card is turned on too.
    card->SetActive(false);
    u.*field = card;
    ++i;
  }
  cards->SetActive(false);
  gm.StartObjjContainer = cards;

  // Second-chance offer.
  GameObject* offer = Panel(hud, "ExtraLifePanel", Place::Fill(), Color::Hex(0x000000, 0.75f));
  ui::AddText(offer, "Title", Place::Centre({0, 260}, {1200, 140}), T("hud.second_chance"), 100);
  // Revive and ExtraTime share one position and size, so having both active would stack them. Both
  // ask for first focus, which works because only one is meant to be on at a time.
  u.ExtraLifeBtn = ui::AddButton(offer, "Revive", Place::Centre({0, 60}, {640, 140}), T("hud.revive_ad"),
                                 [] { AskForReward(7); }, kGood)
                       ->gameObject();
  u.ExtraLifeBtn->GetComponent<Button>()->focusFirst = true;
  u.ExtraTimeBtn = ui::AddButton(offer, "ExtraTime", Place::Centre({0, 60}, {640, 140}), T("hud.120_s_ad"),
                                 [] { AskForReward(8); }, kGood)
                       ->gameObject();
  u.ExtraTimeBtn->GetComponent<Button>()->focusFirst = true;
  // The offer shows one of the two (the play driver picks by the way the run ended).
  u.ExtraTimeBtn->SetActive(false);
  ui::AddButton(offer, "NoThanks", Place::Centre({0, -140}, {480, 120}), T("hud.no_thanks"),
                [] {
                  // One guard for both calls that follow: without a manager the press makes no
                  // sound and leaves the offer open.
                  if (!GameManager::Instance) return;
                  GameManager::Instance->ButtonClickSound();
                  GameManager::Instance->NoThanksReviveBtn();
                }, kHot);
  Text* comesBack = ui::AddText(offer, "ReviveHealth", Place::Centre({0, 170}, {1200, 70}), "", 44,
                                TextAnchor::MiddleCenter, Color::Hex(0xFFB703));
  offer->SetActive(false);
  u.ExtraLifePanel = offer;
  // The health bar was built long before this panel so that the panel covers it, which is why its
  // revive line can only be connected here.
  health->_reviveText = comesBack;

  // Result panels.
  auto resultPanel = [&](const char* name, const char* title, Color c, Handle<Text>& reward, bool next) {
    // Shared by the win and lose screens. The reward argument is a reference to a GameUiManager
    // field and is filled here, so each screen gets its own amount text. The next flag adds the
    // third button and changes the spacing of the row.
    GameObject* p = Panel(hud, name, Place::Fill(), Color::Hex(0x000000, 0.72f));
    ui::AddText(p, "Title", Place::Centre({0, 300}, {1400, 160}), title, 120, TextAnchor::MiddleCenter, c);
    ui::AddText(p, "CoinsLabel", Place::Centre({-190, 130}, {360, 100}), T("hud.coins"), 64, TextAnchor::MiddleRight);
    // The balance the reward and the prizes are paid into, seen as they arrive.
    auto* balance = p->AddComponent<CurrencyUi>();
    ui::AddText(p, "BalanceLabel", Place::BottomLeft({80, 40}, {200, 80}), T("hud.balance"), 36, TextAnchor::MiddleLeft);
    // Each result panel has its own CurrencyUi and balance text, so neither depends on the other
    // panel being active.
    balance->_coinsText = ui::AddText(p, "Balance", Place::BottomLeft({300, 40}, {170, 80}), "", 44,
                                      TextAnchor::MiddleLeft, Color::Hex(0xFFD23F));
    reward = ui::AddText(p, "Coins", Place::Centre({160, 130}, {300, 100}), "0", 80, TextAnchor::MiddleLeft,
                         Color::Hex(0xFFD23F));
    // Keeps the row centred for either number of buttons. With Next they stand at -380, 0 and 380,
    // without it at -190 and 190; at 340 wide that leaves 40 between neighbours.
    float x = next ? -380 : -190;
    ui::AddButton(p, "Home", Place::Centre({x, -200}, {340, 130}), T("hud.home"),
                  [] { if (GameUiManager::Instance) GameUiManager::Instance->HomeButton(1); }, kBlue);
    ui::AddButton(p, "Restart", Place::Centre({x + 380, -200}, {340, 130}), T("hud.restart"),
                  [] { if (GameUiManager::Instance) GameUiManager::Instance->RestartButton(); }, kWarm);
    if (next)
      ui::AddButton(p, "Next", Place::Centre({x + 760, -200}, {340, 130}), T("hud.next"),
                    [] { if (GameUiManager::Instance) GameUiManager::Instance->NextButton(); }, kGood)
          ->focusFirst = true;
    p->SetActive(false);
    return p;
  };
  u.LevelCompletePanel =
      resultPanel("LevelCompletePanel", T("hud.level_complete").c_str(), Color::Hex(0x80ED99), u.TotalRewardTxt, true);
  u.LevelFailedPanel =
      resultPanel("LevelFailedPanel", T("hud.level_failed").c_str(), Color::Hex(0xFF8FA3), u.LevelFailRewardTxt, false);

  // Reward multipliers (paid by a rewarded advertisement).
  for (auto [name, label, number] : {std::tuple{"Reward2x", "hud.x2_coins_ad", 3}, std::tuple{"Reward3x", "hud.x3_coins_ad", 4}}) {
    // Both multipliers sit on the HUD itself and are built after the result panels, so they show
    // above the dark sheet of either one. They share one place and would cover each other if both
    // were on. The number is copied into the lambda because the loop's binding ends with each
    // pass.
    GameObject* b = ui::AddButton(hud, name, Place::Bottom({0, 110}, {560, 120}), T(label),
                                  [n = number] { AskForReward(n); }, Color::Hex(0x9B5DE5))
                        ->gameObject();
    b->SetActive(false);
    // The order of the list follows the loop: index 0 is the double reward, index 1 the triple.
    gm.RewardXBtns.push_back(b);
  }

  // Prize panel.
  GameObject* prizes = Panel(hud, "rewardPanel", Place::Centre({0, -20}, {900, 170}));
  ui::AddText(prizes, "Title", Place::Top({0, -10}, {880, 60}), T("hud.prizes"), 44);
  // Three slots centred at -280, 0 and 280, each with its picture 60 to the left and its amount 50
  // to the right. Picture and amount are added in the same pass, so one index addresses both
  // halves of a slot in the two lists.
  for (int k = 0; k < 3; ++k) {
    float x = -280.0f + 280.0f * static_cast<float>(k);
    u.rewardPanelsprite.push_back(ui::AddImage(prizes, "Picture", Place::Centre({x - 60, -30}, {80, 80}), nullptr,
                                               Color::white()));
    u.rewardPaneltext.push_back(ui::AddText(prizes, "Amount", Place::Centre({x + 50, -30}, {160, 80}), "", 44));
  }
  prizes->SetActive(false);
  u.rewardPanel = prizes;

  // End-of-run banner across the middle, over the win camera and the wait before a panel.
  Text* banner = ui::AddText(hud, "ResultBanner", Place::Centre({0, 120}, {1600, 200}), "", 140,
                             TextAnchor::MiddleCenter, Color::Hex(0xFFD23F));
  banner->bold = true;
  auto* pop = banner->gameObject()->AddComponent<UiTween>();
  // A half-second scale pulse on the banner's own object, so only the text moves.
  pop->kind = UiTween::Kind::ScalePulse;
  pop->duration = 0.5f;
  banner->gameObject()->SetActive(false);
  PlayLayout::Legible(banner);
  hud->AddComponent<ResultBanner>()->text = banner;

  // Notice line for refused or unavailable actions.
  Text* notice = ui::AddText(hud, "Notice", kNoticeInPlay, "", 48, TextAnchor::MiddleCenter,
                             Color::Hex(0xFFE66D));
  auto* fade = notice->gameObject()->AddComponent<UiTween>();
  fade->kind = UiTween::Kind::Fade;
  // Runs from opaque to clear; ShowNotice restarts it for each message.
  fade->fromAlpha = 1;
  fade->toAlpha = 0;
  fade->duration = 2.5f;
  notice->gameObject()->SetActive(false);
  PlayLayout::Legible(notice);
  gNotice = notice;
  // Both pickup texts are the notice line itself, so a pickup message and a notice replace each
  // other and are never on screen together.
  u.PickedBoosterTxt = notice;
  u.PickedAbilityTxt = notice;

  // Loading screen on top of everything.
  GameObject* loading = ui::CreateCanvas("Loading", 100);
  // A canvas of its own at order 100 against the HUD's 10, so it covers every HUD panel whatever
  // their sibling order. It needs its own Fit call, since the one at the top of Build applies to
  // the HUD canvas.
  PlayLayout::Fit(loading);
  GameObject* screen = Panel(loading, "LoadingScreen", Place::Fill(), Color::Hex(0x0B132B));
  ui::AddText(screen, "Title", Place::Centre({0, 120}, {1000, 140}), T("hud.loading"), 100);
  u.LoadingBarFillingImage = ui::AddBar(screen, "Bar", Place::Centre({0, -40}, {1100, 60}), Color::Hex(0xFFD23F),
                                        Color::Hex(0x3A506B));
  u.LoadingScreenPercentText = ui::AddText(screen, "Percent", Place::Centre({0, -140}, {400, 100}), "0%", 64);
  screen->SetActive(false);
  u.LoadingScreen = screen;
  return hud;
}

}  // namespace gs
