#include "shell/WebRunner.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "adapters/audio/SdlMixerBackend.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/diag/BuildInfo.h"
#include "engine/diag/Log.h"
#include "engine/hub/App.h"
#include "engine/hub/Report.h"
#include "engine/hub/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/store/SettingsStore.h"
#include "shell/CommandLine.h"
#include "shell/GameStart.h"
#include "shell/HeadlessRunner.h"
#include "shell/QueryFlags.h"
#include "shell/WindowRunner.h"
#include "shell/WindowSystem.h"

namespace gs {

namespace {

// Emscripten's home folder: the data folder and options.ini are found under it the same
// way as on the desktop.
constexpr const char* kHome = "/home/web_user";

// Everything of the run lives here, on the heap: the browser calls back into it long after
// main() has returned.
struct WebRun {
  CommandLine cl;
  bool storageReady = false;
  std::unique_ptr<App> app;
  std::optional<GameWindow> window;
  std::unique_ptr<WindowLoop> loop;
  long frames = 0;
  size_t nextClip = 0;
  bool over = false;
};
WebRun* gRun = nullptr;

EM_JS(void, MountBrowserStorage, (const char* dir), {
  var path = UTF8ToString(dir);
  Module.gsStorage = {ready : false, busy : false, again : false, saves : 0, failures : 0};
  try {
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    console.error('Browser storage: ' + e);
  }
  FS.syncfs(true, function(err) {
    if (err) console.error('Browser storage could not be read (' + err + '); progress will not be kept');
    Module.gsStorage.ready = true;
    _gs_web_storage_ready();
  });
});

// Writes the home folder's changes to IndexedDB. One write at a time: a save that comes
// while one is under way is folded into the next. A write that meets a file SQLite removed
// meanwhile (its journal, at close) fails; the next pass, which no longer lists it, is
// tried before that counts as a failure.
EM_JS(void, PersistBrowserStorage, (), {
  var s = Module.gsStorage;
  if (!s || !s.ready) return;
  if (s.busy) {
    s.again = true;
    return;
  }
  s.busy = true;
  var retried = false;
  FS.syncfs(false, function done(err) {
    if (err && !retried) {
      retried = true;
      FS.syncfs(false, done);
      return;
    }
    retried = false;
    if (err) {
      s.failures++;
      console.error('Browser storage: saving failed (' + err + ')');
    } else {
      s.saves++;
    }
    if (s.again) {
      s.again = false;
      FS.syncfs(false, done);
      return;
    }
    s.busy = false;
  });
});

EM_JS(int, PageQueryLength, (), { return lengthBytesUTF8(window.location.search || ""); });
EM_JS(void, PageQueryCopy, (char* out, int size), { stringToUTF8(window.location.search || "", out, size); });

EM_JS(void, WatchPageHide, (), {
  window.addEventListener('pagehide', function() { _gs_web_background(); });
});

// Tells the page the run is over (it shows so); `status` as the desktop's exit status.
EM_JS(void, AnnounceEnd, (int status), {
  if (Module.gsOnEnd) Module.gsOnEnd(status);
});

std::string PageQuery() {
  std::string q(static_cast<size_t>(PageQueryLength()) + 1, '\0');
  PageQueryCopy(q.data(), static_cast<int>(q.size()));
  q.resize(q.size() - 1);
  return q;
}

void PushFocusEvent(bool gained) {
  if (!gRun->window) return;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  e.window.windowID = SDL_GetWindowID(gRun->window->system->window().sdl());
  SDL_PushEvent(&e);
}

// The page stops getting animation frames while hidden, so the save cannot wait for the
// next frame: it happens now. The pause comes from the focus events, which the window
// handles at the next frame exactly as it handles the desktop's.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (!gRun || !gRun->app || gRun->over) return EM_FALSE;
  if (e->hidden) {
    gRun->app->EnterBackground();
    // Whatever else changed in the home folder (options.ini) goes too.
    PersistBrowserStorage();
    Log::Info("Page hidden: progress saved");
  }
  PushFocusEvent(!e->hidden);
  return EM_FALSE;
}

// The clips, one per frame after the first frames, so that neither start-up nor the first
// play of a sound waits for all of them.
void PrepareNextClip() {
  if (gRun->nextClip >= static_cast<size_t>(Sound::Count)) return;
  AudioSystem* audio = AudioSystem::current();
  SdlMixerBackend* mixer = audio ? audio->backendAs<SdlMixerBackend>() : nullptr;
  if (!mixer) {
    gRun->nextClip = static_cast<size_t>(Sound::Count);
    return;
  }
  mixer->Prepare(AudioLibrary::Get(static_cast<Sound>(gRun->nextClip++)));
}

// `ran`: the game started (a failed start reports nothing, as on the desktop).
void End(int status, bool ran) {
  WebRun& r = *gRun;
  r.over = true;
  emscripten_cancel_main_loop();
  if (r.loop) status = r.loop->Finish();
  if (ran) {
    r.app->Shutdown();
    if (r.cl.reportJson) std::cout << Report::Build().dump() << std::endl;
  }
  r.loop.reset();
  r.window.reset();
  r.app.reset();
  PersistBrowserStorage();  // the store's files as closing left them
  AnnounceEnd(status);
}

// Returns the exit status; 0 when the game is running.
int Start() {
  WebRun& r = *gRun;
  AppConfig config = ConfigFrom(r.cl);
  config.logToFile = false;  // the console is the log
  r.app = std::make_unique<App>(config);
  if (!r.app->dataFolderError().empty()) return 1;
  r.app->store().SetOnSaved(PersistBrowserStorage);
  const int status = StartGame(*r.app, r.cl, r.frames, r.window);
  if (status != 0) return status;
  if (r.window) r.loop = std::make_unique<WindowLoop>(*r.app, *r.window, r.cl);
  return 0;
}

void Frame() {
  WebRun& r = *gRun;
  if (!r.storageReady || r.over) return;
  if (!r.app) {
    if (const int status = Start(); status != 0) return End(status, false);
    if (!r.loop) {
      // Headless: the whole run in this one callback, as fast as it goes (benchmarks).
      r.frames = RunHeadless(*r.app, r.cl.seconds);
      return End(0, true);
    }
  }
  if (!r.loop->Step(r.frames)) return End(0, true);
  PrepareNextClip();
}

}  // namespace

int RunInBrowser() {
  const QueryFlags query = ArgsFromQuery(PageQuery());
  ParseResult parsed = query.ok() ? ParseCommandLine(query.args) : ParseResult{{}, query.error};
  if (!parsed.ok()) {
    std::fprintf(stderr, "gigastomp: %s\nSee the README for the flags the page's address takes.\n",
                 parsed.error.c_str());
    AnnounceEnd(2);
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    AnnounceEnd(0);
    return 0;
  }
  if (parsed.options.version) {
    std::puts(BuildInfo::Line().c_str());
    AnnounceEnd(0);
    return 0;
  }
  // The console's log starts by naming the build, as every log file does.
  Log::Begin(BuildInfo::Line());
  gRun = new WebRun();
  gRun->cl = std::move(parsed.options);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  WatchPageHide();
  MountBrowserStorage(kHome);
  // 0: the browser's own pace (requestAnimationFrame); main returns, the page runs on.
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}

}  // namespace gs

extern "C" {

EMSCRIPTEN_KEEPALIVE void gs_web_storage_ready() {
  if (gs::gRun) gs::gRun->storageReady = true;
}

// The page is going away: save now, as going to the background does.
EMSCRIPTEN_KEEPALIVE void gs_web_background() {
  if (gs::gRun && gs::gRun->app && !gs::gRun->over) gs::gRun->app->EnterBackground();
}

// Ends the run at the end of the current frame, saved and reported, as a stop signal does
// on the desktop (the page has no signals; tools and tests call this).
EMSCRIPTEN_KEEPALIVE void gs_web_stop() {
  if (gs::gRun && gs::gRun->app && !gs::gRun->over) {
    gs::Log::Info("Stopping: the page asked");
    gs::gRun->app->Quit();
  }
}

// For tools and tests driving the page (scripts/web-test): the report as it stands now, and
// where a named object is, its middle on the page in CSS pixels when it is a widget. The
// answer is JSON, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gs_web_report() {
  static std::string text;
  text = gs::App::exists() ? gs::Report::Build().dump() : "{}";
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* gs_web_locate(const char* name) {
  static std::string text;
  nlohmann::json j = nlohmann::json::object();
  gs::GameObject* g = gs::App::exists() && name ? gs::GameObject::Find(name) : nullptr;
  if (g) {
    j["active"] = g->activeInHierarchy();
    const gs::Vector3 p = g->transform().position();
    j["world"] = {p.x, p.y, p.z};
    int ww = 0, wh = 0;
    if (gs::gRun && gs::gRun->window) gs::gRun->window->system->window().WindowSize(ww, wh);
    if (auto* rect = g->GetComponent<gs::RectTransform>(); rect && ww > 0) {
      const float perPoint = static_cast<float>(gs::Screen::width()) / static_cast<float>(ww);
      const gs::Vector2 c = rect->screenCenter();
      j["x"] = c.x / perPoint;
      j["y"] = (static_cast<float>(gs::Screen::height()) - c.y) / perPoint;
    }
  }
  text = j.dump();
  return text.c_str();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
