#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace gs {

class Animator;

// The state a layer is in, for procedural rigs posing the model.
struct AnimatorStateInfo {
  std::string_view name;
  int layer = 0;
  int state = -1;            // index in the layer's states
  float normalizedTime = 0;  // whole part = loops completed; keeps growing past 1 in one-shot states
  float length = 0;          // seconds at speed 1
  bool loop = false;
  float speed = 1;           // current multiplier (state speed x speed parameter x animator speed)
  bool IsName(std::string_view n) const { return name == n; }
};

// What an event handler receives.
struct AnimationEvent {
  std::string_view functionName;
  float floatParameter = 0;
  int intParameter = 0;
  std::string_view stringParameter;
  std::string_view stateName;
  int layer = 0;
  float time = 0;  // normalised time of the event within the state
};

// Code attached to a state: told when the state is entered and left. Types are named in
// the controller ("behaviours": [{"type": ..., "params": {...}}]) and created per Animator
// from factories registered by the game (registrations last for one App).
class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

  using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>(const nlohmann::json& params)>;
  static void Register(const std::string& type, Factory factory);
  static bool IsRegistered(const std::string& type);
  static std::unique_ptr<AnimatorStateBehaviour> Create(const std::string& type, const nlohmann::json& params);
};

// Runs a controller on its object. Evaluated by the AnimationSystem after LateUpdate each
// frame, with the scaled frame time (or unscaled, if asked): per layer, time advances, the
// events passed fire, then at most one transition is taken. A disabled Animator does
// nothing; when it (or its object) is switched back on it starts over from the defaults
// unless keepStateOnDisable is set.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
  ~Animator() override;

  const AnimatorController* controller() const { return controller_.get(); }
  // Starts the controller from its defaults (default states are entered at the next update).
  void setController(std::shared_ptr<const AnimatorController> controller);
  // Loads content/animators/<name>.json (once per App); false and logged when it fails.
  bool LoadController(const std::string& name);
  // Back to default parameter values, states and layer weights.
  void Rebind();

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  bool useUnscaledTime() const { return unscaled_; }
  void setUseUnscaledTime(bool on) { unscaled_ = on; }
  bool keepStateOnDisable() const { return keepState_; }
  void setKeepStateOnDisable(bool on) { keepState_ = on; }

  // Unknown names and wrong types are logged once per name and otherwise ignored.
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;  // also reads triggers
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  // Clamped to 0..1; the base layer stays at 1. Events fire only on layers above 0.
  void SetLayerWeight(int layer, float weight);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool HasState(int layer, std::string_view state) const;
  // Switches at once (leave and enter callbacks run now) and starts the state at
  // `normalizedTime`; events at exactly that time fire. layer -1: the first layer that
  // has the state. Unknown states are logged and ignored.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);

  // Handlers run in registration order for each event of that name. A handler with an
  // owner is skipped once the owner is destroyed. Events nobody handles are ignored.
  int AddEventHandler(std::string name, std::function<void(const AnimationEvent&)> fn, Component* owner = nullptr);
  int AddEventHandler(std::string name, std::function<void()> fn, Component* owner = nullptr);
  void RemoveEventHandler(int token);

  // Attaches a behaviour to a state from code (the controller's own come from its file).
  void AddStateBehaviour(int layer, std::string_view state, std::unique_ptr<AnimatorStateBehaviour> behaviour);

  // One evaluation of `dt` seconds (the AnimationSystem calls this every frame).
  void Evaluate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    bool b = false;
    int i = 0;
    float f = 0;
  };
  struct LayerState {
    int state = 0;
    double time = 0;  // normalised; double so that long-running loops keep their precision
    float weight = 1;
    bool entered = false;  // the current state's enter callbacks have run
    uint64_t generation = 0;
  };
  struct Handler {
    int token;
    std::string name;
    // Shared so that a dispatch can hold on to the handler it calls (the handler may remove
    // itself or add others) without copying the function, which would allocate.
    std::shared_ptr<const std::function<void(const AnimationEvent&)>> fn;
    Handle<Component> owner;
    bool owned;
  };

  int Param(std::string_view name, AnimatorParameterType type, const char* what) const;
  bool Holds(const AnimatorCondition& c) const;
  bool ExitReached(const AnimatorStateDef& st, float exitTime, double prev, double now) const;
  void EvaluateLayer(int layer, float dt);
  bool TryTransitions(int layer, double prev, double now);
  void ChangeState(int layer, int state, double normalizedTime);
  void Enter(int layer);
  void FireEventsAt(int layer, double normalizedTime);
  void FireEventsBetween(int layer, double prev, double now);
  void Dispatch(int layer, const AnimationEventDef& e);
  float SpeedOf(const AnimatorStateDef& st) const;
  const AnimatorStateDef& StateDef(int layer, int state) const;
  void EnsureBehaviours();
  void Warn(const std::string& key, const std::string& message) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<LayerState> layers_;
  // behaviours_[layer][state]
  std::vector<std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>>> behaviours_;
  std::vector<Handler> handlers_;
  int nextToken_ = 1;
  float speed_ = 1;
  bool unscaled_ = false;
  bool keepState_ = false;
  bool wasDisabled_ = false;
  bool registered_ = false;
  bool behavioursBuilt_ = false;
  uint64_t epoch_ = 0;  // changes when the controller or the defaults are reloaded
  mutable std::set<std::string, std::less<>> warned_;
  friend class AnimationSystem;
};

}  // namespace gs
