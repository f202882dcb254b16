/*
 * Exercises the parser and loader for animator controllers, first on JSON in memory, then on
 * files, whole folders and the by-name lookup in AnimatorControllers. Base() supplies a small
 * valid document; the failure cases take a fresh one, break it and compare the first error as full
 * text, which fixes the file name, the path inside the JSON and the wording. A load result carries
 * a controller or a list of errors, so ok() is checked before the controller is dereferenced. The
 * last case applies the same validation to the controllers in the content folder and checks the
 * parameter names and types expected of the creature.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "support/TestApp.h"

namespace gs {
namespace {

using json = nlohmann::json;

// Builds a new document on each call, so cases may edit it freely. They address entries by
// position: parameters run Walking, Speed, Hits, Go; state 0 is Idle and 1 is Walk; transition 0
// is Idle to Walk and 1 the any-state one. Reordering entries here changes the expected paths.
// Walk lists its events out of time order, which the sorting check needs.
json Base() {
  return json::parse(R"({
    "parameters": [
      {"name": "Walking", "type": "bool"},
      {"name": "Speed", "type": "float", "default": 1.5},
      {"name": "Hits", "type": "int", "default": 2},
      {"name": "Go", "type": "trigger"}
    ],
    "layers": [{
      "name": "Base",
      "states": [
        {"name": "Idle", "length": 2, "loop": true},
        {"name": "Walk", "length": 1, "loop": true, "speedParameter": "Speed",
         "events": [{"time": 0.5, "function": "Step"}, {"time": 0.1, "function": "Lift", "int": 3}]}
      ],
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walking", "mode": "if"}]},
        {"from": "*", "to": "Idle", "conditions": [{"parameter": "Go", "mode": "if"}]}
      ]
    }]
  })");
}

TEST(AnimatorControllerTest, ParsesAWellFormedController) {
  AnimatorControllerLoad load = ParseAnimatorController(Base(), "test.json");
  // Stops before the dereference below if the load failed. The message tests for an empty list
  // first, as errors[0] needs an entry.
  ASSERT_TRUE(load.ok()) << (load.errors.empty() ? "" : load.errors[0]);
  const AnimatorController& c = *load.controller;
  // Taken from the file name, without its extension.
  EXPECT_EQ(c.name, "test");
  ASSERT_EQ(c.parameters.size(), 4u);
  EXPECT_EQ(c.parameters[1].defaultFloat, 1.5f);
  EXPECT_EQ(c.parameters[2].defaultInt, 2);
  EXPECT_EQ(c.ParameterIndex("Go"), 3);
  const AnimatorLayerDef& l = c.layers[0];
  // Base() gives neither a weight nor a default state, so these are the defaults: full weight and
  // the first state.
  EXPECT_EQ(l.weight, 1.0f);
  EXPECT_EQ(l.defaultState, 0);
  // Names are resolved to indices during the parse: Speed is parameter 1, so Walk holds 1 rather
  // than the text.
  EXPECT_EQ(l.states[1].speedParameter, 1);
  ASSERT_EQ(l.states[1].events.size(), 2u);
  EXPECT_EQ(l.states[1].events[0].function, "Lift");  // sorted by time
  EXPECT_EQ(l.states[1].events[0].intParameter, 3);
  // The transition from `*` is kept in anyState and not copied into the states' own lists, so
  // from[0] holds just Idle to Walk.
  EXPECT_EQ(l.anyState.size(), 1u);
  EXPECT_EQ(l.from[0].size(), 1u);
}

struct Broken {
  // Becomes the end of the generated test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  void (*edit)(json&);
  // The entire first message, not a fragment.
  const char* error;
};

class ValidationTest : public ::testing::TestWithParam<Broken> {};

TEST_P(ValidationTest, ReportsFilePathAndProblem) {
  json j = Base();
  GetParam().edit(j);
  // The file name serves as a label for the messages; the document is already in memory.
  AnimatorControllerLoad load = ParseAnimatorController(j, "creature.json");
  EXPECT_FALSE(load.ok());
  ASSERT_FALSE(load.errors.empty());
  // Just the first error is compared, because one edit can cause several: a parameter with a bad
  // type also leaves the conditions that use it pointing at an unknown name.
  EXPECT_EQ(load.errors[0], GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationTest,
    ::testing::Values(
        Broken{"UnknownConditionParameter",
               [](json& j) { j["layers"][0]["transitions"][0]["conditions"][0]["parameter"] = "Walkin"; },
               "creature.json: /layers/0/transitions/0/conditions/0/parameter: unknown parameter \"Walkin\""},
        Broken{"BadParameterType", [](json& j) { j["parameters"][0]["type"] = "boolean"; },
               "creature.json: /parameters/0/type: must be bool, int, float or trigger, not \"boolean\""},
        Broken{"ModeDoesNotFitType",
               [](json& j) { j["layers"][0]["transitions"][0]["conditions"][0]["mode"] = "greater"; },
               "creature.json: /layers/0/transitions/0/conditions/0/mode: \"greater\" does not apply to the bool "
               "parameter \"Walking\""},
        Broken{"MissingThreshold",
               [](json& j) {
                 // Replaces the whole condition, so the mode fits the int parameter and the absent
                 // threshold is the only fault.
                 j["layers"][0]["transitions"][0]["conditions"][0] = {{"parameter", "Hits"}, {"mode", "equals"}};
               },
               "creature.json: /layers/0/transitions/0/conditions/0/threshold: is missing"},
        Broken{"MissingLength", [](json& j) { j["layers"][0]["states"][0].erase("length"); },
               "creature.json: /layers/0/states/0/length: is missing"},
        Broken{"ZeroLength", [](json& j) { j["layers"][0]["states"][1]["length"] = 0; },
               "creature.json: /layers/0/states/1/length: must be greater than 0"},
        Broken{"EventTimeOutOfRange", [](json& j) { j["layers"][0]["states"][1]["events"][0]["time"] = 1.5; },
               "creature.json: /layers/0/states/1/events/0/time: must be a normalised time between 0 and 1"},
        Broken{"MisspelledKey", [](json& j) { j["layers"][0]["transitions"][0]["exitime"] = 0.5; },
               "creature.json: /layers/0/transitions/0/exitime: unknown key"},
        Broken{"TransitionWithNothingToWaitFor",
               [](json& j) { j["layers"][0]["transitions"][0].erase("conditions"); },
               "creature.json: /layers/0/transitions/0: needs conditions or an exit time"},
        Broken{"UnknownTarget", [](json& j) { j["layers"][0]["transitions"][0]["to"] = "Run"; },
               "creature.json: /layers/0/transitions/0/to: unknown state \"Run\""},
        Broken{"UnknownDefaultState", [](json& j) { j["layers"][0]["defaultState"] = "Sleep"; },
               "creature.json: /layers/0/defaultState: unknown state \"Sleep\""},
        Broken{"DuplicateState", [](json& j) { j["layers"][0]["states"][1]["name"] = "Idle"; },
               "creature.json: /layers/0/states/1/name: duplicate state \"Idle\""},
        Broken{"SpeedParameterNotFloat", [](json& j) { j["layers"][0]["states"][1]["speedParameter"] = "Hits"; },
               "creature.json: /layers/0/states/1/speedParameter: \"Hits\" is not a float parameter"},
        Broken{"TriggerWithDefault", [](json& j) { j["parameters"][3]["default"] = true; },
               "creature.json: /parameters/3/default: a trigger has no default"},
        Broken{"NoLayers", [](json& j) { j["layers"] = json::array(); },
               "creature.json: /layers: must hold at least one layer"},
        Broken{"LayerWeightOutOfRange",
               [](json& j) {
                 // The new layer is valid apart from its weight. The extra braces round the state
                 // make an array holding one object; without them the two pairs would become an
                 // object themselves.
                 j["layers"].push_back({{"name", "Upper"}, {"weight", 2}, {"states", {{{"name", "S"}, {"length", 1}}}}});
               },
               "creature.json: /layers/1/weight: must be between 0 and 1"},
        Broken{"TooManyTransitions",
               [](json& j) {
                 // Bound by reference so that the document itself grows. The loop still runs at
                 // 256 entries and stops at 257, one over the limit.
                 json& t = j["layers"][0]["transitions"];
                 while (t.size() <= 256) t.push_back(t[0]);
               },
               "creature.json: /layers/0/transitions: must hold at most 256 entries, not 257"},
        Broken{"RootNotAnObject", [](json& j) { j = json::array(); }, "creature.json: /: must be an object"}),
    [](const auto& info) { return std::string(info.param.name); });

// The edits hit a parameter, a state and a transition, so the parser has to carry on past each
// fault to report them all.
TEST(AnimatorControllerTest, ReportsEveryProblemAtOnce) {
  json j = Base();
  j["parameters"][0]["type"] = "boolean";
  j["layers"][0]["states"][1]["length"] = -1;
  j["layers"][0]["transitions"][1]["to"] = "Nowhere";
  AnimatorControllerLoad load = ParseAnimatorController(j, "x.json");
  EXPECT_EQ(load.errors.size(), 4u);  // the unknown "Walking" in the condition is the fourth
}

TEST(AnimatorControllerTest, FilesThatCannotBeReadOrParsed) {
  TestApp app;
  const std::filesystem::path dir = app.dataFolder() / "animators";
  std::filesystem::create_directories(dir);
  // Each stream is a temporary, so its file is flushed and closed at the end of the statement,
  // before the folder is read.
  std::ofstream(dir / "a.json") << "{ not json";
  std::ofstream(dir / "b.json") << Base().dump();
  std::ofstream(dir / "notes.txt") << "ignored";
  std::vector<std::string> errors = ValidateAnimatorControllers(dir);
  // One error from three files: b.json is valid, and notes.txt is skipped, as its content would
  // not parse either.
  ASSERT_EQ(errors.size(), 1u);
  // rfind from position 0 can match only at the very start, so this tests a prefix and leaves the
  // parser's own wording after it open.
  EXPECT_EQ(errors[0].rfind((dir / "a.json").string() + ": /: is not valid JSON: ", 0), 0u) << errors[0];
  EXPECT_FALSE(LoadAnimatorController(dir / "missing.json").ok());

  AnimatorControllers::SetFolder(dir);
  EXPECT_NE(AnimatorControllers::Get("b"), nullptr);
  EXPECT_EQ(AnimatorControllers::Get("b"), AnimatorControllers::Get("b"));  // loaded once
  // A file that does not parse gives null from Get, with the reason in the log.
  EXPECT_EQ(AnimatorControllers::Get("a"), nullptr);
  EXPECT_TRUE(app.log().contains("a.json: /: is not valid JSON"));
}

TEST(AnimatorControllerTest, ShippedControllersAreValid) {
  // Compared with an empty list rather than tested for emptiness, so that a failure prints the
  // messages.
  EXPECT_EQ(ValidateAnimatorControllers(std::filesystem::path(GS_CONTENT_DIR) / "animators"),
            std::vector<std::string>{});
  AnimatorControllerLoad load = LoadAnimatorController(std::filesystem::path(GS_CONTENT_DIR) / "animators/creature.json");
  ASSERT_TRUE(load.ok());
  const AnimatorController& c = *load.controller;
  using T = AnimatorParameterType;
  // Lookup goes by name, so these spellings have to match the file's letter for letter.
  const std::pair<const char*, T> expected[] = {{"Walking", T::Bool},    {"WalkMultiplier", T::Float},
                                                {"ClawAtack", T::Trigger}, {"FootAttack", T::Trigger},
                                                {"HeadAttack", T::Trigger}, {"Jump", T::Trigger},
                                                {"FinalRoar", T::Trigger},  {"Death", T::Bool}};
  for (const auto& [name, type] : expected) {
    const int i = c.ParameterIndex(name);
    // A missing name shows as a negative index. Cast to size_t below, that would become a huge
    // one, so the case stops here.
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(c.parameters[static_cast<size_t>(i)].type, type) << name;
  }
  const AnimatorLayerDef& base = c.layers[0];
  const int walk = base.StateIndex("Walk");
  ASSERT_GE(walk, 0);
  EXPECT_TRUE(base.states[static_cast<size_t>(walk)].loop);
  EXPECT_EQ(base.states[static_cast<size_t>(walk)].speedParameter, c.ParameterIndex("WalkMultiplier"));
  EXPECT_EQ(base.states[static_cast<size_t>(base.defaultState)].name, "Idle");
}

}  // namespace
}  // namespace gs
