// record-keys: plays a career level headless by pressing and releasing the walking keys
// (W A S D) and the ability keys, the way a player at a keyboard would, and writes what it
// pressed as a replay (docs/replays.md). Only key events reach the game, through the same
// input path as a keyboard; the recording is then checked by replaying it with the game.
//
//   record-keys --level N --out FILE [--seed S] [--seconds S]
//
// The steering looks at the city to choose where to walk (the nearest thing the level
// still asks for), holds the key combination nearest that direction, and gives up on a
// target it makes no headway toward.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/hub/App.h"
#include "engine/hub/Application.h"
#include "engine/hub/UrlRecorder.h"
#include "engine/input/InputInjector.h"
#include "engine/io/IoSystems.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "creature/PlayerController.h"
#include "play/GameManager.h"
#include "play/LevelObjChecker.h"
#include "play/health.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "shell/ReplaySession.h"

using namespace gs;

namespace {

struct Want {
  const char* tag;
  int LevelObjChecker::*target;
  int* count;
};

// The categories a level can ask for that walking into things serves.
std::vector<Want> Wants() {
  return {{"Cars", &LevelObjChecker::_carsToDestroy, &GameManager::CarsDestroyed},
          {"Buildings", &LevelObjChecker::_buildingsToDestroy, &GameManager::BuildingsDestroyed},
          {"Pickups", &LevelObjChecker::_pepoleToEat, &GameManager::PeopleKilled},
          {"Bikes", &LevelObjChecker::_BikesToDestroy, &GameManager::BikesDestroyed},
          {"Boat", &LevelObjChecker::_boatsToDestroy, &GameManager::BoatsDestroyed}};
}

class KeyHand {
 public:
  explicit KeyHand(InputInjector& in) : in_(in) {}
  void Hold(Key k, bool down) {
    bool& held = held_[k];
    if (held == down) return;
    held = down;
    if (down)
      in_.KeyDown(k);
    else
      in_.KeyUp(k);
  }
  void Tap(Key k) { in_.TapKey(k); }

 private:
  InputInjector& in_;
  std::map<Key, bool> held_;
};

class Steering {
 public:
  explicit Steering(KeyHand& hand) : hand_(hand) {}

  void Frame(long frame) {
    GameManager* gm = GameManager::Instance;
    LevelObjChecker* lc = LevelObjChecker::Instance;
    GameObject* player = gm ? gm->CurrentPlayer.get() : nullptr;
    auto* pc = player ? player->GetComponent<PlayerController>() : nullptr;
    if (!gm || !lc || !pc || !gm->GameStart || gm->isPlayCutScene) return Release();
    const Vector3 me = player->transform().position();
    if (!target_ || !Alive(target_.get()) || frame > giveUpAt_) {
      if (target_ && frame > giveUpAt_) shunned_[target_.get()] = frame + 60 * 20;
      Choose(me, frame);
    }
    GameObject* t = target_.get();
    if (!t) return Release();
    Vector3 d = t->transform().position() - me;
    d.y = 0;
    // Headway: a target is given up when the distance has not shrunk for a few seconds.
    const float dist = d.magnitude();
    if (dist < bestDistance_ - 0.5f) {
      bestDistance_ = dist;
      giveUpAt_ = std::max(giveUpAt_, frame + 60 * 4);
    }
    const float yaw = pc->cam ? pc->cam->eulerAngles().y : 0.0f;
    // The heading a stick gives is atan2(h, v) + camera yaw: turn the wanted direction into
    // the camera's frame and hold the nearest of the eight key combinations.
    const float angle = std::atan2(d.x, d.z) * 57.29578f - yaw;
    // The held combination changes only once the direction is well into another's sector,
    // so a target near a sector's edge does not flick the keys every frame.
    float off = std::remainder(angle - 45.0f * static_cast<float>(octant_), 360.0f);
    if (std::fabs(off) > 30.0f) octant_ = static_cast<int>(std::lround(angle / 45.0f)) & 7;
    const int octant = octant_;
    static const int kH[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static const int kV[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    hand_.Hold(Key::D, kH[octant] > 0);
    hand_.Hold(Key::A, kH[octant] < 0);
    hand_.Hold(Key::W, kV[octant] > 0);
    hand_.Hold(Key::S, kV[octant] < 0);
  }

 private:
  static bool Alive(GameObject* g) {
    if (!g || !g->activeInHierarchy()) return false;
    auto* hp = g->GetComponent<health>();
    return hp && hp->enabled() && hp->_currenthealth > 0;
  }

  void Choose(Vector3 me, long frame) {
    target_ = {};
    LevelObjChecker* lc = LevelObjChecker::Instance;
    float best = std::numeric_limits<float>::max();
    for (const Want& w : Wants()) {
      if (lc->*w.target <= *w.count) continue;
      for (GameObject* g : GameObject::FindGameObjectsWithTag(w.tag)) {
        if (!Alive(g)) continue;
        if (auto it = shunned_.find(g); it != shunned_.end() && it->second > frame) continue;
        const health* hp = g->GetComponent<health>();
        Vector3 d = g->transform().position() - me;
        d.y = 0;
        // Sturdy things cost many strikes: a weak one a little farther is nearer in time.
        float cost = d.magnitude() + static_cast<float>(hp->_currenthealth) * 1.5f;
        if (cost < best) {
          best = cost;
          target_ = g;
        }
      }
    }
    bestDistance_ = std::numeric_limits<float>::max();
    giveUpAt_ = frame + 60 * 4;
  }

  void Release() {
    for (Key k : {Key::W, Key::A, Key::S, Key::D}) hand_.Hold(k, false);
  }

  KeyHand& hand_;
  Handle<GameObject> target_;
  float bestDistance_ = 0;
  int octant_ = 0;
  long giveUpAt_ = 0;
  std::map<GameObject*, long> shunned_;
};

}  // namespace

int main(int argc, char** argv) {
  int level = 1;
  uint64_t seed = 1;
  double seconds = 200;
  std::string out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--level") level = std::stoi(v);
    else if (a == "--seed") seed = std::stoull(v);
    else if (a == "--seconds") seconds = std::stod(v);
    else if (a == "--out") out = v;
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: record-keys --level N --out FILE [--seed S] [--seconds S]\n");
    return 2;
  }
  std::vector<std::string> args = {"--headless", "--scene", "play", "--level", std::to_string(level),
                                   "--seed",     std::to_string(seed), "--record", out};
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "record-keys: %s\n", parsed.error.c_str());
    return 2;
  }
  const CommandLine& cl = parsed.options;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("record-keys-" + std::to_string(::getpid()));
  int status = 0;
  {
    // Set up as the game's main does, so the recording replays in the game itself.
    AppConfig config;
    config.seed = cl.seed;
    config.headless = true;
    config.dataDir = data;
    App app(config);
    InstallIoSystems(app, std::make_unique<NullAudioBackend>(false));
    if (SetUpGame(app, cl) != 0) return 1;
    Application::SetUrlOpener(UrlRecorder::Open);
    auto session = ReplaySession::StartRecording(cl);
    session->Attach(true);
    SceneManager::LoadSceneNow(SceneIndex::Play);
    InputInjector input;
    KeyHand hand(input);
    Steering steer(hand);
    long frames = 0;
    const long limit = static_cast<long>(seconds * 60);
    long wonAt = -1;
    while (!app.quitRequested() && frames < limit) {
      steer.Frame(frames);
      app.Frame(session->FrameTime(frames, 1.0 / 60.0));
      ++frames;
      if (frames % 600 == 0 && GameManager::Instance && GameManager::Instance->CurrentPlayer) {
        Vector3 p = GameManager::Instance->CurrentPlayer->transform().position();
        std::fprintf(stderr, "%5.0f s: at %.0f, %.0f; cars %d buildings %d people %d bikes %d\n", frames / 60.0, p.x, p.z,
                     GameManager::CarsDestroyed, GameManager::BuildingsDestroyed, GameManager::PeopleKilled,
                     GameManager::BikesDestroyed);
      }
      GameManager* gm = GameManager::Instance;
      if (wonAt < 0 && gm && gm->result == PlayResult::Won) wonAt = frames;
      // A little past the win, so the recording ends on the result being paid out.
      if (wonAt >= 0 && frames >= wonAt + 60 * 10) break;
    }
    std::string error;
    if (!session->Finish(frames, error)) {
      std::fprintf(stderr, "record-keys: %s\n", error.c_str());
      status = 1;
    }
    std::printf("level %d: %s after %.1f s, %zu key events, %ld frames\n", level, wonAt >= 0 ? "won" : "not won",
                wonAt >= 0 ? static_cast<double>(wonAt) / 60.0 : -1.0, session->recording().events.size(), frames);
    if (wonAt < 0) status = 3;
    app.Shutdown();
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return status;
}
