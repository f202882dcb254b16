/*
 * Loads scenes in two phases: steps build the new objects under a staging object, then activation
 * swaps them in for the old scene. Begin prepares a request, EndOfFrame drives it, and at most one
 * request is pending at a time. A synchronous load does all its steps and the activation in one
 * EndOfFrame call, an asynchronous one a single step per call.
 */
#include "engine/scene/SceneManager.h"

#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace gs {

SceneManager* SceneManager::current_ = nullptr;

// Managers nest like a stack, so they must be destroyed in the reverse order of their creation.
SceneManager::SceneManager() : previous_(current_) { current_ = this; }
SceneManager::~SceneManager() { current_ = previous_; }

void SceneManager::Register(int buildIndex, std::string name, SceneBuildFn build) {
  scenes_[buildIndex] = {std::move(name), std::move(build)};
}

// The builder runs at once but only collects steps; they run later from EndOfFrame. An unknown
// index returns before anything is touched, so a load already pending carries on.
bool SceneManager::Begin(int buildIndex, bool async) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  if (pending_) Abandon();  // the newest request wins
  pending_ = std::make_unique<Pending>();
  pending_->buildIndex = buildIndex;
  pending_->async = async;
  pending_->op = std::make_shared<AsyncOperation>();
  SceneBuilder builder;
  it->second.build(builder);
  pending_->steps = std::move(builder.steps());
  World& w = World::current();
  Transform* saved = w.buildParent();
  w.setBuildParent(nullptr);
  pending_->staging = GameObject::Create("[loading " + it->second.name + "]", nullptr, false);
  w.setBuildParent(saved);
  return true;
}

// The dropped request's operation is never marked done and keeps its last progress.
void SceneManager::Abandon() {
  if (pending_->staging) World::current().DestroyNow(pending_->staging);
  pending_.reset();
}

void SceneManager::RunStep() {
  World& w = World::current();
  Transform* saved = w.buildParent();
  w.setBuildParent(&pending_->staging->transform());
  pending_->steps[pending_->next++]();
  w.setBuildParent(saved);
  float total = static_cast<float>(pending_->steps.size());
  // With four steps, the first brings progress to 0.225 and the last to 0.9.
  pending_->op->progress_ = total > 0 ? 0.9f * static_cast<float>(pending_->next) / total : 0.9f;
}

void SceneManager::Activate() {
  // Taking the request out first leaves pending_ empty, so a sceneLoaded handler can start another
  // load without abandoning this one.
  std::unique_ptr<Pending> p = std::move(pending_);
  World& w = World::current();
  w.DestroySceneObjects(p->staging);
  Time::setTimeScale(1.0f);
  active_ = {p->buildIndex, scenes_[p->buildIndex].name};
  // Moving the roots out of the inactive staging object switches them on in build order.
  std::vector<Transform*> built = p->staging->transform().children();
  for (Transform* t : built) t->SetParent(nullptr, true);
  w.DestroyNow(p->staging);
  p->op->progress_ = 1.0f;
  p->op->done_ = true;
  Log::Info("Scene loaded: " + active_.name + " (" + std::to_string(active_.buildIndex) + ")");
  sceneLoaded.Raise(active_.buildIndex);
}

void SceneManager::EndOfFrame() {
  if (!pending_) return;
  if (!pending_->async) {
    while (pending_->next < pending_->steps.size()) RunStep();
    Activate();
    return;
  }
  // Three steps take three frames, and the fourth call activates if allowed.
  if (pending_->next < pending_->steps.size()) {
    RunStep();
    return;  // the 0.9 mark is visible for at least one frame before activation
  }
  if (pending_->op->allowSceneActivation) Activate();
}

void SceneManager::LoadScene(int buildIndex) { current().Begin(buildIndex, false); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  SceneManager& s = current();
  if (!s.Begin(buildIndex, true)) {
    // A failed request yields an operation that stays at progress 0 and not done, rather than
    // null.
    auto failed = std::make_shared<AsyncOperation>();
    return failed;
  }
  return s.pending_->op;
}

void SceneManager::LoadSceneNow(int buildIndex) {
  SceneManager& s = current();
  if (!s.Begin(buildIndex, false)) return;
  s.EndOfFrame();
}

Scene SceneManager::GetActiveScene() { return current().active_; }

}  // namespace gs
