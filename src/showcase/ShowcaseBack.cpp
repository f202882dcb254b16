/*
 * Loads the scene on the exit action, disabling itself first so later presses don't repeat the
 * load.
 */
#include "showcase/ShowcaseBack.h"

#include "core/Controls.h"
#include "engine/scene/SceneManager.h"

namespace gs {

void ShowcaseBack::Update() {
  if (Controls::Down(Action::RobotExit)) {
    setEnabled(false);
    SceneManager::LoadSceneAsync(scene);
  }
}

}  // namespace gs
