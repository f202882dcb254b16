/*
 * Runs a shop that pages through skins, sells them and puts one on. CarNum is the skin on show,
 * while the worn skin is the stored SelectedSkin; the two differ during browsing until
 * OnSelectPlayer stores the one on show or BackBtn returns to the stored one. After a change of
 * CarNum, UpdateChrs dresses the model and updateStats sets the buttons, price and coins.
 * Ownership and balance are read from Prefs when needed, so there is no cached copy to keep in
 * step.
 */
#include "progression/SelectionManager.h"

#include "core/Keys.h"
#include "core/SaturatingMath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyManager.h"
#include "progression/SkinWearer.h"

namespace gs {

bool SelectionManager::firstTime = false;
GS_RESET_STATICS(SelectionManager) { SelectionManager::firstTime = false; }

namespace {
void Priority(const Handle<VirtualCamera>& h, int p) {
  if (VirtualCamera* c = h.get()) c->SetPriority(p);
}
}  // namespace

// With 7 stored and five skins this logs and returns 0, leaving the stored value unchanged. An
// empty list gives 0 as well, which is why UpdateChrs checks the range itself.
int SelectionManager::WornSkin() const {
  const int n = Prefs::GetInt(Keys::SelectedSkin, 0);
  if (n >= 0 && n < static_cast<int>(_character.size())) return n;
  Log::Error("Skin shop: stored skin " + std::to_string(n) + " is not one of the " +
             std::to_string(_character.size()) + " skins; wearing skin 0");
  return 0;
}

void SelectionManager::Start() {
  SetActive(menuPanel, false);
  // Skins 0 to 3 belong to the player from the start; writing them again on a later start changes
  // nothing.
  for (int k = 0; k < 4; ++k) Prefs::SetInt(Keys::SkinOwned(k), 1);
  Prefs::Save();
  CarNum = WornSkin();
  UpdateChrs();
  Priority(SelectionCam, 12);
}

void SelectionManager::OpenSkinsPanel() {
  SetActive(menuPanel, false);
  SetActive(SelectionPanel, true);
  Priority(MenuCam, 8);
  Priority(SelectionCam, 12);
  updateStats();
}

// The parts in the model's body colour (its first part's) are the ones a skin recolours.
void SelectionManager::FindSkinParts() {
  skinParts_.clear();
  GameObject* model = _skin.get();
  if (!model) return;
  std::vector<MeshRenderer*> parts = model->GetComponentsInChildren<MeshRenderer>(true);
  if (parts.empty() || !parts.front()->material) return;
  // Taken from the model's first part, so this has to run before a skin replaces that part's
  // material.
  const Color body = parts.front()->material->color;
  for (MeshRenderer* r : parts)
    if (r->material && r->material->color == body) skinParts_.emplace_back(r);
}

void SelectionManager::UpdateChrs() {
  if (CarNum < 0 || CarNum >= static_cast<int>(_character.size())) return;
  // A model that wears skins everywhere shows the one on show the same way (skin 0 its own
  // colours).
  if (GameObject* model = _skin.get())
    if (auto* wearer = model->GetComponent<SkinWearer>()) {
      // The wearer keeps the original materials and can restore them for skin 0. The path below
      // has no such copy and puts on the list's entry 0 instead.
      wearer->Wear(CarNum);
      return;
    }
  // The found parts are kept, because after the first skin the body colour is no longer there to
  // search by.
  if (skinParts_.empty()) FindSkinParts();
  for (auto& h : skinParts_)
    if (MeshRenderer* r = h.get()) r->material = _character[static_cast<size_t>(CarNum)];
}

void SelectionManager::NextCar() {
  const int n = static_cast<int>(_character.size());
  if (n == 0) return;
  // Wraps at the end: with five skins, 4 is followed by 0, and PreCar goes from 0 back to 4.
  CarNum = CarNum + 1 >= n ? 0 : CarNum + 1;
  UpdateChrs();
  updateStats();
}

void SelectionManager::PreCar() {
  const int n = static_cast<int>(_character.size());
  if (n == 0) return;
  CarNum = CarNum - 1 < 0 ? n - 1 : CarNum - 1;
  UpdateChrs();
  updateStats();
}

void SelectionManager::updateStats() {
  // One of three states shows: buy for a skin not owned, select for an owned one, or the worn
  // mark.
  if (Prefs::GetInt(Keys::SkinOwned(CarNum), 0) <= 0) {
    SetActive(selectbtn, false);
    SetActive(BuyBtn, true);
    SetActive(_selected, false);
  } else {
    SetActive(BuyBtn, false);
    const bool worn = CarNum == Prefs::GetInt(Keys::SelectedSkin, 0);
    SetActive(_selected, worn);
    SetActive(selectbtn, !worn);
  }
  // Only a skin still to buy has a price to show; an owned one reads as worn or to wear.
  if (Text* t = _PriceText.get()) t->gameObject()->SetActive(Prefs::GetInt(Keys::SkinOwned(CarNum), 0) <= 0);
  if (Text* t = _PriceText.get())
    t->text = "$ " + (CarNum < static_cast<int>(Price.size()) ? std::to_string(Price[static_cast<size_t>(CarNum)]) : "?");
  if (Text* t = T_Coins.get()) t->text = std::to_string(Prefs::GetInt(Keys::CoinsFixed, 500));
}

void SelectionManager::Buy() {
  const int c = Prefs::GetInt(Keys::CoinsFixed, 100);
  const int price = CarNum < static_cast<int>(Price.size()) ? Price[static_cast<size_t>(CarNum)] : 0;
  if (c < price) {
    // Off and then on, so a notice left from an earlier press is switched on afresh.
    SetActive(nocashD, false);
    SetActive(nocashD, true);
  } else {
    Prefs::SetInt(Keys::SkinOwned(CarNum), 1);
    Prefs::Save();
    // The balance is at least the price here, so the result is not negative: 1000 coins less 300
    // leaves 700.
    Prefs::SetInt(Keys::CoinsFixed, SaturatingSub(c, price));
    Prefs::Save();
    AnnounceCoins();
    SetActive(unlockedD, true);
  }
  updateStats();
}

// Every balance on screen that shows the shop's key follows: at once, and again when the
// menu's panel (hidden behind the shop, so deaf to the first) is back.
void SelectionManager::AnnounceCoins() {
  if (CurrencyManager* cm = CurrencyManager::instance; cm && cm->_coinsPref == Keys::CoinsFixed)
    CurrencyManager::coinsChangedEvent.Raise(Keys::CoinsFixed);
}

void SelectionManager::OnSelectPlayer() {
  Prefs::SetInt(Keys::SelectedSkin, CarNum);
  Prefs::Save();
  // Raised after the store, because the wearers' handler reads the skin number back from Prefs.
  SkinWearer::wornChanged.Raise();
  updateStats();
}

void SelectionManager::BackBtn(int) {
  // Drops a skin that was looked at but not put on.
  CarNum = WornSkin();
  UpdateChrs();
  SetActive(menuPanel, true);
  // Has to follow the menu panel's activation, or the balances on that panel miss the event.
  AnnounceCoins();
  Priority(SelectionCam, 8);
  Priority(MenuCam, 12);
  SetActive(SelectionPanel, false);
}

}  // namespace gs
