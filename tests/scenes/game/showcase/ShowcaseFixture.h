#pragma once
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneRegistry.h"
#include "scenes/robot/RobotScenes.h"
#include "showcase/ScenePath.h"
#include "support/IoFixture.h"

namespace gs::test {

// A headless App with the showcase's scenes registered, as the game sets them up.
class ShowcaseTest : public IoTest {
 protected:
  ShowcaseTest() {
    InstallPhysics(app);
    InstallAnimation(app);
    RegisterRobotScenes(app.scenes());
  }
  // Builds a showcase scene; its components start on the next frame.
  void Open(int scene) { SceneManager::LoadSceneNow(scene); }
  template <class T>
  T* Find() {
    return GameObject::FindObjectOfType<T>();
  }
  GameObject* At(const char* path) { return FindScenePath(path); }
  // Presses the named button where it is drawn.
  void Press(const char* name) {
    GameObject* b = GameObject::Find(name);
    ASSERT_NE(b, nullptr) << name;
    ClickAt(b->GetComponent<RectTransform>()->screenCenter());
  }
};

}  // namespace gs::test
