/*
 * Turns a command line and a content folder into a game ready for its first scene. LoadGameContent
 * finds, loads and checks the content without needing an App; SetUpGame then takes that content
 * over, publishes it through PlayContent, and installs the ads, physics, animation, scenes and
 * report providers on the App. The choices for a run that starts in the play scene travel through
 * Prefs and static fields, which WriteHandOver fills and the play report partly reads back. A
 * non-zero status means setup stopped before touching the App.
 */
#include "shell/GameSetup.h"

#include <cstdio>
#include <cstdlib>

#include "ads/AdConsent.h"
#include "arena/Manager.h"
#include "arena/xpAnimal.h"
#include "core/Keys.h"
#include "engine/hub/App.h"
#include "shell/CommandLine.h"
#include "shell/InstallAds.h"
#include "engine/hub/Report.h"
#include "engine/audio/AudioSystem.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/diag/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/store/Prefs.h"
#include "engine/ui/StringTable.h"
#include "bots/AutoplayBot.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/SoundCaptions.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"
#include "progression/MenuSelection.h"
#include "progression/SkinWearer.h"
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
#include "shell/ProblemOutput.h"

namespace gs {

// The choice goes to two places, Prefs and the static fields of the menu classes, and both must
// agree on career and creature. Flags not given get defaults: `--career 1` alone yields career 1,
// faction 1, creature 0, level 1 and mode 0 (level). The faction falls back to the career just as
// in CheckFlagsAgainstContent, so the creature that was checked is the one selected here.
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

namespace {

// The texts in the language asked for: --lang, else the system's (LANG). A content folder
// without strings (a test's) uses the shipped ones.
void LoadStrings(const std::filesystem::path& contentDir, const CommandLine& cl) {
  std::filesystem::path folder = contentDir / "strings";
  std::error_code ec;
  // The error_code overload returns false for a missing or unreadable folder instead of throwing,
  // so both cases lead to the shipped strings.
  if (!std::filesystem::is_directory(folder, ec)) folder = ContentLoader::DefaultDir() / "strings";
  const char* locale = std::getenv("LANG");
  // getenv returns null when LANG is unset, so an empty string is passed in its place.
  const std::string lang = cl.lang ? *cl.lang : StringTable::FromLocale(locale ? locale : "");
  // Load hands back its problems as text. They are logged and setup goes on, so a faulty string
  // table does not stop the game.
  for (const std::string& p : StringTable::Load(folder, lang)) Log::Error(p);
}

// The provider captures nothing and looks everything up when the report is built, so it can be
// registered before any scene exists. Without a GameManager, a player or one of the player's
// components, the fields that depend on it fall back to false, 0, an empty name or
// PlayResult::Playing.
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
    auto* skin = player ? player->GetComponent<SkinWearer>() : nullptr;
    j["creatureSkin"] = skin ? skin->worn() : 0;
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
    // The live CurrencyManager is asked first; without one, the balance comes from the stored
    // preference. The crystals below work the same way.
    j["coins"] = CurrencyManager::instance ? CurrencyManager::instance->GetCoins() : Prefs::GetInt(Keys::CoinsFixed);
    j["crystals"] = CurrencyManager::instance ? CurrencyManager::instance->GetGems() : Prefs::GetInt("Crystals");
  });
}

}  // namespace

int StartSceneFor(const CommandLine& cl) { return cl.scene ? cl.StartScene() : SceneIndex::Splash; }

// `out` is filled only after the lookup, the load and the flag check have all passed, so a caller
// that gets 2 finds it unchanged. A non-empty `contentDir` takes precedence over the folder named
// on the command line.
int LoadGameContent(const CommandLine& cl, std::optional<GameContent>& out, const std::string& contentDir) {
  ContentLocation where = !contentDir.empty() ? ContentLocation{contentDir, "caller", {}}
                                               : FindContent(ContentLookup::ForThisProcess(cl.contentDir));
  if (!where.ok()) {
    std::fprintf(stderr, "gigastomp: %s\n", where.error.c_str());
    Log::Error("no content folder; nothing was started");
    return 2;
  }
  const std::filesystem::path& dir = where.dir;
  auto loaded = ContentLoader::LoadAll(dir);
  if (!loaded.ok()) {
    // The full problem texts go to ProblemOutput, while the log gets only their number.
    std::vector<std::string> lines;
    for (const ContentProblem& p : loaded.error().problems()) lines.push_back(p.text());
    ProblemOutput::Print(lines);
    Log::Error("content has " + std::to_string(loaded.error().size()) + " problem(s); nothing was started");
    return 2;
  }
  if (const std::string bad = CheckFlagsAgainstContent(cl, loaded.value()); !bad.empty()) {
    std::fprintf(stderr, "gigastomp: %s\nRun 'gigastomp --help' for the list of flags.\n", bad.c_str());
    return 2;
  }
  out.emplace(std::move(loaded.value()));
  // The source is set on the moved content because SetUpGame names it in its first log line.
  out->folderSource = where.source;
  return 0;
}

// Here the content is loaded with the App already in existence. Callers that must refuse a run
// before that call LoadGameContent themselves and use the other overload.
int SetUpGame(App& app, const CommandLine& cl, const std::string& contentDir) {
  std::optional<GameContent> content;
  if (const int status = LoadGameContent(cl, content, contentDir); status != 0) return status;
  return SetUpGame(app, cl, std::move(*content));
}

// Takes the content by value because it ends up owned by PlayContent. Whatever needs the local
// copy, namely the animators, the ranges and the strings, has to come before that move.
int SetUpGame(App& app, const CommandLine& cl, GameContent content) {
  // Said once the App holds its folder, so a refused start prints its reason alone.
  Log::Info("Content from " + content.folder.string() + " (" + content.folderSource + ")");
  AnimatorControllers::SetFolder(ContentLoader::AnimatorDir(content.folder));
  for (const auto& [name, controller] : content.animators) AnimatorControllers::Add(name, controller);
  SelectionRanges ranges;
  // The ranges hold counts, not highest indices: a roster of 8 creatures gives 8.
  for (size_t f = 0; f < 2; ++f) ranges.creatures[f] = static_cast<int>(content.roster.factions[f].creatures.size());
  ranges.skins = static_cast<int>(content.skins.skins.size());
  ranges.avatars = static_cast<int>(content.avatars.pictures.size());
  LoadStrings(content.folder, cl);
  // Runs before WriteHandOver, so this pass sees the stored choices and not those of the command
  // line, which were checked separately.
  ClampStoredProgress(&ranges);
  if (!app.canSave()) SaveNotice::Show();
  // `content` is moved from here on, which is why the ads settings below are read through
  // PlayContent::Get().
  PlayContent::Set(std::make_shared<const GameContent>(std::move(content)));
  // An answer from --consent is given before the session begins and the ads are installed. Without
  // the flag nothing is answered here.
  if (cl.consent) AdConsent::Answer(*cl.consent == "yes");
  AdConsent::BeginSession();
  InstallAds(app, cl, PlayContent::Get()->ads);
  // The mix: play's effects a little under the menu's music and the buttons, so that the two
  // screens sound about as loud (scripts/audio-check measures it).
  if (AudioSystem* audio = AudioSystem::current()) {
    audio->SetGroupGain(AudioGroup::Music, 1.0f);
    audio->SetGroupGain(AudioGroup::Effects, 0.5f);
    audio->SetGroupGain(AudioGroup::Interface, 0.9f);
    // Busy fights sit on the limiter: its ceiling sets how loud play gets (within 3 dB of
    // the menu, scripts/audio-check).
    audio->ceiling = 0.36f;
  }
  InstallPhysics(app);
  InstallAnimation(app);
  RegisterScenes(app.scenes());
  RegisterPlayScene(app.scenes());
  RegisterMenuScene(app.scenes());
  RegisterSplashScene(app.scenes());
  RegisterRobotScenes(app.scenes());
  // Only a run that starts in the play scene overwrites the stored selection; a start in any other
  // scene leaves it as it was.
  if (StartSceneFor(cl) == SceneIndex::Play) WriteHandOver(cl);
  AutoplayBot::enabled = cl.autoplay;
  AddPlayReport();
  AddAbilityReport();
  AddMenuReport();
  AddRobotReport();
  CityLife::AddReport();
  SoundCaptions::AddReport();
  Manager::AddReport();
  MenuExtras::AddReport();
  OpponentSetup::AddReport();
  return 0;
}

}  // namespace gs
