/*
 * Turns a controller's JSON document into an AnimatorController and keeps loaded controllers in a
 * cache by name. A cache miss reads the file, then parses the parameters first and the layers
 * after them, because states and conditions name parameters that are stored as indices. Within a
 * layer the states come before the transitions for the same reason. The parsers share one Checker
 * and carry on after a problem, so a single load reports many mistakes, but one error is enough
 * for no controller to come out.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/file/JsonFile.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"

namespace gs {

// Linear search that returns the first match, or -1 when no state has the name. ParseLayer calls
// it while the list is still growing, so it then sees only the states accepted so far.
int AnimatorLayerDef::StateIndex(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

// Gives the position in `parameters`, which is what conditions and speed parameters store in place
// of the name; -1 when the name is unknown.
int AnimatorController::ParameterIndex(std::string_view parameter) const {
  auto it = parameterIndex.find(std::string(parameter));
  return it == parameterIndex.end() ? -1 : it->second;
}

int AnimatorController::LayerIndex(std::string_view layer) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layer) return static_cast<int>(i);
  return -1;
}

namespace {

using json = nlohmann::json;

// Walks the document, collecting "file: /path: message" for everything wrong.
class Checker {
 public:
  explicit Checker(std::string file) : file_(std::move(file)) {}
  // Both lists grow together in Error: `errors` holds finished lines for people, `problems` the
  // raw JSON pointer and message for code that wants to locate the spot.
  std::vector<std::string> errors;
  std::vector<JsonFileProblem> problems;

  // `path` is a JSON pointer built up by the callers, such as "/layers/0/states/2/name"; the empty
  // string stands for the document itself.
  void Error(const std::string& path, const std::string& what) {
    errors.push_back(file_ + ": " + ShownPointer(path) + ": " + what);
    problems.push_back({path, what});
  }
  // Reports keys not in `known` (typos would otherwise be silently ignored).
  void OnlyKeys(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
        Error(path + "/" + it.key(), "unknown key");
    }
  }
  bool Object(const json& j, const std::string& path) {
    if (j.is_object()) return true;
    Error(path, "must be an object");
    return false;
  }
  // A required non-empty string.
  bool Name(const json& obj, const char* key, const std::string& path, std::string& out) {
    // `out` is written only on success, so after a failure the caller still has what it passed in.
    // Callers with an optional name test contains() first, because a missing key is an error here.
    auto it = obj.find(key);
    if (it == obj.end()) {
      Error(path + "/" + key, "is missing");
      return false;
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
      Error(path + "/" + key, "must be a non-empty string");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }
  // An optional number; false (and an error) when present and not a finite number.
  bool Number(const json& obj, const char* key, const std::string& path, float& out) {
    auto it = obj.find(key);
    // An absent key counts as success and leaves `out` at its default. A caller that range-checks
    // after a true result may therefore be checking that default.
    if (it == obj.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      Error(path + "/" + key, "must be a number");
      return false;
    }
    out = it->get<float>();
    return true;
  }
  // Same contract as Number: absent is fine and keeps the default, and only a value of the wrong
  // type is reported.
  bool Bool(const json& obj, const char* key, const std::string& path, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_boolean()) {
      Error(path + "/" + key, "must be true or false");
      return false;
    }
    out = it->get<bool>();
    return true;
  }
  // Null means there is nothing to walk, whether the key is absent or of the wrong type; any error
  // has been recorded by then. The pointer refers into the document and is valid only as long as
  // that is.
  const json* Array(const json& obj, const char* key, const std::string& path, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (required) Error(path + "/" + key, "is missing");
      return nullptr;
    }
    if (!it->is_array()) {
      Error(path + "/" + key, "must be an array");
      return nullptr;
    }
    return &*it;
  }

 private:
  std::string file_;
};

}  // namespace

const char* ParameterTypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  // Reached only for a value outside the enumerators; the switch has no default label.
  return "?";
}

namespace {

// Fills `parameters` and the name index together. It must run before the layers are parsed, since
// they look names up in that index.
void ParseParameters(Checker& ck, const json& root, AnimatorController& c) {
  const json* params = ck.Array(root, "parameters", "", false);
  if (!params) return;
  for (size_t i = 0; i < params->size(); ++i) {
    const std::string path = "/parameters/" + std::to_string(i);
    const json& p = (*params)[i];
    if (!ck.Object(p, path)) continue;
    ck.OnlyKeys(p, path, {"name", "type", "default"});
    AnimatorParameter param;
    // `good` collects the failures instead of leaving at once, so a parameter with both a bad name
    // and a bad type gets both errors.
    bool good = ck.Name(p, "name", path, param.name);
    std::string type;
    if (ck.Name(p, "type", path, type)) {
      static const std::map<std::string, AnimatorParameterType> types = {
          {"bool", AnimatorParameterType::Bool}, {"int", AnimatorParameterType::Int},
          {"float", AnimatorParameterType::Float}, {"trigger", AnimatorParameterType::Trigger}};
      auto t = types.find(type);
      if (t == types.end()) {
        ck.Error(path + "/type", "must be bool, int, float or trigger, not \"" + type + "\"");
        good = false;
      } else {
        param.type = t->second;
      }
    } else {
      good = false;
    }
    // The default can be judged only once the type is known, so it is left unchecked for a
    // parameter that has already failed.
    if (good && p.contains("default")) {
      const json& d = p["default"];
      const std::string dp = path + "/default";
      switch (param.type) {
        case AnimatorParameterType::Bool:
          if (d.is_boolean()) param.defaultBool = d.get<bool>();
          else ck.Error(dp, "must be true or false");
          break;
        case AnimatorParameterType::Int:
          // A number written as 1.0 is rejected for an int, because the JSON library stores it as
          // floating point. The float case below accepts 1 as well as 1.0.
          if (d.is_number_integer()) param.defaultInt = d.get<int>();
          else ck.Error(dp, "must be a whole number");
          break;
        case AnimatorParameterType::Float:
          if (d.is_number()) param.defaultFloat = d.get<float>();
          else ck.Error(dp, "must be a number");
          break;
        case AnimatorParameterType::Trigger:
          ck.Error(dp, "a trigger has no default");
          break;
      }
    }
    // A bad default does not clear `good`: the parameter is still registered, so conditions that
    // use it are not reported as naming an unknown parameter on top. The recorded error makes the
    // load fail anyway.
    if (!good) continue;
    if (c.parameterIndex.count(param.name)) {
      ck.Error(path + "/name", "duplicate parameter \"" + param.name + "\"");
      continue;
    }
    // The index is the size before the push, so the first parameter gets 0. This has to come
    // before the push_back, which moves the name out of `param`.
    c.parameterIndex[param.name] = static_cast<int>(c.parameters.size());
    c.parameters.push_back(std::move(param));
  }
}

// Reads one state. `c` needs its parameters complete, but the other states and the transitions are
// not looked at here.
void ParseState(Checker& ck, const json& s, const std::string& path, const AnimatorController& c,
                AnimatorStateDef& st) {
  ck.OnlyKeys(s, path, {"name", "length", "loop", "speed", "speedParameter", "events", "behaviours"});
  ck.Name(s, "name", path, st.name);
  // Length is required, while Number accepts an absent key, hence the separate test. The range is
  // checked only after a successful read, so a length of "abc" gives one error and a length of 0
  // gives the other.
  if (!s.contains("length"))
    ck.Error(path + "/length", "is missing");
  else if (ck.Number(s, "length", path, st.length) && !(st.length > 0))
    ck.Error(path + "/length", "must be greater than 0");
  ck.Bool(s, "loop", path, st.loop);
  ck.Number(s, "speed", path, st.speed);
  if (s.contains("speedParameter")) {
    std::string name;
    if (ck.Name(s, "speedParameter", path, name)) {
      // Stored as an index, and it must name a float parameter. The type test comes after the test
      // for -1 because it uses the index on the vector.
      st.speedParameter = c.ParameterIndex(name);
      if (st.speedParameter < 0)
        ck.Error(path + "/speedParameter", "unknown parameter \"" + name + "\"");
      else if (c.parameters[static_cast<size_t>(st.speedParameter)].type != AnimatorParameterType::Float)
        ck.Error(path + "/speedParameter", "\"" + name + "\" is not a float parameter");
    }
  }
  if (const json* events = ck.Array(s, "events", path, false)) {
    for (size_t i = 0; i < events->size(); ++i) {
      const std::string ep = path + "/events/" + std::to_string(i);
      const json& e = (*events)[i];
      if (!ck.Object(e, ep)) continue;
      ck.OnlyKeys(e, ep, {"time", "function", "float", "int", "string"});
      AnimationEventDef ev;
      ck.Name(e, "function", ep, ev.function);
      // Both ends are allowed: 0 is the start of the state and 1 its end.
      if (!e.contains("time"))
        ck.Error(ep + "/time", "is missing");
      else if (ck.Number(e, "time", ep, ev.time) && (ev.time < 0 || ev.time > 1))
        ck.Error(ep + "/time", "must be a normalised time between 0 and 1");
      ck.Number(e, "float", ep, ev.floatParameter);
      if (e.contains("int")) {
        if (e["int"].is_number_integer()) ev.intParameter = e["int"].get<int>();
        else ck.Error(ep + "/int", "must be a whole number");
      }
      if (e.contains("string")) {
        if (e["string"].is_string()) ev.stringParameter = e["string"].get<std::string>();
        else ck.Error(ep + "/string", "must be a string");
      }
      st.events.push_back(std::move(ev));
    }
    // Events are kept in time order whatever their order in the file. The sort is stable, so
    // events at the same time keep their file order: times 0.5, 0.2, 0.5 become 0.2, then the
    // first 0.5, then the second.
    std::stable_sort(st.events.begin(), st.events.end(),
                     [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
  }
  if (const json* behaviours = ck.Array(s, "behaviours", path, false)) {
    for (size_t i = 0; i < behaviours->size(); ++i) {
      const std::string bp = path + "/behaviours/" + std::to_string(i);
      const json& b = (*behaviours)[i];
      if (!ck.Object(b, bp)) continue;
      ck.OnlyKeys(b, bp, {"type", "params"});
      StateBehaviourDef def;
      ck.Name(b, "type", bp, def.type);
      if (b.contains("params")) {
        if (b["params"].is_object()) def.params = b["params"];
        else ck.Error(bp + "/params", "must be an object");
      } else {
        // Without "params" the behaviour gets an empty object, so whoever reads it can look up
        // keys just as in one that was given.
        def.params = json::object();
      }
      st.behaviours.push_back(std::move(def));
    }
  }
}

// Resolves one condition and checks that its mode suits the parameter's type. On an early return
// `cond` is only partly filled, which does no harm because an error has been recorded and the
// controller is dropped.
void ParseCondition(Checker& ck, const json& cj, const std::string& path, const AnimatorController& c,
                    AnimatorCondition& cond) {
  ck.OnlyKeys(cj, path, {"parameter", "mode", "threshold"});
  std::string name, mode;
  // Both names are read before the test, so that a condition lacking both gets two errors rather
  // than one.
  const bool hasName = ck.Name(cj, "parameter", path, name);
  const bool hasMode = ck.Name(cj, "mode", path, mode);
  if (!hasName || !hasMode) return;
  cond.parameter = c.ParameterIndex(name);
  if (cond.parameter < 0) {
    ck.Error(path + "/parameter", "unknown parameter \"" + name + "\"");
    return;
  }
  static const std::map<std::string, AnimatorConditionMode> modes = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
  auto m = modes.find(mode);
  if (m == modes.end()) {
    ck.Error(path + "/mode", "must be if, ifNot, greater, less, equals or notEqual, not \"" + mode + "\"");
    return;
  }
  cond.mode = m->second;
  const AnimatorParameterType type = c.parameters[static_cast<size_t>(cond.parameter)].type;
  using M = AnimatorConditionMode;
  // Starts as false, so a pairing not listed below is refused. For instance "equals" works on an
  // int but not on a float, and "ifNot" works on a bool but not on a trigger.
  bool allowed = false;
  switch (type) {
    case AnimatorParameterType::Bool: allowed = cond.mode == M::If || cond.mode == M::IfNot; break;
    case AnimatorParameterType::Trigger: allowed = cond.mode == M::If; break;
    case AnimatorParameterType::Int: allowed = cond.mode != M::If && cond.mode != M::IfNot; break;
    case AnimatorParameterType::Float: allowed = cond.mode == M::Greater || cond.mode == M::Less; break;
  }
  if (!allowed) {
    ck.Error(path + "/mode", "\"" + mode + "\" does not apply to the " + ParameterTypeName(type) + " parameter \"" + name + "\"");
    return;
  }
  const bool numeric = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
  // Numeric conditions must have a threshold and the others must not. For an int parameter 3
  // passes, while 2.5 and also 2.0 are refused, since both are stored as floating point.
  if (numeric) {
    if (!cj.contains("threshold")) {
      ck.Error(path + "/threshold", "is missing");
    } else if (ck.Number(cj, "threshold", path, cond.threshold) && type == AnimatorParameterType::Int &&
               !cj["threshold"].is_number_integer()) {
      ck.Error(path + "/threshold", "must be a whole number for an int parameter");
    }
  } else if (cj.contains("threshold")) {
    ck.Error(path + "/threshold", "only int and float conditions take a threshold");
  }
}

// Reads one layer in a fixed order: states, then the default state, then transitions, as the last
// two refer to states by index. `base` is true for the first entry of the layers array.
void ParseLayer(Checker& ck, const json& lj, const std::string& path, const AnimatorController& c,
                AnimatorLayerDef& layer, bool base) {
  ck.OnlyKeys(lj, path, {"name", "weight", "defaultState", "states", "transitions"});
  ck.Name(lj, "name", path, layer.name);
  if (ck.Number(lj, "weight", path, layer.weight) && (layer.weight < 0 || layer.weight > 1))
    ck.Error(path + "/weight", "must be between 0 and 1");
  // Done after the range check, so a base weight of 2 is still an error, while a valid 0.5 is
  // quietly replaced by 1.
  if (base) layer.weight = 1;  // the base layer always counts fully
  const json* states = ck.Array(lj, "states", path, true);
  if (states && states->empty()) ck.Error(path + "/states", "must hold at least one state");
  if (states) {
    for (size_t i = 0; i < states->size(); ++i) {
      const std::string sp = path + "/states/" + std::to_string(i);
      if (!ck.Object((*states)[i], sp)) continue;
      AnimatorStateDef st;
      ParseState(ck, (*states)[i], sp, c, st);
      // Checked before the push, so the state is compared only with earlier ones. Unnamed states
      // skip this, having been reported as missing a name already.
      if (!st.name.empty() && layer.StateIndex(st.name) >= 0) {
        ck.Error(sp + "/name", "duplicate state \"" + st.name + "\"");
        continue;
      }
      layer.states.push_back(std::move(st));
    }
  }
  // Makes one transition list per state, with the same index as `states`. It has to wait until the
  // last state is in, and the transitions below rely on it.
  layer.from.resize(layer.states.size());
  if (lj.contains("defaultState")) {
    std::string name;
    if (ck.Name(lj, "defaultState", path, name)) {
      layer.defaultState = layer.StateIndex(name);
      if (layer.defaultState < 0) {
        ck.Error(path + "/defaultState", "unknown state \"" + name + "\"");
        // Puts a valid index back in place of -1 after the error.
        layer.defaultState = 0;
      }
    }
  }
  const json* transitions = ck.Array(lj, "transitions", path, false);
  if (!transitions) return;
  for (size_t i = 0; i < transitions->size(); ++i) {
    const std::string tp = path + "/transitions/" + std::to_string(i);
    const json& tj = (*transitions)[i];
    if (!ck.Object(tj, tp)) continue;
    ck.OnlyKeys(tj, tp, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
    AnimatorTransitionDef tr;
    bool good = true;
    std::string from, to;
    if (ck.Name(tj, "from", tp, from)) {
      // "*" is a reserved word here, not a state name. The check below compares the text again, so
      // that the any-state marker is not mistaken for a failed lookup, whatever its value.
      tr.from = from == "*" ? AnimatorTransitionDef::kAnyState : layer.StateIndex(from);
      if (from != "*" && tr.from < 0) {
        ck.Error(tp + "/from", "unknown state \"" + from + "\" (use \"*\" for any state)");
        good = false;
      }
    } else {
      good = false;
    }
    if (ck.Name(tj, "to", tp, to)) {
      tr.to = layer.StateIndex(to);
      if (tr.to < 0) {
        ck.Error(tp + "/to", "unknown state \"" + to + "\"");
        good = false;
      }
    } else {
      good = false;
    }
    if (tj.contains("exitTime")) {
      // Set by the presence of the key alone, so a malformed exit time does not also bring the
      // "needs conditions or an exit time" error. There is no upper limit: values above 1 are
      // accepted.
      tr.hasExitTime = true;
      if (ck.Number(tj, "exitTime", tp, tr.exitTime) && tr.exitTime < 0)
        ck.Error(tp + "/exitTime", "must not be negative");
    }
    ck.Bool(tj, "canTransitionToSelf", tp, tr.canTransitionToSelf);
    if (tj.contains("canTransitionToSelf") && tr.from != AnimatorTransitionDef::kAnyState)
      ck.Error(tp + "/canTransitionToSelf", "only applies to transitions from \"*\"");
    if (const json* conds = ck.Array(tj, "conditions", tp, false)) {
      for (size_t k = 0; k < conds->size(); ++k) {
        const std::string cp = tp + "/conditions/" + std::to_string(k);
        if (!ck.Object((*conds)[k], cp)) {
          good = false;
          continue;
        }
        AnimatorCondition cond;
        ParseCondition(ck, (*conds)[k], cp, c, cond);
        // Added even when ParseCondition reported an error, so the list is not empty and the check
        // below does not add a second, misleading message.
        tr.conditions.push_back(cond);
      }
    }
    if (tr.conditions.empty() && !tr.hasExitTime) {
      // It would fire on every update.
      ck.Error(tp, "needs conditions or an exit time");
      good = false;
    }
    // Only transitions with both ends resolved go further. Without this, a `from` of -1 cast to
    // size_t would index far outside `layer.from`.
    if (!good) continue;
    // Any-state transitions have a list of their own and the rest are grouped by source state.
    // Within each list the file order is kept.
    if (tr.from == AnimatorTransitionDef::kAnyState)
      layer.anyState.push_back(std::move(tr));
    else
      layer.from[static_cast<size_t>(tr.from)].push_back(std::move(tr));
  }
}

}  // namespace

// `file` serves as the prefix of the messages and as the source of a fallback name; nothing is
// read from disk here. The result holds either a controller and no errors, or errors and a null
// controller.
AnimatorControllerLoad ParseAnimatorController(const nlohmann::json& root, const std::string& file) {
  Checker ck(file);
  auto c = std::make_shared<AnimatorController>();
  if (!ck.Object(root, "")) return {nullptr, ck.errors, ck.problems};
  ck.OnlyKeys(root, "", {"name", "parameters", "layers"});
  if (root.contains("name")) ck.Name(root, "name", "", c->name);
  // A controller without a name takes that of its file: "animators/door.json" gives "door".
  if (c->name.empty()) c->name = std::filesystem::path(file).stem().string();
  ParseParameters(ck, root, *c);
  const json* layers = ck.Array(root, "layers", "", true);
  if (layers && layers->empty()) ck.Error("/layers", "must hold at least one layer");
  if (layers) {
    for (size_t i = 0; i < layers->size(); ++i) {
      const std::string lp = "/layers/" + std::to_string(i);
      if (!ck.Object((*layers)[i], lp)) continue;
      AnimatorLayerDef layer;
      // The base layer is decided by position in the array, not by name.
      ParseLayer(ck, (*layers)[i], lp, *c, layer, i == 0);
      if (!layer.name.empty() && c->LayerIndex(layer.name) >= 0) {
        ck.Error(lp + "/name", "duplicate layer \"" + layer.name + "\"");
        continue;
      }
      c->layers.push_back(std::move(layer));
    }
  }
  // All or nothing. Entries skipped above leave gaps that shift the later indices, so a partly
  // parsed controller must not get out.
  if (!ck.errors.empty()) return {nullptr, ck.errors, ck.problems};
  return {c, {}, {}};
}

// `shownName`, when given, replaces the path in messages and also becomes the source of the
// fallback name; the file is still opened through `path`.
AnimatorControllerLoad LoadAnimatorController(const std::filesystem::path& path, const std::string& shownName) {
  const std::string file = shownName.empty() ? path.string() : shownName;
  JsonFileRead read = ReadJsonFile(path);
  // A document that was read but came with problems is refused as well. The reader's problems are
  // put in the same form as the parser's, so callers handle one kind of failure.
  if (!read.doc || !read.problems.empty()) {
    AnimatorControllerLoad failed;
    for (const JsonFileProblem& p : read.problems) {
      failed.errors.push_back(file + ": " + ShownPointer(p.pointer) + ": " + p.message);
      failed.problems.push_back(p);
    }
    return failed;
  }
  return ParseAnimatorController(*read.doc, file);
}

// Lists the folder itself without going into subfolders. `error` is written only on failure, so
// the caller should pass an empty string. The extension must match exactly: "a.JSON" is left out.
std::vector<std::filesystem::path> AnimatorControllerFiles(const std::filesystem::path& folder, std::string& error) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // Anything named *.json counts, folders included: a folder where a controller should be
  // must be reported, not skipped.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) error = "cannot be listed: " + ec.message();
  // Directory iteration has no guaranteed order; sorting makes the list, and the reports built
  // from it, repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

// Parses the controllers in the folder and joins their errors; an empty result means none were
// found. It works apart from the cache, so it neither uses nor fills loaded entries.
std::vector<std::string> ValidateAnimatorControllers(const std::filesystem::path& folder) {
  std::string error;
  std::vector<std::filesystem::path> files = AnimatorControllerFiles(folder, error);
  if (!error.empty()) return {folder.string() + ": /: " + error};
  std::vector<std::string> errors;
  for (const auto& f : files) {
    AnimatorControllerLoad load = LoadAnimatorController(f);
    errors.insert(errors.end(), load.errors.begin(), load.errors.end());
  }
  return errors;
}

namespace {
// State behind the static AnimatorControllers functions. `loaded` is keyed by bare name without
// the folder, and may hold null for a controller that failed to load.
struct ControllerCache {
  // The game sets the folder it found; tests read the source tree's.
#ifdef GS_CONTENT_DIR
  std::filesystem::path folder = std::filesystem::path(GS_CONTENT_DIR) / "animators";
#else
  std::filesystem::path folder;
#endif
  std::map<std::string, std::shared_ptr<const AnimatorController>> loaded;
};
// A function-local static, so the cache is built on first use and does not depend on the order in
// which other files' globals are initialised.
ControllerCache& cache() {
  static ControllerCache c;
  return c;
}
}  // namespace

// Replaces the whole cache, so the folder returns to its initial value along with the loaded
// entries being dropped.
GS_RESET_STATICS(AnimatorControllers) { cache() = ControllerCache{}; }

// Returns the cached controller, or loads <folder>/<name>.json on the first request. The result is
// shared and const, so callers asking for the same name use one object; null means the load
// failed.
std::shared_ptr<const AnimatorController> AnimatorControllers::Get(const std::string& name) {
  ControllerCache& c = cache();
  auto it = c.loaded.find(name);
  if (it != c.loaded.end()) return it->second;
  AnimatorControllerLoad load = LoadAnimatorController(c.folder / (name + ".json"));
  for (const std::string& e : load.errors) Log::Error(e);
  // Failures are stored too: asking again for a broken controller returns null without reading the
  // file or logging its errors a second time.
  c.loaded[name] = load.controller;
  return load.controller;
}

// Puts a controller under a name without a file, replacing an entry already there. Later calls to
// Get find it before they look on disk.
void AnimatorControllers::Add(const std::string& name, std::shared_ptr<const AnimatorController> controller) {
  cache().loaded[name] = std::move(controller);
}

void AnimatorControllers::SetFolder(const std::filesystem::path& folder) {
  cache().folder = folder;
  // Entries do not record their folder, so old ones would otherwise hide files of the same name in
  // the new folder. Controllers put in by Add are dropped too; those still held elsewhere stay
  // alive through their shared pointers.
  cache().loaded.clear();
}

std::filesystem::path AnimatorControllers::folder() { return cache().folder; }

}  // namespace gs
