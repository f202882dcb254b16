/*
 * Takes an App from its creation to its first loaded scene. StartGame passes one status through
 * content setup and window opening, and each step runs only if the one before it succeeded. The
 * frame counter and the window belong to the caller, which goes on using them after the start.
 */
#include "shell/GameStart.h"

#include <memory>
#include <string>

#include "adapters/sdl/SdlUrlOpener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/diag/Log.h"
#include "engine/hub/Application.h"
#include "engine/hub/Report.h"
#include "engine/hub/UrlRecorder.h"
#include "engine/io/IoSystems.h"
#include "engine/loop/Time.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"

namespace gs {

void AddCoreReport(App& app, long& frames) {
  // Both captures are references, so each report shows the frame count at the moment it is built.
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
  // A flag that was not given leaves the default of AppConfig in place.
  if (cl.dataDir) c.dataDir = *cl.dataDir;
  if (cl.logFile) c.logFile = *cl.logFile;
  return c;
}

int OpenWindowUnlessHeadless(App& app, const CommandLine& cl, std::optional<GameWindow>& window) {
  if (cl.headless) return 0;
  std::string error;
  window = OpenGameWindow(app, cl, error);
  // The filled optional is the sign of success; `error` is used only when it stays empty.
  if (window) return 0;
  Log::Error("cannot open the game window: " + error + ". To play without a window, run: gigastomp --headless");
  return 1;
}

int StartGame(App& app, const CommandLine& cl, long& frames, std::optional<GameWindow>& window) {
  Log::Info("Gigastomp starting; data folder " + app.dataDir().string());
  AddCoreReport(app, frames);
  InstallIoSystems(app, std::make_unique<NullAudioBackend>(false));  // nothing reads its record
  int status = SetUpGame(app, cl);
  if (status == 0) status = OpenWindowUnlessHeadless(app, cl, window);
#ifdef __EMSCRIPTEN__
  // In the browser the engine's own opener (a new tab) serves; headless runs only note them.
  if (!window) Application::SetUrlOpener(UrlRecorder::Open);
#else
  // Store pages open on the desktop from a window; headless runs only note them.
  Application::SetUrlOpener(window ? SdlOpenUrl : UrlRecorder::Open);
#endif
  // --demo wins over --scene.
  if (status == 0) SceneManager::LoadSceneNow(cl.demo ? SceneIndex::Demo : StartSceneFor(cl));
  return status;
}

}  // namespace gs
