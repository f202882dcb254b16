/*
 * Starts loading the target scene on a key press, disabling itself first so a second press starts
 * no other load.
 */
#include "showcase/ShowcaseBack.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"

namespace gs {

void ShowcaseBack::Update() {
  if (Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::Start)) {
    setEnabled(false);
    SceneManager::LoadSceneAsync(scene);
  }
}

}  // namespace gs
