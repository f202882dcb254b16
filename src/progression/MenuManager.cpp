/*
 * Moves the menu between its panels by switching them on and off, and starts the arena match.
 * Choices reach the play scene through Prefs and through static fields, so they must be written
 * before the scene load begins. _FromModeSel remembers whether the roster was entered on the way
 * to an arena match, which decides if its play button appears. The helpers accept empty handles
 * for sounds, texts and the roster, so a menu with some of them unset still works.
 */
#include "progression/MenuManager.h"

#include "ads/AdsManager.h"
#include "core/Keys.h"
#include "engine/hub/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "progression/LoadingProgress.h"
#include "progression/PlayerSelManager.h"

namespace gs {

MenuManager* MenuManager::Instance = nullptr;
int MenuManager::_selectedCareerMode = 0;

GS_RESET_STATICS(MenuManager) {
  MenuManager::Instance = nullptr;
  MenuManager::_selectedCareerMode = 0;
}

namespace {
void Play(const Handle<AudioSource>& h) {
  if (AudioSource* s = h.get()) s->Play();
}
PlayerSelManager* Roster(const Handle<PlayerSelManager>& h) { return h.get(); }
}  // namespace

// The first instance keeps the pointer. The time scale is reset because it could still hold
// another value from the scene before.
void MenuManager::Awake() {
  Time::setTimeScale(1);
  if (!Instance) Instance = this;
}

void MenuManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MenuManager::Start() {
  _selectedCareerMode = 0;
  if (AdsManager::instance) AdsManager::instance->ShowBanner();
  if (Text* t = _FreeModeHighscoreText.get()) t->text = std::to_string(Prefs::GetInt(Keys::Best, 0));
  LoadName();
  // Start-up time up to the first menu frame, for the start-up benchmark.
  Log::Info("Menu: first frame after " + std::to_string(Time::realtimeSinceStartup()) + " s");
}

// Walks the UTF-8 bytes one character at a time and copies whole characters only. The limit counts
// code points, not bytes: 16 characters of four bytes each give a string of 64 bytes. Dropped
// controls and broken bytes do not count towards it. For example the bytes 41 07 C3 A9 become
// "Aé", two characters.
std::string MenuManager::CleanName(const std::string& name) {
  std::string out;
  int chars = 0;
  for (size_t i = 0; i < name.size() && chars < kNameLimit;) {
    const auto c = static_cast<unsigned char>(name[i]);
    // The lead byte's top bits give the length: C3 >> 5 is 6, so two bytes; E2 >> 4 is 14, so
    // three; F0 >> 3 is 30, so four. A continuation byte in this place matches none and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > name.size()) {  // a stray byte of a broken sequence
      ++i;
      continue;
    }
    bool valid = true;
    // Continuation bytes have the top bits 10, hence the value 2 after the shift. The reads stay
    // inside the string because i + len was checked above.
    for (size_t k = 1; k < len; ++k) valid = valid && (static_cast<unsigned char>(name[i + k]) >> 6) == 2;
    if (!valid) {
      // Skips the lead byte alone, so a good character after it survives: C3 41 loses C3 and keeps
      // "A".
      ++i;
      continue;
    }
    // C0 controls, DEL and the C1 controls (U+0080..U+009F, encoded C2 80..C2 9F).
    const bool control = (len == 1 && (c < 0x20 || c == 0x7F)) ||
                         (len == 2 && c == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0);
    if (!control) {
      out.append(name, i, len);
      ++chars;
    }
    i += len;
  }
  return out;
}

void MenuManager::LoadName() {
  if (InputField* f = _nameField.get()) f->SetText(Prefs::GetString(Keys::PlayerName, T("menu.you")), false);
}

// LoadName puts the stored form back into the field, so the player sees at once what the cleaning
// removed.
void MenuManager::SaveName() {
  InputField* f = _nameField.get();
  if (!f) return;
  Prefs::SetString(Keys::PlayerName, CleanName(f->text()));
  Prefs::Save();
  LoadName();
}

void MenuManager::CharacterSelButton() {
  PanelOpenSound();
  PlayerSelManager* roster = Roster(PlayerManager);
  // Hidden on each entry; selectChar shows it again once a creature is chosen, and only on the way
  // to the arena.
  if (roster) SetActive(roster->_playFreeModeBtn, false);
  SetActive(VirtucalSelectionFreeCam, true);
  SetActive(MainMenuPanel, false);
  SetActive(PlayerSelectionPanel, true);
  if (roster) {
    // Handed over before CheckPlayerStatus, so that call already sees by which way the roster was
    // entered.
    roster->arenaEntrance = _FromModeSel;
    roster->CheckPlayerStatus();
  }
}

void MenuManager::ShopButton() {
  ButtonClickSound();
  SetActive(ShopPanel, true);
}

void MenuManager::PlayandNextButton() {
  PanelOpenSound();
  SetActive(VirtucalSelectionFreeCam, false);
  SetActive(PlayerSelectionPanel, false);
  SetActive(ModeSelectionPanel, true);
}

// Stores the choice twice: in Prefs, which outlast the run, and in the static selectedPlayer. Type
// and number belong together, as IsUnlocked also takes both, so neither should be written alone.
void MenuManager::selectChar() {
  PlayerSelManager* roster = Roster(PlayerManager);
  if (!roster) return;
  SetActive(roster->SelectButton, false);
  Prefs::SetInt(Keys::PlayerType, roster->_PlayersType);
  PlayerSelManager::selectedPlayer = roster->SelectedPlayerNum;
  Prefs::SetInt(Keys::SelectedPlayer, roster->SelectedPlayerNum);
  if (_FromModeSel) SetActive(roster->_playFreeModeBtn, true);
}

void MenuManager::CareerSelected(int cityMode) {
  // Must be set before the panel is shown: LevelSelManager::OnEnable builds the key of the stored
  // progress from it.
  _selectedCareerMode = 0;
  if (AdsManager::instance) AdsManager::instance->ShowInter();
  PanelOpenSound();
  Prefs::SetInt(Keys::CityMode, cityMode);
  SetActive(ChooseCareerTypePanel, false);
  SetActive(VantorLevelSelPanel, true);
}

void MenuManager::VantorModeSelected() { CareerSelected(0); }
// Both careers share one level list and one progress; only the lighting differs.
void MenuManager::ZorboPlunkModeSelected() { CareerSelected(1); }

void MenuManager::CarrerModeBtn() {
  PanelOpenSound();
  SetActive(ChooseCareerTypePanel, true);
  SetActive(ModeSelectionPanel, false);
}

void MenuManager::CareerModeBackBtn() {
  ButtonClickSound();
  SetActive(ModeSelectionPanel, true);
  SetActive(ChooseCareerTypePanel, false);
}

void MenuManager::FreeModeSelection() {
  // Set before CharacterSelButton, which copies the flag to the roster.
  _FromModeSel = true;
  SetActive(ModeSelectionPanel, false);
  CharacterSelButton();
}

void MenuManager::BackButton() {
  ButtonClickSound();
  // Both copies of the flag are cleared, so a later visit from the main menu is not taken for the
  // way to the arena.
  _FromModeSel = false;
  if (PlayerSelManager* roster = Roster(PlayerManager)) roster->arenaEntrance = false;
  SetActive(VirtucalSelectionFreeCam, false);
  if (PlayerSelManager* roster = Roster(PlayerManager)) roster->TurnOnMainMenuPlyer();
  SetActive(PlayerSelectionPanel, false);
  SetActive(MainMenuPanel, true);
}

void MenuManager::ModeSelBackButton() {
  ButtonClickSound();
  SetActive(VirtucalSelectionFreeCam, false);
  SetActive(MainMenuPanel, true);
  SetActive(ModeSelectionPanel, false);
}

void MenuManager::LevelselBackButton() {
  if (AdsManager::instance) AdsManager::instance->ShowSecondNetworkInterstitial();
  ButtonClickSound();
  SetActive(VantorLevelSelPanel, false);
  SetActive(ZorboLevelSelPanel, false);
  SetActive(ModeSelectionPanel, true);
}

void MenuManager::PlayFreeMode() { StartCoroutine(LoadFreeMode()); }

void MenuManager::PlayArena() {
  // The creature on show is the one that plays, selected or not before.
  PlayerSelManager* roster = Roster(PlayerManager);
  // Tested before selectChar, so a locked creature is neither stored as the selection nor taken
  // into a match.
  if (roster && !roster->IsUnlocked(roster->SelectedPlayerNum, roster->_PlayersType)) return;
  selectChar();
  PlayFreeMode();
}

// Loads the same scene as LevelSelManager does; the stored ModeToPlay, 1 here and 0 there, tells
// the two apart and so is written before the load. The routine then updates bar and text once a
// frame until the load is done: a progress of 0.45 fills half the bar and reads "50%".
Routine MenuManager::LoadFreeMode() {
  SetActive(ModeSelectionPanel, false);
  Prefs::SetInt(Keys::ModeToPlay, 1);
  auto op = SceneManager::LoadSceneAsync(2);
  Time::setTimeScale(1);
  SetActive(LoadingScreen, true);
  if (AdsManager::instance) AdsManager::instance->CloseBanner();
  while (!op->isDone()) {
    if (Image* bar = LoadingBarFillingImage.get()) bar->setFillAmount(LoadFraction(op->progress()));
    if (Text* t = LoadingScreenPercentText.get()) t->text = LoadPercentText(op->progress());
    co_await NextFrame();
  }
}

void MenuManager::ButtonClickSound() { Play(_aButtonClick); }
void MenuManager::SpinRewardSound() { Play(_spinReward); }
void MenuManager::BuyWarningSound() { Play(_aBuyWarning); }
void MenuManager::PurchaseSuccesSound() { Play(_aPurchaseSuccess); }
void MenuManager::PanelOpenSound() { Play(_aPanelOpen); }
void MenuManager::PowerUSeSound() { Play(_aPowerUse); }
void MenuManager::NextPlayerSound() { Play(_aNextPlayer); }

namespace {
void StoreClick() {
  if (MenuManager::Instance) MenuManager::Instance->ButtonClickSound();
}
}  // namespace

void MenuManager::RateUs() {
  // The click goes through Instance, so it is skipped when no menu is registered. The page opened
  // next is that of the running application's own identifier, while the links below take theirs
  // from storeIds.
  StoreClick();
  StoreLinks::Open(StoreLinks::DetailsPage(Application::identifier()), "RateUs");
}

void MenuManager::MoreGames() {
  StoreClick();
  StoreLinks::Open(StoreLinks::DeveloperPage(storeIds.developer), "MoreGames");
}

void MenuManager::Orvane() {
  StoreClick();
  StoreLinks::Open(StoreLinks::DetailsPage(storeIds.orvane), "Orvane");
}

void MenuManager::Tesswick() {
  StoreClick();
  StoreLinks::Open(StoreLinks::DetailsPage(storeIds.tesswick), "Tesswick");
}

void MenuManager::PlunkWarAd() {
  StoreClick();
  StoreLinks::Open(StoreLinks::DetailsPage(storeIds.plunkWar), "PlunkWarAd");
}

}  // namespace gs
