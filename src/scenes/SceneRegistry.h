#pragma once

namespace gs {

class SceneManager;
struct CommandLine;

// Build indices of the game's scenes.
namespace SceneIndex {
inline constexpr int Splash = 0;
inline constexpr int Menu = 1;
inline constexpr int Play = 2;
inline constexpr int Robot = 3;
// The window front end's check scene (`--demo`), until the real scenes replace it.
inline constexpr int Demo = 4;
// The robot showcase's combat demo, entered from the configurator (Robot).
inline constexpr int RobotDemo = 5;
}  // namespace SceneIndex

// Registers every scene builder with the scene manager.
void RegisterScenes(SceneManager& scenes);

}  // namespace gs
