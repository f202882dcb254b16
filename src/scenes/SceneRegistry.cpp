#include "scenes/SceneRegistry.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "dev/DemoScene.h"

namespace gs {

namespace {
// Until a scene has its real builder it holds a single empty root.
SceneBuildFn EmptyScene(const char* rootName) {
  return [rootName](SceneBuilder& b) { b.Step([rootName] { GameObject::Create(rootName); }); };
}
}  // namespace

void RegisterScenes(SceneManager& scenes) {
  scenes.Register(SceneIndex::Splash, "splash", EmptyScene("Splash"));
  scenes.Register(SceneIndex::Menu, "menu", EmptyScene("Menu"));
  scenes.Register(SceneIndex::Play, "play", EmptyScene("Play"));
  scenes.Register(SceneIndex::Robot, "robot", EmptyScene("Robot"));
  scenes.Register(SceneIndex::Demo, "demo", BuildDemoScene);
}

}  // namespace gs
