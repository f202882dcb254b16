#include "shell/WebRunner.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "adapters/audio/SdlMixerBackend.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "content/ContentLoader.h"
#include "engine/diag/Log.h"
#include "engine/hub/App.h"
#include "engine/hub/Report.h"
#include "engine/hub/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/store/SettingsStore.h"
#include "shell/CommandLine.h"
#include "shell/GameRun.h"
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
  ParseResult parsed;
  bool storageReady = false;
  std::unique_ptr<GameRun> run;
  size_t nextClip = 0;
  bool started = false, over = false;
};
WebRun* gRun = nullptr;

App* RunningApp() { return gRun && gRun->run && !gRun->over ? gRun->run->app() : nullptr; }

// One tab, one game: the page holds a browser lock named after the folder while it lives
// (released when the tab closes or navigates). A second tab waits a moment for it (a
// reload's old page may still be going away), then says so and neither plays nor saves.
// Browsers without Web Locks (or pages served over plain http from another machine, where
// they are not offered) play without one: the last tab to save wins there.
EM_JS(void, TakeTabLock, (const char* name), {
  var lockName = UTF8ToString(name);
  if (!navigator.locks || !navigator.locks.request) {
    console.warn('This browser gives the page no lock: a second tab of the game would save over this one');
    _gs_web_lock_taken(1);
    return;
  }
  var abort = new AbortController();
  var timer = setTimeout(function() { abort.abort(); }, 3000);
  var granted = false;
  navigator.locks
      .request(lockName, {signal : abort.signal}, function() {
        granted = true;
        clearTimeout(timer);
        _gs_web_lock_taken(1);
        return new Promise(function() {});  // held until the page goes
      })
      .catch(function(e) {
        clearTimeout(timer);
        // Refused only when another tab held it all along; a browser that fails the
        // request otherwise plays unlocked, as one without locks does.
        if (!granted) _gs_web_lock_taken(e && e.name === 'AbortError' ? 0 : 1);
      });
});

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
  GameWindow* window = gRun->run ? gRun->run->window() : nullptr;
  if (!window) return;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  e.window.windowID = SDL_GetWindowID(window->system->window().sdl());
  SDL_PushEvent(&e);
}

// The page stops getting animation frames while hidden, so the save cannot wait for the
// next frame: it happens now. The pause comes from the focus events, which the window
// handles at the next frame exactly as it handles the desktop's.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  App* app = RunningApp();
  if (!app) return EM_FALSE;
  if (e->hidden) {
    app->EnterBackground();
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

void End(int status) {
  WebRun& r = *gRun;
  r.over = true;
  emscripten_cancel_main_loop();
  if (r.started) status = r.run->Finish();
  r.run.reset();
  PersistBrowserStorage();  // the store's files as closing left them
  AnnounceEnd(status);
}

void HookStore(App& app) { app.store().SetOnSaved(PersistBrowserStorage); }

// The start as on the desktop (GameRun), once the browser storage is read: options.ini and
// the data folder live there.
void Start() {
  WebRun& r = *gRun;
  GameRun::Host host;
  host.flagsHint = "See the README for the flags the page's address takes.";
  host.logToFile = false;  // the console is the log
  host.replayFolder = ContentLoader::DefaultDir();
  r.run = std::make_unique<GameRun>(host);
  if (const auto done = r.run->Prepare(std::move(r.parsed))) return End(*done);
  if (const int status = r.run->Start(HookStore); status != 0) return End(status);
  r.started = true;
  if (!r.run->windowed()) {
    // Headless: the whole run in this one callback, as fast as it goes (benchmarks).
    r.run->Run();
    End(0);
  }
}

void Frame() {
  WebRun& r = *gRun;
  if (!r.storageReady || r.over) return;
  if (!r.run) return Start();
  if (!r.run->Step()) return End(0);
  PrepareNextClip();
}

}  // namespace

int RunInBrowser() {
  const QueryFlags query = ArgsFromQuery(PageQuery());
  gRun = new WebRun();
  gRun->parsed = query.ok() ? ParseCommandLine(query.args) : ParseResult{{}, query.error};
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  WatchPageHide();
  TakeTabLock((std::string("gigastomp:") + kHome).c_str());
  // 0: the browser's own pace (requestAnimationFrame); main returns, the page runs on.
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}

}  // namespace gs

extern "C" {

EMSCRIPTEN_KEEPALIVE void gs_web_lock_taken(int taken) {
  if (!gs::gRun) return;
  if (taken) return gs::MountBrowserStorage(gs::kHome);
  gs::Log::Error("Gigastomp is already open in another tab of this browser; close that tab, then reload this one");
  gs::End(1);
}

EMSCRIPTEN_KEEPALIVE void gs_web_storage_ready() {
  if (gs::gRun) gs::gRun->storageReady = true;
}

// The page is going away: save now, as going to the background does.
EMSCRIPTEN_KEEPALIVE void gs_web_background() {
  if (gs::App* app = gs::RunningApp()) app->EnterBackground();
}

// Ends the run at the end of the current frame, saved and reported, as a stop signal does
// on the desktop (the page has no signals; tools and tests call this).
EMSCRIPTEN_KEEPALIVE void gs_web_stop() {
  if (gs::App* app = gs::RunningApp()) {
    gs::Log::Info("Stopping: the page asked");
    app->Quit();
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
    if (gs::GameWindow* w = gs::gRun && gs::gRun->run ? gs::gRun->run->window() : nullptr)
      w->system->window().WindowSize(ww, wh);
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
