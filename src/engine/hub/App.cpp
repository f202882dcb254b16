#include "engine/hub/App.h"

#include <cstdlib>

#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/diag/Statics.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"

namespace gs {

App* App::current_ = nullptr;

std::filesystem::path App::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gigastomp";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "gigastomp";
  return std::filesystem::current_path() / "gigastomp-data";
}

App::App(AppConfig config) : config_(std::move(config)) {
  Statics::ResetAll();
  current_ = this;
  Time::Bind(&time_);
  Random::InitState(config_.seed);
  dataDir_ = config_.dataDir.empty() ? DefaultDataDir() : config_.dataDir;
  Log::SetEcho(config_.echoLog);
  // The lock comes first: a second instance must not even rotate the first one's log.
  folder_ = DataFolder::Open(dataDir_, dataFolderError_);
  if (!folder_) Log::Error(dataFolderError_);
  const bool writable = folder_ && folder_->writable();
  // Only the lock holder may touch a log: a refused second instance leaves the first's alone.
  if (config_.logToFile && folder_) {
    // "-" is stderr alone.
    if (!config_.logFile.empty() && config_.logFile != "-")
      Log::OpenExactFile(config_.logFile);
    else if (config_.logFile.empty() && writable)
      Log::OpenFile(dataDir_);
  }
  routines_ = std::make_unique<RoutineScheduler>();
  world_ = std::make_unique<World>();
  scenes_ = std::make_unique<SceneManager>();
  using Access = SettingsStore::Access;
  store_ = std::make_unique<SettingsStore>(dataDir_ / "prefs.db",
                                           !folder_ ? Access::None : writable ? Access::ReadWrite : Access::ReadOnly);
  if (folder_ && !writable)
    Log::Error("Progress cannot be saved: " + folder_->readOnlyReason() + "; playing with the progress it holds");
}

bool App::canSave() const { return store_->canSave(); }

App::~App() {
  Shutdown();
  // Objects first (their OnDestroy may still use systems and routines), then the rest.
  world_->DestroyAll();
  systems_.clear();
  scenes_.reset();
  world_.reset();
  routines_.reset();
  store_.reset();
  if (config_.logToFile) Log::CloseFile();
  Time::Bind(nullptr);
  current_ = nullptr;
}

void App::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  // Quit (and a stop signal, which ends the run through here) waits for the writer.
  store_->Flush();
}

void App::EnterBackground() {
  if (background_) return;
  background_ = true;
  store_->Flush();
  for (auto& s : systems_) s->OnBackground();
}

void App::EnterForeground() {
  if (!background_) return;
  background_ = false;
  for (auto& s : systems_) s->OnForeground();
}

void App::FixedSteps() {
  const float step = time_.fixedDeltaTime;
  fixedAccumulator_ += time_.deltaTime;
  // A small tolerance keeps 1/60 s frames from drifting a step late.
  while (fixedAccumulator_ + 1e-6 >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    world_->RunFixedUpdate();
    for (auto& s : systems_) s->FixedStep(step);
    routines_->RunFixedStep();
    time_.inFixedStep = false;
  }
}

void App::Frame(double realSeconds) {
  float dt = static_cast<float>(realSeconds);
  if (dt > time_.maximumDeltaTime) dt = time_.maximumDeltaTime;
  if (dt < 0) dt = 0;
  time_.frameCount++;
  time_.realtimeSinceStartup += realSeconds;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  for (auto& s : systems_) s->BeginFrame();
  FixedSteps();
  world_->RunStarts();
  world_->RunUpdate();
  routines_->RunFrame();
  world_->RunInvokes();
  world_->RunLateUpdate();
  for (auto& s : systems_) s->AfterLateUpdate();
  for (auto& s : systems_) s->Render();
  routines_->RunEndOfFrame();
  world_->RunDelayedDestroys();
  world_->ProcessDestroyQueue();
  scenes_->EndOfFrame();
  for (auto& s : systems_) s->EndFrame();
}

}  // namespace gs
