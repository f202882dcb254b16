#include "scenes/menu/MenuScene.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/MenuBannerStarter.h"
#include "ads/RewardedAdManager.h"
#include "core/Keys.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "progression/CurrencyManager.h"
#include "progression/CurrencyUi.h"
#include "progression/MenuSelection.h"
#include "scenes/SceneAds.h"
#include "scenes/SceneRegistry.h"
#include "scenes/menu/MenuExtras.h"
#include "scenes/play/PlayScene.h"

namespace gs {

namespace {

// Writes what the level select hands to the play scene, then loads it.
void PlayCareerLevel() {
  int unlocked = std::max(1, Prefs::GetInt(Keys::LvlUnlock(MenuManager::_selectedCareerMode), Keys::LvlUnlockSelectDefault));
  LevelSelManager::levelNumber = std::min(unlocked, 30);
  Prefs::SetInt(Keys::ModeToPlay, 0);
  Prefs::SetInt(Keys::CityMode, MenuManager::_selectedCareerMode);
  SceneManager::LoadSceneAsync(SceneIndex::Play);
  if (AdsManager::instance) AdsManager::instance->CloseBanner();
}

void Build() {
  GameObject* currency = GameObject::Create("CurrencyManager");
  auto* cm = currency->AddComponent<CurrencyManager>();
  cm->_coinsPref = Keys::CoinsFixed;  // one coin balance for the whole game
  cm->SetDefaults(500, 50);

  GameObject* canvas = ui::CreateCanvas("Menu");
  ui::AddPanel(canvas, "Background", ui::Place::Fill(), Color::Hex(0x1D3557));
  ui::AddText(canvas, "Title", ui::Place::Top({0, -140}, {1400, 200}), "GIGASTOMP", 160, TextAnchor::MiddleCenter,
              Color::Hex(0xFFD23F));
  int level = std::min(30, std::max(1, Prefs::GetInt(Keys::LvlUnlock(MenuManager::_selectedCareerMode), 1)));
  ui::AddText(canvas, "CoinsLabel", ui::Place::TopRight({-340, -80}, {260, 90}), "COINS", 56, TextAnchor::MiddleRight);
  auto* balance = canvas->AddComponent<CurrencyUi>();
  balance->_coinsText = ui::AddText(canvas, "Coins", ui::Place::TopRight({-100, -80}, {220, 90}), "", 56,
                                    TextAnchor::MiddleLeft, Color::Hex(0xFFD23F));
  ui::AddButton(canvas, "Play", ui::Place::Centre({0, -60}, {640, 160}), "PLAY LEVEL " + std::to_string(level),
                PlayCareerLevel, Color::Hex(0x2A9D8F), 72);
  ui::AddButton(canvas, "FreeCoins", ui::Place::Centre({0, -260}, {640, 130}), "FREE 1000 COINS (AD)", [] {
    if (RewardedAdManager::instance) RewardedAdManager::instance->ShowRewardedAd(2);
  }, Color::Hex(0x9B5DE5), 52);
  if (const GameContent* content = PlayContent::Get()) {
    AddSceneAds(content->ads, true);
    GameObject* column =
        ui::AddGrid(canvas, "Extras", ui::Place::Left({90, 60}, {300, 400}), {300, 150}, {0, 60}, 1);
    GameObject* profile = ui::AddNode(canvas, "Profile", ui::Place::TopLeft({80, -60}, {160, 160}));
    MenuExtras::Build({canvas, column, profile, canvas}, *content);
  }
  canvas->AddComponent<MenuBannerStarter>();
}

}  // namespace

void RegisterMenuScene(SceneManager& scenes) {
  scenes.Register(SceneIndex::Menu, "menu", [](SceneBuilder& b) { b.Step(Build); });
}

}  // namespace gs
