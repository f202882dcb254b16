#include "showcase/ShowcaseBack.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace gs {

void ShowcaseBack::Update() {
  if (Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::Start)) {
    setEnabled(false);
    SceneManager::LoadSceneAsync(scene);
  }
}

}  // namespace gs
