#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/hub/EngineSystem.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/loop/Time.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"

namespace gs {

class DataFolder;
class SettingsStore;

struct AppConfig {
  uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the user's data folder
  std::filesystem::path logFile;  // empty: log.txt in the data folder (rotated)
  bool headless = true;
  bool logToFile = true;
  bool echoLog = true;
};

// One running game: clock, objects, routines, scenes, settings store and the plugged-in
// systems. Creating one resets every registered static field of the game.
class App {
 public:
  explicit App(AppConfig config = {});
  virtual ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& current() { return *current_; }
  static bool exists() { return current_ != nullptr; }

  // One frame of `realSeconds` (clamped to the maximum frame time).
  void Frame(double realSeconds);

  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  World& world() { return *world_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  TimeState& time() { return time_; }
  SettingsStore& store() { return *store_; }
  const AppConfig& config() const { return config_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Why the data folder cannot be used (not a folder, cannot be created or written, in use
  // by another running game); empty when it can. The store then lives in memory only.
  const std::string& dataFolderError() const { return dataFolderError_; }
  // False when progress is read but cannot be saved (read-only folder or prefs.db).
  bool canSave() const;

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // The window lost focus / the phone paused the app: save progress, silence audio.
  void EnterBackground();
  void EnterForeground();
  bool inBackground() const { return background_; }
  // Saves the store (at quit).
  void Shutdown();

  static std::filesystem::path DefaultDataDir();

 private:
  void FixedSteps();

  AppConfig config_;
  std::filesystem::path dataDir_;
  std::unique_ptr<DataFolder> folder_;  // holds the folder's lock while the App lives
  std::string dataFolderError_;
  TimeState time_;
  double fixedAccumulator_ = 0;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<SettingsStore> store_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  bool quitRequested_ = false;
  bool background_ = false;
  bool shutDown_ = false;
  static App* current_;
};

}  // namespace gs
