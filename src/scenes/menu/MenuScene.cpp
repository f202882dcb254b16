#include "scenes/menu/MenuScene.h"

#include <memory>
#include <tuple>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "progression/MenuBackKey.h"
#include "progression/MenuManager.h"
#include "scenes/CurrencySetup.h"
#include "scenes/SceneAds.h"
#include "scenes/SceneRegistry.h"
#include "content/ContentLoader.h"
#include "scenes/menu/MenuExtras.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/play/PlayScene.h"
#include "scenes/CanvasFit.h"

namespace gs {

namespace {

// Adds a separate source for each call, so each menu sound keeps its own clip and none has to be
// swapped before playing.
Handle<AudioSource> AddSound(GameObject* host, Sound s) {
  auto* src = host->AddComponent<AudioSource>();
  src->clip = AudioLibrary::Get(s);
  return src;
}

void StepManagers(MenuBuild& b) {
  AddCurrencyStore();
  AddSceneAds(b.content->ads, true);
  b.managers = GameObject::Create("MenuManager");
  b.menu = b.managers->AddComponent<MenuManager>();
  b.menu->storeIds = b.content->store.ids;
  MenuManager& m = *b.menu;
  m._aButtonClick = AddSound(b.managers, Sound::Click);
  m._aBuyWarning = AddSound(b.managers, Sound::Warning);
  m._aPanelOpen = AddSound(b.managers, Sound::Tick);
  m._aPurchaseSuccess = AddSound(b.managers, Sound::Coin);
  m._aPowerUse = AddSound(b.managers, Sound::LevelUp);
  m._aNextPlayer = AddSound(b.managers, Sound::Tick);
  m._spinReward = AddSound(b.managers, Sound::Chime);
  // The screens' own sounds are the interface's; rewards and purchases stay effects.
  for (const Handle<AudioSource>& s : {m._aButtonClick, m._aBuyWarning, m._aPanelOpen, m._aNextPlayer})
    if (AudioSource* src = s.get()) src->group = AudioGroup::Interface;
  auto* music = b.managers->AddComponent<AudioSource>();
  music->clip = AudioLibrary::Get(Sound::MenuLoop);
  music->loop = true;
  music->playOnAwake = true;
  music->setVolume(0.5f);
  music->group = AudioGroup::Music;
  b.backKey = b.managers->AddComponent<MenuBackKey>();
}

// The prize wheel, skin shop, avatar picker, house ads and screenshot key, in the room the
// main panel keeps for them. The skin shop's menu rig takes the menu's own view of the stage.
void StepExtras(MenuBuild& b) {
  GameObject* main = b.menu->MainMenuPanel.get();
  MenuExtras::Build({main, b.extrasButtons, b.profileSlot, b.houseAds}, *b.content);
  // While the scene is built its roots hang under one staging root, switched off.
  Transform* roots = b.managers->transform().parent();
  Transform* rig = roots ? roots->Find("MenuCam") : nullptr;
  MenuPanels::UseAsMenuView(rig ? rig->gameObject() : nullptr);
  // The back key (Esc, a pad's B) closes them as their own close buttons do; they are drawn
  // over every menu screen, so they come first.
  const std::tuple<const char*, const char*, const char*> extras[] = {
      {"avatars", "AvatarCanvas/AvatarPanel", "Done"},
      {"skins", "SkinCanvas/SkinPanel", "Back"},
      {"spin", "SpinCanvas/SpinPanel", "Close"}};
  for (auto [name, path, close] : extras) {
    Transform* panel = roots ? roots->Find(path) : nullptr;
    Transform* button = panel ? panel->Find(close) : nullptr;
    if (!button) continue;
    b.backKey->layers.insert(b.backKey->layers.begin(),
                             MenuBackKey::Layer{name, panel->gameObject(), button->gameObject()->GetComponent<Button>()});
  }
}

}  // namespace

void RegisterMenuScene(SceneManager& scenes) {
  scenes.Register(SceneIndex::Menu, "menu", [](SceneBuilder& sb) {
    auto b = std::make_shared<MenuBuild>();
    b->content = PlayContent::Get();
    if (!b->content) {
      Log::Error("Menu scene: no content loaded");
      return;
    }
    sb.Step([b] { StepManagers(*b); });
    sb.Step([b] { MenuPanels::BuildStage(*b); });
    sb.Step([b] {
      b->canvas = ui::CreateCanvas("Menu");
      CanvasFit::Apply(b->canvas);
      MenuPanels::BuildMainPanel(*b);
      MenuPanels::BuildRosterPanel(*b);
    });
    sb.Step([b] {
      MenuPanels::BuildModeSelectPanel(*b);
      MenuPanels::BuildCareerTypePanel(*b);
    });
    sb.Step([b] { MenuPanels::BuildLevelSelectPanel(*b); });
    sb.Step([b] {
      MenuPanels::BuildShopPanel(*b);
      MenuPanels::BuildOptions(*b);
      MenuPanels::BuildOverlays(*b);
    });
    sb.Step([b] { StepExtras(*b); });
  });
}

}  // namespace gs
