#include "progression/PlayerSelManager.h"

#include <algorithm>

#include "core/Keys.h"
#include "platform/loop/Statics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/MenuManager.h"

namespace gs {

int PlayerSelManager::selectedPlayer = 0;

GS_RESET_STATICS(PlayerSelManager) { PlayerSelManager::selectedPlayer = 0; }

namespace {
void SetInteractable(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get())
    if (auto* b = g->GetComponent<Button>()) b->interactable = on;
}
}  // namespace

void PlayerSelManager::Awake() {
  _PlayersType = Prefs::GetInt(Keys::PlayerType, 0) != 0 ? 1 : 0;
  selectedPlayer = Prefs::GetInt(Keys::SelectedPlayer);
  TurnOnSelectedPlyer();
}

void PlayerSelManager::ShowCurrent() {
  auto& list = List(_PlayersType);
  const int last = static_cast<int>(list.size()) - 1;
  SelectedPlayerNum = std::clamp(SelectedPlayerNum, 0, std::max(0, last));
  for (auto& m : list) SetActive(m, false);
  if (!list.empty()) SetActive(list[static_cast<size_t>(SelectedPlayerNum)], true);
  if (Text* t = _nameText.get()) t->text = ShownModel() ? ShownModel()->name() : "";
  SetInteractable(PreviousButton, SelectedPlayerNum > 0);
  SetInteractable(NextButton, SelectedPlayerNum < last);
}

GameObject* PlayerSelManager::ShownModel() const {
  const auto& list = _PlayersType == 0 ? _VantorPlayers : _ZorboPlunkPlayers;
  if (SelectedPlayerNum < 0 || SelectedPlayerNum >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(SelectedPlayerNum)].get();
}

void PlayerSelManager::TurnOnSelectedPlyer() {
  SelectedPlayerNum = selectedPlayer;
  for (auto& m : List(_PlayersType == 0 ? 1 : 0)) SetActive(m, false);
  ShowCurrent();
}

void PlayerSelManager::nextPlayer() {
  if (MenuManager::Instance) MenuManager::Instance->NextPlayerSound();
  ++SelectedPlayerNum;
  ShowCurrent();
  CheckPlayerStatus();
}

void PlayerSelManager::PreviousPlayer() {
  if (MenuManager::Instance) MenuManager::Instance->NextPlayerSound();
  if (SelectedPlayerNum > 0) --SelectedPlayerNum;
  ShowCurrent();
  CheckPlayerStatus();
}

void PlayerSelManager::ChangePlayerType(int v) {
  SelectedPlayerNum = 0;
  _PlayersType = v != 0 ? 1 : 0;
  TurnOnSelectedPlyer();
  CheckPlayerStatus();
}

void PlayerSelManager::CheckPlayerStatus() {
  // Every creature can be chosen until unlocking arrives.
  SetActive(SelectButton, true);
}

void PlayerSelManager::TurnOnMainMenuPlyer() {
  SelectedPlayerNum = selectedPlayer;
  _PlayersType = Prefs::GetInt(Keys::PlayerType) != 0 ? 1 : 0;
  TurnOnSelectedPlyer();
}

}  // namespace gs
