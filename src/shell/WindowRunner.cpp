#include "shell/WindowRunner.h"

#include <SDL.h>

#include "engine/hub/App.h"
#include "shell/CommandLine.h"
#include "core/GameOptions.h"
#include "shell/HeadlessRunner.h"
#include "shell/OptionsLink.h"
#include "shell/WindowSystem.h"
#include "content/Pictures.h"
#include "engine/ui/Sprite.h"
#include "engine/audio/AudioSystem.h"
#include "adapters/audio/AsyncAudioBackend.h"
#include "engine/audio/AudioLibrary.h"
#include "adapters/audio/SdlMixerBackend.h"
#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "shell/ReplaySession.h"

namespace gs {

std::optional<GameWindow> OpenGameWindow(App& app, const CommandLine& cl, std::string& error) {
  GameWindow gw;
  gw.optionsFile = Options::DefaultPath();
  std::error_code ec;
  gw.optionsExisted = std::filesystem::exists(gw.optionsFile, ec);
  gw.options = Options::Load(gw.optionsFile);

  WindowOptions wo;
  wo.width = cl.width.value_or(gw.options.windowWidth);
  wo.height = cl.height.value_or(gw.options.windowHeight);
  wo.fullscreen = cl.fullscreen.value_or(gw.options.fullscreen);
  wo.vsync = gw.options.vsync;
#ifdef __EMSCRIPTEN__
  wo.openGlEs = true;  // WebGL2
#endif
  wo.controllerMappings = gw.optionsFile.parent_path() / "gamecontrollerdb.txt";
  auto ws = WindowSystem::Create(wo, error);
  if (!ws) return std::nullopt;
  gw.system = &app.AddSystem(std::move(ws));
  gw.link = &app.AddSystem(std::make_unique<OptionsLink>(gw.optionsFile, gw.options, gw.system));
  const auto icon = Pictures::GameIcon(64);
  gw.system->window().SetIcon(icon->width, icon->height, icon->rgba);
  // Sound comes with the window; headless runs keep the silent backend.
  if (AudioSystem* audio = AudioSystem::current()) {
    audio->SetBackend(OpenWindowAudio());
    audio->SetMasterVolume(gw.options.volume);
  }
  return gw;
}

std::unique_ptr<AudioBackend> OpenWindowAudio() {
  SdlMixerBackend::PrepareDriverList();  // here, on the main thread: SDL's hints are not thread-safe
#ifdef __EMSCRIPTEN__
  // No threads in the browser, and no device to look for: the page's audio opens at once
  // (it sounds from the first touch or key, as browsers allow). The web runner makes the
  // clips a few per frame.
  return std::make_unique<SdlMixerBackend>();
#else
  return std::make_unique<AsyncAudioBackend>([] {
    auto mixer = std::make_unique<SdlMixerBackend>();
    for (size_t i = 0; i < static_cast<size_t>(Sound::Count); ++i)
      mixer->Prepare(AudioLibrary::Get(static_cast<Sound>(i)));
    SDL_TLSCleanup();  // SDL's per-thread error text would outlive this thread
    return mixer;
  });
#endif
}

int RunWindowed(App& app, GameWindow& gw, const CommandLine& cl, long& frames, ReplaySession* session) {
  WindowLoop loop(app, gw, cl, session);  // asks for the screenshot; Finish checks it
  frames = 0;
  while (loop.Step(frames)) loop.Pace();
  return loop.Finish();
}

WindowLoop::WindowLoop(App& app, GameWindow& gw, const CommandLine& cl, ReplaySession* session)
    : app_(app), gw_(gw), cl_(cl), session_(session) {
  WindowSystem& window = *gw.system;
  at_ = cl.screenshotAt.value_or(1.0);
  if (cl.screenshot) window.CaptureAt(*cl.screenshot, at_);
  freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
  last_ = SDL_GetPerformanceCounter();
}

bool WindowLoop::Step(long& frames) {
  if (app_.quitRequested()) return false;
  start_ = SDL_GetPerformanceCounter();
  if (session_ && session_->Finished(frames)) return false;
  // The first frame has no previous one to measure from.
  double dt = frames == 0 ? 1.0 / 60.0 : static_cast<double>(start_ - last_) / freq_;
  last_ = start_;
  gw_.system->PumpEvents();
  if (session_) dt = session_->FrameTime(frames, dt);
  dt_ = dt;
  app_.Frame(dt);
  ++frames;
  if (cl_.seconds && Time::state().unscaledTime + 1e-9 >= *cl_.seconds) return false;
  if (StopRequested(frames)) return false;
  return true;
}

void WindowLoop::Pace() const {
  // The options screen may change the cap, or vsync, between two frames.
  const int cap = GameOptions::values().frameCap;
  const double minFrame = !gw_.system->window().vsync() && cap > 0 ? 1.0 / cap : 0.0;
  // A replay keeps the recorded pace; otherwise the frame cap, if any.
  const double pace = session_ && session_->replaying() ? dt_ : minFrame;
  if (pace <= 0) return;
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - start_) / freq_;
  if (spent < pace) SDL_Delay(static_cast<Uint32>((pace - spent) * 1000.0));
}

int WindowLoop::Finish() {
  WindowSystem& window = *gw_.system;
  int status = 0;
  if (cl_.screenshot) {
    if (!window.captureDone()) {
      Log::Error("Screenshot " + *cl_.screenshot + " not written: the run ended at " +
                 std::to_string(Time::state().unscaledTime) + " s, before --at " + std::to_string(at_) + " s");
      status = 1;
    } else if (!window.captureOk()) {
      status = 1;
    }
  }

  if (!gw_.optionsExisted && gw_.link && gw_.link->writes() == 0) gw_.link->Write();
  return status;
}

}  // namespace gs
