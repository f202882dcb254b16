/*
 * Runs an animator controller as a state machine per layer: each update advances the state's time,
 * fires the events passed, then tries transitions. State time counts lengths of the state, so 2.5
 * is halfway through the third loop. Behaviours and event handlers can call back into the animator
 * at almost any step, so two counters guard the loops: the epoch changes on a full reset, a
 * layer's generation on each state change. Code that has just run a callback compares them and
 * stops if its state is out of date.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/AnimationSystem.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"

namespace gs {

// --- state behaviour registry -------------------------------------------------------------

namespace {
std::map<std::string, AnimatorStateBehaviour::Factory>& registry() {
  // Built on first use, so registrations made during static initialisation find a live map
  // whatever the order of source files.
  static std::map<std::string, AnimatorStateBehaviour::Factory> r;
  return r;
}
// More passes of one event than this in a single update are dropped (absurd speeds).
constexpr int kMaxPassesPerUpdate = 64;
}  // namespace

// After this, types have to be registered again before a controller's behaviours can be created.
GS_RESET_STATICS(AnimatorStateBehaviour) { registry().clear(); }

// Registering a name again replaces the earlier factory; behaviours already created are not
// affected.
void AnimatorStateBehaviour::Register(const std::string& type, Factory factory) {
  registry()[type] = std::move(factory);
}

bool AnimatorStateBehaviour::IsRegistered(const std::string& type) { return registry().count(type) > 0; }

// Returns null for an unknown type and leaves reporting to the caller, which knows the state
// concerned.
std::unique_ptr<AnimatorStateBehaviour> AnimatorStateBehaviour::Create(const std::string& type,
                                                                       const nlohmann::json& params) {
  auto it = registry().find(type);
  return it == registry().end() ? nullptr : it->second(params);
}

// --- set-up --------------------------------------------------------------------------------

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

// The system holds a raw pointer, so a registered animator must take itself off the list before it
// goes.
Animator::~Animator() {
  if (registered_)
    if (AnimationSystem* s = AnimationSystem::current()) s->Remove(this);
}

// Behaviours are indexed by the controller's layers and states, so they are thrown away with the
// old controller and built again when next needed.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  behaviours_.clear();
  behavioursBuilt_ = false;
  Rebind();
}

bool Animator::LoadController(const std::string& name) {
  std::shared_ptr<const AnimatorController> c = AnimatorControllers::Get(name);
  if (!c) {
    Log::Error("Animator '" + (gameObject() ? gameObject()->name() : std::string()) + "': controller '" + name +
               "' could not be loaded");
    return false;
  }
  setController(std::move(c));
  return true;
}

// Puts parameters and layers back to the controller's defaults without running exit callbacks.
// Behaviours and event handlers are kept. The epoch goes up first, so evaluation loops further up
// the call stack see that their layer data is gone.
void Animator::Rebind() {
  ++epoch_;
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  // Values sit at the same index as their parameter in the controller; lookups by name rely on
  // this.
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back({p.defaultBool, p.defaultInt, p.defaultFloat});
  for (const AnimatorLayerDef& l : controller_->layers) {
    LayerState ls;
    ls.state = l.defaultState;
    ls.weight = l.weight;
    layers_.push_back(ls);
  }
}

// Builds the behaviours once per controller, in a table by layer and state. Code that changes or
// evaluates states must call it first, since it indexes the table without checking. An
// unregistered type is logged and left out, and the state still works.
void Animator::EnsureBehaviours() {
  if (behavioursBuilt_ || !controller_) return;
  behavioursBuilt_ = true;
  behaviours_.resize(controller_->layers.size());
  for (size_t l = 0; l < controller_->layers.size(); ++l) {
    const AnimatorLayerDef& layer = controller_->layers[l];
    behaviours_[l].resize(layer.states.size());
    for (size_t s = 0; s < layer.states.size(); ++s)
      for (const StateBehaviourDef& def : layer.states[s].behaviours) {
        if (auto b = AnimatorStateBehaviour::Create(def.type, def.params))
          behaviours_[l][s].push_back(std::move(b));
        else
          Log::Error("Animator controller '" + controller_->name + "': state '" + layer.states[s].name +
                     "': no state behaviour of type '" + def.type + "' is registered");
      }
  }
}

void Animator::AddStateBehaviour(int layer, std::string_view state, std::unique_ptr<AnimatorStateBehaviour> b) {
  if (!controller_ || layer < 0 || layer >= layerCount() || !b) return;
  // The controller's own behaviours are built first, so the added one runs after them. It survives
  // Rebind but not a change of controller.
  EnsureBehaviours();
  const int s = controller_->layers[static_cast<size_t>(layer)].StateIndex(state);
  if (s < 0) {
    Warn("state:" + std::string(state), "state '" + std::string(state) + "' does not exist");
    return;
  }
  behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(s)].push_back(std::move(b));
}

// Coming back from disabled starts again from the defaults unless the state is to be kept. The
// first enable does not reset, so parameters set before it are preserved.
void Animator::OnEnable() {
  if (wasDisabled_ && !keepState_) Rebind();
  wasDisabled_ = false;
  if (AnimationSystem* s = AnimationSystem::current()) s->Add(this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  if (registered_)
    if (AnimationSystem* s = AnimationSystem::current()) s->Remove(this);
}

// Logs each key once per animator, so a wrong name used every frame does not flood the log.
void Animator::Warn(const std::string& key, const std::string& message) const {
  if (!warned_.insert(key).second) return;
  Log::Error("Animator '" + (gameObject() ? gameObject()->name() : std::string()) + "': " + message);
}

// --- parameters ----------------------------------------------------------------------------

int Animator::Param(std::string_view name, AnimatorParameterType type, const char* what) const {
  // Finds the index of a parameter, valid for both the controller's list and the values, or warns
  // and returns -1. The accessors below turn -1 into no effect, or into false or 0.
  if (!controller_) {
    Warn("nocontroller", "has no controller");
    return -1;
  }
  const int i = controller_->ParameterIndex(name);
  if (i < 0) {
    Warn("param:" + std::string(name), "parameter '" + std::string(name) + "' does not exist");
    return -1;
  }
  const AnimatorParameterType actual = controller_->parameters[static_cast<size_t>(i)].type;
  // A trigger may be read with GetBool, but SetBool on it is refused.
  const bool boolRead = type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger &&
                        std::string_view(what) == "GetBool";
  if (actual != type && !boolRead) {
    Warn(std::string(what) + ":" + std::string(name), std::string(what) + ": parameter '" + std::string(name) +
                                                          "' is a " + ParameterTypeName(actual) + ", not a " + ParameterTypeName(type));
    return -1;
  }
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Param(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Param(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
// The trigger stays set until a transition that tests it is taken, or until it is reset.
void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Param(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[static_cast<size_t>(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Param(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Param(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
// Asks without warning, so it can be used to probe for optional parameters.
bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->ParameterIndex(name) >= 0; }

// --- layers and states ---------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view name) const { return controller_ ? controller_->LayerIndex(name) : -1; }

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // The base layer is refused, so its weight stays as the controller defines it.
  if (layer <= 0 || layer >= layerCount()) return;
  layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Does no range checks; callers must have a controller and valid indices.
const AnimatorStateDef& Animator::StateDef(int layer, int state) const {
  return controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

// The three factors multiply: state speed 2 with a parameter value of 0.5 and animator speed 1
// gives 1. A negative product plays backwards, and a negative parameter index means no parameter
// is used.
float Animator::SpeedOf(const AnimatorStateDef& st) const {
  const float param = st.speedParameter >= 0 ? values_[static_cast<size_t>(st.speedParameter)].f : 1.0f;
  return st.speed * param * speed_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  // A bad layer gives a default-constructed info instead of an error.
  if (!controller_ || layer < 0 || layer >= layerCount()) return info;
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const AnimatorStateDef& st = StateDef(layer, ls.state);
  info.name = st.name;
  info.layer = layer;
  info.state = ls.state;
  info.normalizedTime = static_cast<float>(ls.time);
  info.length = st.length;
  info.loop = st.loop;
  info.speed = SpeedOf(st);
  return info;
}

bool Animator::HasState(int layer, std::string_view state) const {
  return controller_ && layer >= 0 && layer < layerCount() &&
         controller_->layers[static_cast<size_t>(layer)].StateIndex(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) {
    Warn("nocontroller", "has no controller");
    return;
  }
  // A negative layer means the first layer that has the state; the loop ends as soon as one is
  // found.
  if (layer < 0)
    for (int l = 0; l < layerCount() && layer < 0; ++l)
      if (HasState(l, state)) layer = l;
  if (layer < 0 || !HasState(layer, state)) {
    Warn("play:" + std::string(state), "Play: state '" + std::string(state) + "' could not be found");
    return;
  }
  // Play can come before the first update, when the behaviour table does not exist yet.
  EnsureBehaviours();
  ChangeState(layer, controller_->layers[static_cast<size_t>(layer)].StateIndex(state), normalizedTime);
}

// Leaves the current state and enters the new one at the given time. The layer is switched before
// exit callbacks run, so they already see the new state as current and get the old one's data as
// an argument.
void Animator::ChangeState(int layer, int state, double normalizedTime) {
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  const int from = ls.state;
  const bool wasEntered = ls.entered;
  // Copied before the layer is overwritten, as it describes the state being left.
  const AnimatorStateInfo old = GetCurrentAnimatorStateInfo(layer);
  ls.state = state;
  ls.time = normalizedTime;
  // Until Enter runs, the new state counts as not entered. If an exit callback switches again,
  // that nested change therefore runs no exit callbacks for a state that never began.
  ls.entered = false;
  const uint64_t gen = ++ls.generation;
  const uint64_t epoch = epoch_;
  // A state that was replaced before its first update never had its enter callbacks, so it gets no
  // exit callbacks either.
  if (wasEntered)
    for (auto& b : behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(from)]) {
      b->OnStateExit(*this, old);
      // A callback that switched again (or reset the animator) has the last word.
      if (epoch_ != epoch || layers_[static_cast<size_t>(layer)].generation != gen) return;
    }
  Enter(layer);
}

void Animator::Enter(int layer) {
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  // Marked before the callbacks, so a switch made from one of them does run this state's exit
  // callbacks.
  ls.entered = true;
  const uint64_t gen = ls.generation;
  const uint64_t epoch = epoch_;
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
  for (auto& b : behaviours_[static_cast<size_t>(layer)][static_cast<size_t>(ls.state)]) {
    b->OnStateEnter(*this, info);
    // If the callback moved the layer on, the remaining enter callbacks and the start events
    // belong to a state no longer current.
    if (epoch_ != epoch || layers_[static_cast<size_t>(layer)].generation != gen) return;
  }
  // The interval check used in later updates leaves out its starting point, so an event at time 0
  // would be missed on entry without this call.
  FireEventsAt(layer, layers_[static_cast<size_t>(layer)].time);
}

// --- evaluation ----------------------------------------------------------------------------

void Animator::Evaluate(float dt) {
  if (!controller_) return;
  EnsureBehaviours();
  // Layers are evaluated in order. A reset rebuilds the layer list, so going on would mix old and
  // new states in one update.
  const uint64_t epoch = epoch_;
  for (int l = 0; l < layerCount(); ++l) {
    EvaluateLayer(l, dt);
    if (epoch_ != epoch) return;  // reset from a callback: start over next update
  }
}

void Animator::EvaluateLayer(int layer, float dt) {
  const uint64_t epoch = epoch_;
  // The first update of a state runs its enter callbacks before time moves. If one of them
  // switches state, evaluation goes on with the new state, which is why the state is read only
  // after this.
  if (!layers_[static_cast<size_t>(layer)].entered) {
    Enter(layer);
    if (epoch_ != epoch) return;
  }
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  const uint64_t gen = ls.generation;
  const AnimatorStateDef& st = StateDef(layer, ls.state);
  const double prev = ls.time;
  // Converts seconds to state lengths: 0.5 s at speed 1 in a 2 s state adds 0.25. The time is not
  // wrapped for loops, because event and exit tests need the loop count.
  const double now = prev + static_cast<double>(dt) * SpeedOf(st) / st.length;
  ls.time = now;
  FireEventsBetween(layer, prev, now);
  // The old and new times belong to the state that was just advanced and mean nothing to another
  // one.
  if (epoch_ != epoch || layers_[static_cast<size_t>(layer)].generation != gen) return;
  // At most one transition is tried per layer and update; the target starts at 0, without the time
  // left over.
  TryTransitions(layer, prev, now);
}

void Animator::FireEventsAt(int layer, double t) {
  // Layers with no weight keep running their states but fire no events.
  if (layers_[static_cast<size_t>(layer)].weight <= 0) return;
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const uint64_t gen = ls.generation, epoch = epoch_;
  const AnimatorStateDef& st = StateDef(layer, ls.state);
  // For a looping state the whole loops are dropped, so 2.25 is compared as 0.25.
  const double frac = st.loop ? t - std::floor(t) : t;
  for (const AnimationEventDef& e : st.events) {
    // Times are compared with a tolerance, since taking the fraction of a large time loses
    // precision.
    if (std::fabs(e.time - frac) > 1e-6) continue;
    Dispatch(layer, e);
    if (epoch_ != epoch || layers_[static_cast<size_t>(layer)].generation != gen) return;
  }
}

// Collects each event passed during this step, sorts them in playing order and dispatches them.
// The interval excludes its start and includes its end, so steps that follow one another do not
// fire an event twice.
void Animator::FireEventsBetween(int layer, double prev, double now) {
  if (now == prev || layers_[static_cast<size_t>(layer)].weight <= 0) return;
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const AnimatorStateDef& st = StateDef(layer, ls.state);
  if (st.events.empty()) return;
  const bool forward = now > prev;
  // Every pass of an event's time: t + k for whole k in (prev, now] (or [now, prev) when
  // playing backwards); one-shot states only have k = 0.
  struct Pass {
    double at;
    size_t event;
  };
  // A few passes in a frame: on the stack, a list only for many.
  Pass local[16];
  std::vector<Pass> many;
  size_t count = 0;
  auto add = [&](Pass p) {
    if (count < 16) {
      local[count++] = p;
      return;
    }
    // The seventeenth pass moves the first sixteen into the vector, which from then on holds the
    // complete list.
    if (many.empty()) many.assign(local, local + 16);
    many.push_back(p);
    ++count;
  };
  for (size_t i = 0; i < st.events.size(); ++i) {
    const double t = st.events[i].time;
    if (!st.loop) {
      // For one-shot states the time may run past the end, but each event lies in one step only.
      if (forward ? (prev < t && t <= now) : (now <= t && t < prev)) add({t, i});
      continue;
    }
    if (forward) {
      // Whole loops k for which t + k lies in the interval. With t = 0.25, going from 0.9 to 2.3
      // gives k = 1 and 2, so the event fires at 1.25 and 2.25.
      const double first = std::floor(prev - t) + 1, last = std::floor(now - t);
      for (double k = first; k <= last && k < first + kMaxPassesPerUpdate; ++k) add({t + k, i});
    } else {
      // The mirror case: from 2.3 down to 0.9 with t = 0.25, k runs 2 then 1. The ceiling minus
      // one leaves out an event exactly at the starting point.
      const double first = std::ceil(prev - t) - 1, last = std::ceil(now - t);
      for (double k = first; k >= last && k > first - kMaxPassesPerUpdate; --k) add({t + k, i});
    }
  }
  Pass* passes = many.empty() ? local : many.data();
  // Passes were collected event by event, so they must be put in time order, descending when
  // playing backwards. Both sorts are stable, so events at the same time fire in the controller's
  // order.
  auto earlier = [forward](const Pass& a, const Pass& b) { return forward ? a.at < b.at : a.at > b.at; };
  if (many.empty()) {
    for (size_t i = 1; i < count; ++i)  // stable
      for (size_t j = i; j > 0 && earlier(passes[j], passes[j - 1]); --j) std::swap(passes[j], passes[j - 1]);
  } else {
    std::stable_sort(many.begin(), many.end(), earlier);
  }
  const uint64_t gen = ls.generation, epoch = epoch_;
  for (size_t i = 0; i < count; ++i) {
    Dispatch(layer, st.events[passes[i].event]);
    // A handler that changes state cancels the rest of this step's events.
    if (epoch_ != epoch || layers_[static_cast<size_t>(layer)].generation != gen) return;
  }
}

// Builds the event's data once and hands it to every live handler registered under its function
// name, in the order they were added.
void Animator::Dispatch(int layer, const AnimationEventDef& e) {
  AnimationEvent ev;
  ev.functionName = e.function;
  ev.floatParameter = e.floatParameter;
  ev.intParameter = e.intParameter;
  ev.stringParameter = e.stringParameter;
  ev.stateName = StateDef(layer, layers_[static_cast<size_t>(layer)].state).name;
  ev.layer = layer;
  ev.time = e.time;
  // Handlers may add or remove handlers; those added now wait for the next event.
  const size_t n = handlers_.size();
  // The size is tested again each round because a handler that adds another one also compacts the
  // list, which can make it shorter.
  for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
    if (!handlers_[i].fn || handlers_[i].name != e.function) continue;
    // A handler tied to a component is passed over once that component is gone; one added without
    // an owner has no such limit.
    if (handlers_[i].owned && !handlers_[i].owner) continue;
    // Shares ownership of the function during the call, so it stays alive if the handler removes
    // itself or the list is moved.
    const auto fn = handlers_[i].fn;
    (*fn)(ev);
  }
}

int Animator::AddEventHandler(std::string name, std::function<void(const AnimationEvent&)> fn, Component* owner) {
  // Dead entries are cleared here, not in RemoveEventHandler, so the list grows only with live
  // handlers.
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [](const Handler& h) { return !h.fn || (h.owned && !h.owner); }),
                  handlers_.end());
  const int token = nextToken_++;
  handlers_.push_back({token, std::move(name),
                       fn ? std::make_shared<const std::function<void(const AnimationEvent&)>>(std::move(fn)) : nullptr,
                       owner, owner != nullptr});
  // The caller needs this token to remove the handler; names are not unique.
  return token;
}

int Animator::AddEventHandler(std::string name, std::function<void()> fn, Component* owner) {
  return AddEventHandler(std::move(name), [f = std::move(fn)](const AnimationEvent&) { f(); }, owner);
}

// Only blanks the entry, so a Dispatch in progress keeps its place in the list. An unknown token
// does nothing.
void Animator::RemoveEventHandler(int token) {
  for (Handler& h : handlers_)
    if (h.token == token) h.fn = nullptr;
}

// Triggers are tested like bools. Equality works on the integer value with the threshold cut to a
// whole number, so 2.9 is compared as 2.
bool Animator::Holds(const AnimatorCondition& c) const {
  const Value& v = values_[static_cast<size_t>(c.parameter)];
  const AnimatorParameterType type = controller_->parameters[static_cast<size_t>(c.parameter)].type;
  const bool isInt = type == AnimatorParameterType::Int;
  switch (c.mode) {
    case AnimatorConditionMode::If: return v.b;
    case AnimatorConditionMode::IfNot: return !v.b;
    case AnimatorConditionMode::Greater: return isInt ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold;
    case AnimatorConditionMode::Less: return isInt ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold;
    case AnimatorConditionMode::Equals: return v.i == static_cast<int>(c.threshold);
    case AnimatorConditionMode::NotEqual: return v.i != static_cast<int>(c.threshold);
  }
  return false;
}

bool Animator::ExitReached(const AnimatorStateDef& st, float exitTime, double prev, double now) const {
  // On a one-shot state, or with an exit time of 1 or more, the condition stays true once the time
  // is reached. Other conditions can therefore come true later and still let the transition go.
  if (!st.loop || exitTime >= 1) return now >= exitTime;
  // Below 1 on a looping state: at that point of every loop.
  return std::floor(now - exitTime) > std::floor(prev - exitTime);
}

// Picks the first transition that passes, in the controller's order, with those from any state
// tried before the current state's own. Returns whether one was taken.
bool Animator::TryTransitions(int layer, double prev, double now) {
  const AnimatorLayerDef& def = controller_->layers[static_cast<size_t>(layer)];
  const int current = layers_[static_cast<size_t>(layer)].state;
  const AnimatorStateDef& st = def.states[static_cast<size_t>(current)];
  auto passes = [&](const AnimatorTransitionDef& tr) {
    // A transition with neither exit time nor conditions passes at once, since all_of on an empty
    // list is true. For loops the exit point must be crossed in this step: with 0.75, going from
    // 1.7 to 1.8 passes, and 1.8 to 1.9 does not.
    if (tr.hasExitTime && !ExitReached(st, tr.exitTime, prev, now)) return false;
    return std::all_of(tr.conditions.begin(), tr.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); });
  };
  const AnimatorTransitionDef* taken = nullptr;
  // An any-state transition to the current state would restart it on each update while its
  // conditions hold, so this needs explicit permission.
  for (const AnimatorTransitionDef& tr : def.anyState)
    if ((tr.to != current || tr.canTransitionToSelf) && passes(tr)) {
      taken = &tr;
      break;
    }
  if (!taken)
    for (const AnimatorTransitionDef& tr : def.from[static_cast<size_t>(current)])
      if (passes(tr)) {
        taken = &tr;
        break;
      }
  // Triggers tested only by transitions that did not pass are left set for later updates.
  if (!taken) return false;
  // The transition uses up the triggers it tested.
  for (const AnimatorCondition& c : taken->conditions)
    if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      values_[static_cast<size_t>(c.parameter)].b = false;
  // Called after the triggers are cleared, so one set again by an exit or enter callback survives
  // to the next update.
  ChangeState(layer, taken->to, 0.0);
  return true;
}

}  // namespace gs
