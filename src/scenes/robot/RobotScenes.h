#pragma once

namespace gs {

class SceneBuilder;
class SceneManager;
struct RobotShowcaseConfig;

// Registers the robot showcase: the configurator (build index 3, `--scene robot`) and the
// combat demo (build index 5), a scene of its own entered from the configurator.
void RegisterRobotScenes(SceneManager& scenes);

// What a menu button calls to open the showcase (the configurator).
void EnterRobotShowcase();

// Adds the showcase's fields to `--report json` ("robot": parts, colours, weapon,
// targets alive), written while a showcase scene is open.
void AddRobotReport();

// robot.json as loaded at start-up (or from the default content folder when the game's
// content was not loaded, as in scene tests that build the showcase alone).
const RobotShowcaseConfig& RobotContent();

// Scene builders, by step.
void BuildRobotConfigurator(SceneBuilder& b);
void BuildRobotArena(SceneBuilder& b);

}  // namespace gs
