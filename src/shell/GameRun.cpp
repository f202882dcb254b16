#include "shell/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "adapters/sdl/SdlUrlOpener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/diag/BuildInfo.h"
#include "engine/diag/CrashHandler.h"
#include "engine/diag/Log.h"
#include "engine/diag/StopSignals.h"
#include "engine/hub/Application.h"
#include "engine/hub/Report.h"
#include "engine/hub/UrlRecorder.h"
#include "engine/io/IoSystems.h"
#include "engine/loop/Time.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/GameSetup.h"
#include "shell/HeadlessRunner.h"
#include "shell/LayoutCheckRunner.h"
#include "shell/Options.h"
#include "shell/ReplaySession.h"

namespace gs {

namespace {

// The report's core fields. `frames` outlives the App.
void AddCoreReport(App& app, const long& frames) {
  Report::AddProvider([&app, &frames](nlohmann::json& j) {
    Scene s = SceneManager::GetActiveScene();
    j["scene"] = s.name;
    j["sceneIndex"] = s.buildIndex;
    j["frames"] = frames;
    j["time"] = Time::state().time;
    j["seed"] = app.config().seed;
    j["objects"] = app.world().objectCount();
    j["canSave"] = app.canSave();
  });
}

AppConfig ConfigFrom(const CommandLine& cl) {
  AppConfig c;
  c.seed = cl.seed;
  c.headless = cl.headless;
  if (cl.dataDir) c.dataDir = *cl.dataDir;
  if (cl.logFile) c.logFile = *cl.logFile;
  return c;
}

}  // namespace

GameRun::GameRun(Host host) : host_(std::move(host)) {}

GameRun::~GameRun() {
  // The App goes before the handlers it ran under.
  loop_.reset();
  window_.reset();
  app_.reset();
  if (signalsInstalled_) {
    CrashHandler::Uninstall();
    StopSignals::Uninstall();
  }
}

std::optional<int> GameRun::Prepare(ParseResult parsed) {
  if (!parsed.ok()) {
    std::fprintf(stderr, "gigastomp: %s\n%s\n", parsed.error.c_str(), host_.flagsHint.c_str());
    return 2;
  }
  cl_ = std::move(parsed.options);
  if (cl_.help) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (cl_.version) {
    std::puts(BuildInfo::Line().c_str());
    return 0;
  }
  if (const std::string bad = CheckOutputPaths(cl_); !bad.empty()) {
    std::fprintf(stderr, "gigastomp: %s\n%s\n", bad.c_str(), host_.flagsHint.c_str());
    return 2;
  }
  // The language kept in options.ini, unless the command line names one. Headless runs
  // leave the player's options alone, as they do for every other option.
  if (!cl_.lang && !cl_.headless) {
    const std::string kept = Options::Load(Options::DefaultPath()).language;
    if (!kept.empty()) cl_.lang = kept;
  }
  if (cl_.checkLayout) return RunLayoutCheck(cl_, std::cout);
  if (cl_.replay) {
    std::string error;
    if (!host_.replayFolder.empty()) error = ReplaySession::KeepInside(host_.replayFolder, *cl_.replay);
    if (error.empty()) session_ = ReplaySession::OpenReplay(cl_, error);
    if (!session_) {
      std::fprintf(stderr, "gigastomp: --replay: %s\n", error.c_str());
      return 2;
    }
  }
#ifndef __EMSCRIPTEN__
  // Without a session bus, libdbus (asked by SDL for input methods and the screensaver)
  // would fork and exec dbus-launch to start one, in the middle of the start. There is no
  // bus to talk to then; say so before any thread or library reads the environment.
  if (!cl_.headless && !std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
#endif
  // Content and the flags that depend on it are checked before the App exists: a refused
  // run creates no data folder, store or log, and rotates nothing.
  if (const int bad = LoadGameContent(cl_, content_); bad != 0) return bad;
  return std::nullopt;
}

int GameRun::Start(void (*onApp)(App&)) {
  // From here on a stop signal ends the run at the end of a frame, saved and reported.
  StopSignals::Install();
  signalsInstalled_ = true;
  // Every log starts by naming the build that wrote it.
  Log::Begin(BuildInfo::Line());
  AppConfig config = ConfigFrom(cl_);
  config.logToFile = host_.logToFile;
  app_ = std::make_unique<App>(config);
  // The folder's problem is already logged, alone: nothing else may run on it.
  if (!app_->dataFolderError().empty()) return 1;
  if (onApp) onApp(*app_);
  CrashHandler::Install();
  App& app = *app_;
  Log::Info("Gigastomp starting; data folder " + app.dataDir().string());
  AddCoreReport(app, frames_);
  InstallIoSystems(app, std::make_unique<NullAudioBackend>(false));  // nothing reads its record
  int status = SetUpGame(app, cl_, std::move(*content_));
  content_.reset();
  // The window opens before the first scene is built, so layout sees the real screen.
  if (status == 0) status = OpenWindow();
#ifdef __EMSCRIPTEN__
  // In the browser the engine's own opener (a new tab) serves; headless runs only note them.
  if (!window_) Application::SetUrlOpener(UrlRecorder::Open);
#else
  // Store pages open on the desktop from a window; headless runs only note them.
  Application::SetUrlOpener(window_ ? SdlOpenUrl : UrlRecorder::Open);
#endif
  if (status != 0) return status;
  if (cl_.record) session_ = ReplaySession::StartRecording(cl_);
  if (session_) session_->Attach(!window_);
  SceneManager::LoadSceneNow(cl_.demo ? SceneIndex::Demo : StartSceneFor(cl_));
  if (window_) loop_ = std::make_unique<WindowLoop>(app, *window_, cl_, session_.get());
  return 0;
}

int GameRun::OpenWindow() {
  if (cl_.headless) return 0;
  std::string error;
  window_ = OpenGameWindow(*app_, cl_, error);
  if (window_) return 0;
  Log::Error("cannot open the game window: " + error + ". To play without a window, run: gigastomp --headless");
  return 1;
}

void GameRun::Run() {
  if (loop_) {
    while (Step()) loop_->Pace();
    return;
  }
  frames_ = RunHeadless(*app_, cl_.seconds, cl_.frameTime.value_or(kHeadlessFrame), session_.get());
}

bool GameRun::Step() { return loop_ && loop_->Step(frames_); }

int GameRun::Finish() {
  int status = loop_ ? loop_->Finish() : 0;
  if (std::string error; session_ && !session_->Finish(frames_, error)) {
    Log::Error("--record: " + error);
    status = 1;
  }
  app_->Shutdown();
  if (cl_.reportJson) std::cout << Report::Build().dump() << std::endl;
  return status;
}

}  // namespace gs
