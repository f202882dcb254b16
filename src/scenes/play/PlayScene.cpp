/*
 * Builds the play scene in nine ordered steps that pass objects along in one shared Build record.
 * Managers come first because nearly everything after them writes into GameManager's fields; the
 * city supplies spawn points, cameras and canvases are made before the creatures that use them,
 * and levels and the arena come last. The content is held by PlayContent and must be set before
 * the scene is built; otherwise an error is logged and no step is added. Moving a step means
 * checking which Build fields it reads.
 */
#include "scenes/play/PlayScene.h"

#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "creature/PlayerController.h"
#include "progression/SkinWearer.h"
#include "scenes/SkinMaterials.h"
#include "opponents/EnemyPointer.h"
#include "opponents/Kel_ObjectPooler.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/RigPullIn.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/object/Prefabs.h"
#include "engine/render/Light.h"
#include "engine/render/MinimapCamera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "bots/AbilityBot.h"
#include "bots/AutoplayBot.h"
#include "play/DamageShake.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "play/FocusPause.h"
#include "play/PauseKeys.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "progression/CurrencyUi.h"
#include "scenes/CurrencySetup.h"
#include "scenes/SceneAds.h"
#include "scenes/SceneRegistry.h"
#include "content/PrizeReward.h"
#include "scenes/play/ArenaSetup.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/CityLife.h"
#include "scenes/play/CreatureBuilder.h"
#include "scenes/play/PlayHud.h"
#include "scenes/play/MilitaryBuilder.h"
#include "scenes/play/OpponentSetup.h"
#include "scenes/play/PlayPrefabs.h"
#include "scenes/play/RivalPrefabs.h"
#include "scenes/play/PlayLayout.h"
#include "scenes/play/PlayMinimap.h"
#include "scenes/play/PlayPrefabs.h"
#include "scenes/play/PlaySounds.h"
#include "content/Pictures.h"
#include "scenes/play/PromoPanel.h"
#include "progression/SaveScreenshot.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {
// Keeping the pointer in a function-local static means it exists on first use, whatever the order
// of start-up.
std::shared_ptr<const GameContent>& Stored() {
  static std::shared_ptr<const GameContent> c;
  return c;
}

// What the steps hand to each other.
struct Build {
  // A plain pointer that does not keep the content alive: replacing or resetting the stored
  // content before the last step has run could leave it dangling.
  const GameContent* content = nullptr;
  BuiltCity city;
  GameObject* managers = nullptr;
  GameManager* gm = nullptr;
  GameUiManager* ui = nullptr;
  TimeManager* timer = nullptr;
  GameObject* hud = nullptr;
  GameObject* labels = nullptr;  // fighters' floating labels, beneath every panel
  CurrencyManager* currency = nullptr;
  GameObject* mainCamera = nullptr;
  FreeLookCamera* freeLook = nullptr;
  Handle<GameObject> pointer;  // the rivals' and destroyers' pointer template
};

// A prize that names a currency pays into the balance the currency store keeps.
Tovi_Reward RewardOf(const PrizeDef& p, const CurrencyManager& store) {
  // The gs:: prefix reaches the one-argument conversion; the function here only redirects its
  // result. A prize naming "Coins" or Keys::CoinsFixed ends up with store._coinsPref, "Crystals"
  // with store._gemsPref, and any other name stays as converted.
  Tovi_Reward r = gs::RewardOf(p);
  if (p.prefsValue == "Coins" || p.prefsValue == Keys::CoinsFixed) r.prefsValue = store._coinsPref;
  if (p.prefsValue == "Crystals") r.prefsValue = store._gemsPref;
  return r;
}

// Fills gm, ui, timer and currency, which later steps dereference without a null check, so it has
// to run first.
void StepManagers(Build& b) {
  b.managers = GameObject::Create("GameManager");
  b.gm = b.managers->AddComponent<GameManager>();
  b.timer = b.managers->AddComponent<TimeManager>();
  b.ui = b.managers->AddComponent<GameUiManager>();
  b.gm->pointslevel = b.content->points.pointslevel;
  b.gm->UseMeteor = true;
  b.currency = AddCurrencyStore();
  AddSceneAds(b.content->ads, false);
  b.managers->AddComponent<AutoplayBot>();
  b.managers->AddComponent<AbilityBot>();
  b.managers->AddComponent<DamageShake>();
  PlaySounds::Wire(*b.gm);
  b.managers->AddComponent<PauseKeys>();
  b.managers->AddComponent<FocusPause>();
}

void StepCity(Build& b) {
  // The whole result is kept in the record, since the pools, camera, city life, level and arena
  // steps read it again.
  b.city = CityBuilder::Build(b.content->cityLayout);
  for (GameObject* s : b.city.playerSpawns) b.gm->_playerSapwns.push_back(s);
  b.gm->FreeModeSpawnPoint = b.city.freeModeSpawn;
  // Created inactive and empty here; the final step passes it to ArenaSetup::Wire.
  b.gm->FreeModeManager = GameObject::Create("FreeModeManager", nullptr, false);
}

void StepPools(Build& b) {
  GameObject* host = GameObject::Create("ObjectPooler");
  auto* pool = host->AddComponent<Kel_ObjectPooler>();
  // Relies on PlayPrefabs::Register having run, which the scene's builder does before adding any
  // step.
  PlayPrefabs::AddPools(*pool, b.content->pools);
  OpponentSetup::AddCityLife(b.city);
}

// A creature's model reaches up to half its width from its middle, its capsule 0.35 of it.
constexpr float kBodyReach = 0.5f / 0.35f;

void StepLightsAndCameras(Build& b) {
  GameObject* day = GameObject::Create("DirectionLightDay");
  day->transform().SetRotation(Quaternion::Euler(50, -30, 0));
  auto* sun = day->AddComponent<Light>();
  sun->color = Color::Hex(0xFFF4E0);
  sun->intensity = 1.1f;
  // Night starts inactive and day active, so the scene opens in daylight; both are handed to
  // GameManager along with their skies.
  GameObject* night = GameObject::Create("NightDirectLight", nullptr, false);
  night->transform().SetRotation(Quaternion::Euler(60, 40, 0));
  auto* moon = night->AddComponent<Light>();
  moon->color = Color::Hex(0x9DB4FF);
  moon->intensity = 0.45f;
  b.gm->DirectionLightDay = day;
  b.gm->NightDirectLight = night;
  b.gm->DaySkyBox = SkyMaterial::Day();
  b.gm->NightSkyBox = SkyMaterial::Night();

  b.mainCamera = GameObject::Create("MainCamera");
  b.mainCamera->setTag("MainCamera");
  auto* cam = b.mainCamera->AddComponent<Camera>();
  cam->fieldOfView = 35;
  cam->farClipPlane = 900;
  // Clears a single bit and leaves the other layers as they were. The win camera copies this mask
  // further down, so the line has to stay ahead of that copy.
  cam->cullingMask &= ~Layers::Mask(MilitaryBuilder::kRadarLayer);  // map icons are the minimap's
  // Starts 15 above the free-mode spawn and 14 back along z, so StepCity must already have filled
  // freeModeSpawn.
  b.mainCamera->transform().SetPosition(b.city.freeModeSpawn->transform().position() + Vector3{0, 15, -14});
  b.gm->MainCamera = b.mainCamera;

  // Carries the same "MainCamera" tag as the play camera but starts inactive, so at the start only
  // one active camera made here has the tag.
  GameObject* win = GameObject::Create("winCamera", nullptr, false);
  win->setTag("MainCamera");
  auto* winCam = win->AddComponent<Camera>();
  winCam->fieldOfView = 45;
  winCam->cullingMask = cam->cullingMask;
  b.gm->winCamera = win;

  GameObject* rig = GameObject::Create("FreeLookRig");
  b.freeLook = rig->AddComponent<FreeLookCamera>();
  // Matches the main camera's own field of view of 35.
  b.freeLook->lens.fieldOfView = 35;
  b.freeLook->xAxisInput = "Mouse X";
  // Far enough back at a 35 degree lens to see the street ahead of the creature.
  b.freeLook->topRig = {24, 18};
  b.freeLook->middleRig = {15, 30};
  b.freeLook->bottomRig = {6, 24};
  b.freeLook->lookAtOffset = {0, 5, 0};
  b.freeLook->scaleLookAtOffset = true;
  b.freeLook->positionDamping = 0.3f;
  b.freeLook->SetPriority(10);
  // Neither camera ends up inside a building or the creature: pulled in front of what is
  // in the way, or risen over it where that would bring it too near, eased back out.
  auto* pull = rig->AddComponent<RigPullIn>();
  pull->onlyTag = "Buildings";
  pull->keepBack = 14;
  pull->maxRise = 88;  // a creature pressed against a tower is seen from almost straight above
  // The ratio is about 1.43. A creature 2 units wide has a capsule of 0.7 and a model reaching 1.0
  // from its middle, and 0.7 × 1.43 gives that 1.0.
  pull->bodyReach = kBodyReach;
  b.gm->freeLookvcam = rig;

  // The side view starts inactive; its priority of 20 stands above the free look's 10. It gets its
  // own RigPullIn, with a shorter keepBack and no maxRise set.
  GameObject* side = GameObject::Create("SideLookCam", nullptr, false);
  auto* sideRig = side->AddComponent<VirtualCamera>();
  sideRig->binding = VirtualCamera::Binding::TargetYaw;
  sideRig->followOffset = {16, 6, 6};
  sideRig->lookAtOffset = {0, 4, 0};
  sideRig->scaleLookAtOffset = true;
  sideRig->lens.fieldOfView = 40;
  sideRig->SetPriority(20);
  auto* sidePull = side->AddComponent<RigPullIn>();
  sidePull->onlyTag = "Buildings";
  sidePull->keepBack = 12;
  sidePull->bodyReach = kBodyReach;
  b.gm->SideLookCam = side;

  GameObject* mini = GameObject::Create("MiniMapCam");
  mini->AddComponent<MinimapCamera>()->viewRadius = 70;
  b.gm->MiniMapCam = mini;
}

void StepHud(Build& b) {
  // The number given to each canvas is its drawing order: letterbox 1, labels 5, this corner 9,
  // and the promotion panel 60, which StepCityLife adds later. A new canvas must be above 1 to
  // cover the bars.
  PlayLayout::BuildLetterbox();
  b.labels = ui::CreateCanvas("Labels", 5);
  // The pointer template is kept in the record because rival prefabs and destroyers are given it
  // in later steps.
  b.pointer = OpponentSetup::AddPointers(b.labels);
  b.hud = PlayHud::Build(*b.gm, *b.ui, *b.timer);
  // Minimap and coin balance beneath every panel's dim.
  GameObject* corner = ui::CreateCanvas("HudCorner", 9);
  PlayLayout::Fit(corner);
  // The minimap in the top-right corner, below the pause button.
  PlayMinimap::Build(corner, *b.gm);
  // Coin balance under the minimap.
  auto* balance = corner->AddComponent<CurrencyUi>();
  // The minimap starts 240 below the top and is 300 high, so it ends at 540; the balance at 560
  // leaves a gap of 20. The text starts empty and is handed to CurrencyUi, while the label beside
  // it is fixed.
  balance->_coinsText = ui::AddText(corner, "Coins", ui::Place::TopRight({-250, -560}, {150, 70}), "", 48,
                                    TextAnchor::MiddleRight, Color::Hex(0xFFD23F));
  PlayLayout::Legible(balance->_coinsText.get());
  Text* coinsLabel =
      ui::AddText(corner, "CoinsLabel", ui::Place::TopRight({-100, -560}, {140, 70}), T("hud.coins"), 36, TextAnchor::MiddleLeft);
  PlayLayout::Legible(coinsLabel);
  // The rivals' pointers keep out of the controls and counters in the corners.
  if (auto* pointers = b.labels->GetComponentInChildren<EnemyPointer>(true)) {
    // A field that holds no object, or an object without a RectTransform, gives an empty handle
    // here instead of a null dereference.
    auto rect = [](GameObject* g) { return Handle<RectTransform>(g ? g->GetComponent<RectTransform>() : nullptr); };
    // The GameManager fields are read at this moment, so this must stay after the HUD and minimap
    // have been built.
    pointers->keepClear = {rect(b.gm->pauseBtn.get()), rect(b.gm->MiniMap.get()), rect(b.gm->AbilityButtons.get()),
                           rect(balance->_coinsText->gameObject()), rect(coinsLabel->gameObject())};
  }
}

// Needs the labels and pointer from StepHud and the cameras from StepLightsAndCameras. It also
// registers the rival prefabs that StepLevels asks for through BossPrefab.
void StepCreatures(Build& b) {
  const Roster& roster = b.content->roster;
  GameObject* holder = GameObject::Create("Creatures");
  // The player's creatures wear the skin chosen in the menu's skin shop.
  const SkinList skins = MakeSkinMaterials(b.content->skins);
  // Index 0 is the Vantor side and 1 the ZorboPlunk side. StepLevels uses the same order for
  // careers and for BossPrefab, so the two loops must agree.
  for (int f = 0; f < 2; ++f) {
    auto& list = f == 0 ? b.gm->_vantorPlayer : b.gm->_zorboPlunkPlayers;
    const auto& defs = roster.factions[static_cast<size_t>(f)].creatures;
    for (size_t i = 0; i < defs.size(); ++i) {
      // The index i is the creature's place in its faction's roster, and the push_back below keeps
      // that order in GameManager's list.
      CreatureParts parts =
          CreatureBuilder::Build(defs[i], f, static_cast<int>(i), CreatureRole::Player, b.labels, &holder->transform());
      auto* pc = parts.root->GetComponent<PlayerController>();
      pc->cam = &b.mainCamera->transform();
      pc->vcam = b.freeLook;
      // Each player creature receives the same list, made once before the loops.
      parts.root->AddComponent<SkinWearer>()->skins = skins;
      list.push_back(parts.root);
    }
  }
  // Bosses and arena rivals are made from these prefabs.
  RivalPrefabs::Register(roster, b.labels, b.pointer);
}

void StepCityLife(Build& b) {
  // Pickups are passed by address, so they point into the loaded content and are not a separate
  // table.
  CityLife::Wire({b.gm, b.city.root, b.mainCamera, b.freeLook, &b.content->pickups});
  PromoPanel::Build(b.content->promos);
  b.managers->AddComponent<SaveScreenshot>();
}

// Runs after the city, the currency store, the pointer template and the rival prefabs exist, as
// each level draws on them.
void StepLevels(Build& b) {
  GameObject* holder = GameObject::Create("Levels");
  for (int career = 0; career < 2; ++career) {
    auto& list = career == 0 ? b.gm->VantorLevels : b.gm->ZorboPlunkLevels;
    const auto& levels = b.content->levels.careers[static_cast<size_t>(career)].levels;
    for (size_t n = 0; n < levels.size(); ++n) {
      const LevelDef& d = levels[n];
      // Names count from 1 while lists count from 0: the first level of career 0 is "Level 0-1" at
      // index 0. Each level is created inactive.
      GameObject* lvl = GameObject::Create("Level " + std::to_string(career) + "-" + std::to_string(n + 1),
                                           &holder->transform(), false);
      auto* c = lvl->AddComponent<LevelObjChecker>();
      // Copies just the LevelTargets part of the definition into the checker; a field outside that
      // base needs a line of its own, as the ones below have.
      static_cast<LevelTargets&>(*c) = d;
      c->LevelTime = d.LevelTime;
      c->HasReward = d.HasReward;
      // Goes through the two-argument RewardOf, so currency prizes pay into the store made by
      // StepManagers.
      for (const PrizeDef& p : d.prizes) c->prizes.push_back(RewardOf(p, *b.currency));
      c->_characterToSpawn = d._characterToSpawn;
      for (const BossDef& boss : d.PlunkBoses) c->PlunkBoses.push_back({RivalPrefabs::BossPrefab(1, boss.creature, boss.level)});
      for (const BossDef& boss : d.VantorBoses) c->VantorBoses.push_back({RivalPrefabs::BossPrefab(0, boss.creature, boss.level)});
      OpponentSetup::AddDestroyers(*lvl, d, *b.content, b.city, b.pointer);
      // The definition holds indices into the city's boss spawns, and those out of range are
      // skipped: with 4 spawns, 0 to 3 are kept while -1 and 4 are dropped. The checker's list can
      // therefore be shorter than the definition's.
      for (int s : d.BossSpawnPoints)
        if (s >= 0 && s < static_cast<int>(b.city.bossSpawns.size()))
          c->BossSpawnPoints.push_back(b.city.bossSpawns[static_cast<size_t>(s)]);
      list.push_back(lvl);
    }
  }
}

}  // namespace

// Drops this holder's share of the content, after which Get returns null until Set is called
// again.
GS_RESET_STATICS(PlayContent) { Stored().reset(); }

// Replaces the earlier content; pointers taken from Get are valid only while some owner still
// holds that content.
void PlayContent::Set(std::shared_ptr<const GameContent> content) { Stored() = std::move(content); }
const GameContent* PlayContent::Get() { return Stored().get(); }

void RegisterPlayScene(SceneManager& scenes) {
  scenes.Register(SceneIndex::Play, "play", [](SceneBuilder& sb) {
    // Each step's lambda copies this shared pointer, so the record lives until the last of them is
    // released, even if they run after this function has returned.
    auto b = std::make_shared<Build>();
    // Content is looked up when the scene is built, not when it is registered, so Set may come
    // after RegisterPlayScene.
    b->content = PlayContent::Get();
    if (!b->content) {
      Log::Error("Play scene: no content loaded");
      return;
    }
    PlayPrefabs::Register();
    sb.Step([b] { StepManagers(*b); });
    sb.Step([b] { StepCity(*b); });
    sb.Step([b] { StepPools(*b); });
    sb.Step([b] { StepLightsAndCameras(*b); });
    sb.Step([b] { StepHud(*b); });
    sb.Step([b] { StepCreatures(*b); });
    sb.Step([b] { StepCityLife(*b); });
    sb.Step([b] { StepLevels(*b); });
    sb.Step([b] { ArenaSetup::Wire(*b->gm->FreeModeManager, *b->content, b->city); });
  });
}

}  // namespace gs
