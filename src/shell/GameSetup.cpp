#include "shell/GameSetup.h"

#include <cstdio>

#include "ads/AdConsent.h"
#include "arena/Manager.h"
#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "engine/hub/App.h"
#include "shell/CommandLine.h"
#include "shell/InstallAds.h"
#include "engine/hub/Report.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/diag/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/store/Prefs.h"
#include "bots/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "progression/MenuSelection.h"
#include "progression/StoredProgressCheck.h"
#include "scenes/SaveNotice.h"
#include "scenes/SceneRegistry.h"
#include "shell/AbilityReport.h"
#include "scenes/menu/MenuReport.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/MenuExtras.h"
#include "scenes/play/CityLife.h"
#include "scenes/play/OpponentSetup.h"
#include "scenes/play/PlayScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/robot/RobotScenes.h"
#include "shell/FlagChecks.h"
#include "content/ContentLocator.h"

namespace gs {

namespace {

void WriteHandOver(const CommandLine& cl) {
  const int career = cl.career.value_or(0);
  Prefs::SetInt(Keys::ModeToPlay, cl.mode && *cl.mode == "arena" ? 1 : 0);
  Prefs::SetInt(Keys::CityMode, career);
  Prefs::SetInt(Keys::PlayerType, cl.faction.value_or(career));
  Prefs::SetInt(Keys::SelectedPlayer, cl.creature.value_or(0));
  MenuManager::_selectedCareerMode = career;
  LevelSelManager::levelNumber = cl.level.value_or(1);
  PlayerSelManager::selectedPlayer = cl.creature.value_or(0);
}

void AddPlayReport() {
  Report::AddProvider([](nlohmann::json& j) {
    j["mode"] = Prefs::GetInt(Keys::ModeToPlay) == 1 ? "arena" : "level";
    j["level"] = LevelSelManager::levelNumber;
    j["career"] = MenuManager::_selectedCareerMode;
    GameManager* gm = GameManager::Instance;
    j["GameStart"] = gm && gm->GameStart;
    j["_canmove"] = gm && gm->_canmove;
    j["isPlayCutScene"] = gm && gm->isPlayCutScene;
    GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
    j["creature"] = player ? player->name() : "";
    auto* xp = player ? player->GetComponent<xpAnimal>() : nullptr;
    j["creatureLevel"] = xp ? xp->level : 0;
    j["points"] = xp ? xp->points : 0;
    j["counters"] = {{"CarsDestroyed", GameManager::CarsDestroyed},
                     {"BuildingsDestroyed", GameManager::BuildingsDestroyed},
                     {"PeopleKilled", GameManager::PeopleKilled},
                     {"BikesDestroyed", GameManager::BikesDestroyed},
                     {"HeliDestroyed", GameManager::HeliDestroyed},
                     {"TanksDestroyed", GameManager::TanksDestroyed},
                     {"BoatsDestroyed", GameManager::BoatsDestroyed}};
    j["timeLeft"] = TimeManager::Instance ? TimeManager::Instance->_totalTime : 0.0f;
    j["timerRunning"] = TimeManager::Instance && TimeManager::Instance->_timeStart;
    j["result"] = PlayResultName(gm ? gm->result : PlayResult::Playing);
    j["coins"] = CurrencyManager::instance ? CurrencyManager::instance->GetCoins() : Prefs::GetInt(Keys::CoinsFixed);
    j["crystals"] = CurrencyManager::instance ? CurrencyManager::instance->GetGems() : Prefs::GetInt("Crystals");
  });
}

}  // namespace

int StartSceneFor(const CommandLine& cl) { return cl.scene ? cl.StartScene() : SceneIndex::Splash; }

int SetUpGame(App& app, const CommandLine& cl, const std::string& contentDir) {
  ContentLocation where = !contentDir.empty() ? ContentLocation{contentDir, "caller", {}}
                                               : FindContent(ContentLookup::ForThisProcess(cl.contentDir));
  if (!where.ok()) {
    std::fprintf(stderr, "gigastomp: %s\n", where.error.c_str());
    Log::Error("no content folder; nothing was started");
    return 2;
  }
  const std::filesystem::path& dir = where.dir;
  Log::Info("Content from " + dir.string() + " (" + where.source + ")");
  auto loaded = ContentLoader::LoadAll(dir);
  if (!loaded.ok()) {
    for (const ContentProblem& p : loaded.error().problems()) std::fprintf(stderr, "%s\n", p.text().c_str());
    Log::Error("content has " + std::to_string(loaded.error().size()) + " problem(s); nothing was started");
    return 2;
  }
  if (const std::string bad = CheckFlagsAgainstContent(cl, loaded.value()); !bad.empty()) {
    std::fprintf(stderr, "gigastomp: %s\nRun 'gigastomp --help' for the list of flags.\n", bad.c_str());
    return 2;
  }
  AnimatorControllers::SetFolder(ContentLoader::AnimatorDir(dir));
  for (const auto& [name, controller] : loaded.value().animators) AnimatorControllers::Add(name, controller);
  ClampStoredProgress();
  if (!app.canSave()) SaveNotice::Show();
  PlayContent::Set(std::make_shared<const GameContent>(std::move(loaded.value())));
  if (cl.consent) AdConsent::Answer(*cl.consent == "yes");
  AdConsent::BeginSession();
  InstallAds(app, cl, PlayContent::Get()->ads);
  InstallPhysics(app);
  InstallAnimation(app);
  RegisterScenes(app.scenes());
  RegisterPlayScene(app.scenes());
  RegisterMenuScene(app.scenes());
  RegisterSplashScene(app.scenes());
  RegisterRobotScenes(app.scenes());
  if (StartSceneFor(cl) == SceneIndex::Play) WriteHandOver(cl);
  AutoplayBot::enabled = cl.autoplay;
  AddPlayReport();
  AddAbilityReport();
  AddMenuReport();
  AddRobotReport();
  CityLife::AddReport();
  Manager::AddReport();
  MenuExtras::AddReport();
  OpponentSetup::AddReport();
  return 0;
}

}  // namespace gs
