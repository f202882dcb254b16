#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Event.h"

namespace gs {

class GameObject;

// Collects the steps a scene builder splits its work into; an asynchronous load runs one
// step per frame so a progress bar can move.
class SceneBuilder {
 public:
  void Step(std::function<void()> fn) { steps_.push_back(std::move(fn)); }
  std::vector<std::function<void()>>& steps() { return steps_; }

 private:
  std::vector<std::function<void()>> steps_;
};

using SceneBuildFn = std::function<void(SceneBuilder&)>;

class AsyncOperation {
 public:
  // 0 to 0.9 while the builder's steps run, 1 once the scene is active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false, the load stops at 0.9 and waits.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

struct Scene {
  int buildIndex = -1;
  std::string name;
};

// Scenes by build index. Loading destroys every object not kept with DontDestroyOnLoad
// and resets the time scale to 1. New objects are built under an inactive staging root and
// switched on together at activation, so their Awake runs with every field wired.
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  static SceneManager& current() { return *current_; }

  void Register(int buildIndex, std::string name, SceneBuildFn build);
  bool IsRegistered(int buildIndex) const { return scenes_.count(buildIndex) > 0; }

  // At the end of the current frame.
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // At once; for start-up and tests (not from inside a component callback).
  static void LoadSceneNow(int buildIndex);
  static Scene GetActiveScene();

  // Frame-loop hook: runs pending build steps and activations.
  void EndOfFrame();
  bool loading() const { return pending_ != nullptr; }

  Event<int> sceneLoaded;

 private:
  struct Pending {
    int buildIndex;
    std::shared_ptr<AsyncOperation> op;
    std::vector<std::function<void()>> steps;
    size_t next = 0;
    bool async = false;
    GameObject* staging = nullptr;
  };
  bool Begin(int buildIndex, bool async);
  void RunStep();
  void Activate();
  void Abandon();

  struct Entry {
    std::string name;
    SceneBuildFn build;
  };
  std::map<int, Entry> scenes_;
  std::unique_ptr<Pending> pending_;
  Scene active_;
  SceneManager* previous_ = nullptr;
  static SceneManager* current_;
};

}  // namespace gs
