#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/file/JsonFile.h"

namespace gs {

// An animation state machine as data (content/animators/*.json, schema in
// docs/engine/animation.md). Immutable once loaded; every Animator using it keeps its own
// parameter values, states and times.

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

// "bool", "int", "float" or "trigger", as the controller files and messages spell it.
const char* ParameterTypeName(AnimatorParameterType t);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;
  int defaultInt = 0;
  float defaultFloat = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimationEventDef {
  float time = 0;  // normalised, 0..1
  std::string function;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

struct StateBehaviourDef {
  std::string type;
  nlohmann::json params;
};

struct AnimatorStateDef {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = false;
  float speed = 1;
  int speedParameter = -1;  // float parameter multiplying the speed, or -1
  std::vector<AnimationEventDef> events;  // sorted by time
  std::vector<StateBehaviourDef> behaviours;
};

struct AnimatorTransitionDef {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0;
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorLayerDef {
  std::string name;
  float weight = 1;
  int defaultState = 0;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransitionDef> anyState;           // in file order
  std::vector<std::vector<AnimatorTransitionDef>> from;  // per state, in file order
  int StateIndex(std::string_view state) const;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerDef> layers;
  int ParameterIndex(std::string_view parameter) const;
  int LayerIndex(std::string_view layer) const;

  std::unordered_map<std::string, int> parameterIndex;
};

struct AnimatorControllerLoad {
  std::shared_ptr<const AnimatorController> controller;  // null when there are errors
  std::vector<std::string> errors;                       // "file: /json/path: what is wrong"
  std::vector<JsonFileProblem> problems;                 // the same, as pointer and message
  bool ok() const { return controller != nullptr; }
};

// Checks everything and reports every problem found, not just the first.
AnimatorControllerLoad ParseAnimatorController(const nlohmann::json& json, const std::string& file);
// Read through ReadJsonFile; errors name the file as shownName (default: the path).
AnimatorControllerLoad LoadAnimatorController(const std::filesystem::path& path, const std::string& shownName = {});
// Every entry named *.json in the folder (folders among them), in name order.
std::vector<std::filesystem::path> AnimatorControllerFiles(const std::filesystem::path& folder, std::string& error);
// Every *.json in the folder, in name order; the errors of all of them.
std::vector<std::string> ValidateAnimatorControllers(const std::filesystem::path& folder);

// Controllers by name from the content folder (content/animators/<name>.json), loaded once
// per App. A controller that fails to load logs its errors and reads as null.
class AnimatorControllers {
 public:
  static std::shared_ptr<const AnimatorController> Get(const std::string& name);
  static void SetFolder(const std::filesystem::path& folder);
  // A controller checked elsewhere (the content loader) is handed out under its name.
  static void Add(const std::string& name, std::shared_ptr<const AnimatorController> controller);
  static std::filesystem::path folder();
};

}  // namespace gs
