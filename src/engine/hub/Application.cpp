#include "engine/hub/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;
#endif

#include "engine/hub/App.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"

namespace gs {

namespace {
#ifdef __EMSCRIPTEN__
// A new tab that cannot reach back into the game's page. The click that led here was a
// frame ago, so the browser still counts the opening as the player's.
bool BrowserOpen(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
}
#else
// Hands the address to xdg-open as one argument: no shell ever sees it.
bool DesktopOpen(const std::string& url) {
  std::vector<std::string> args = {"xdg-open", url};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Error("OpenURL: xdg-open is not available");
    return false;
  }
  // The game does not wait for the opener (the browser may stay open), but someone must
  // collect its exit status or each address opened leaves a zombie behind.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}
#endif

struct State {
#ifdef __EMSCRIPTEN__
  Application::UrlOpener opener = BrowserOpen;
#else
  Application::UrlOpener opener = DesktopOpen;
#endif
  NetworkReachability reach = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string identifier = "com.gigastomp.game";
};
State& S() {
  static State s;
  return s;
}
}  // namespace

GS_RESET_STATICS(Application) { S() = State{}; }

void Application::Quit() {
  if (App::exists()) App::current().Quit();
}

bool Application::OpenURL(const std::string& url) {
  bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("market://", 0) == 0;
  if (!allowed) {
    Log::Error("OpenURL: refused address '" + url + "'");
    return false;
  }
  Log::Info("OpenURL: " + url);
  return S().opener(url);
}

void Application::SetUrlOpener(UrlOpener opener) { S().opener = std::move(opener); }
NetworkReachability Application::internetReachability() { return S().reach; }
void Application::SetReachability(NetworkReachability r) { S().reach = r; }
const std::string& Application::identifier() { return S().identifier; }
void Application::SetIdentifier(std::string id) { S().identifier = std::move(id); }

}  // namespace gs
