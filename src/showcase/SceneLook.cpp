/*
 * Saves the current render settings on waking, overwrites them and restores them when destroyed.
 */
#include "showcase/SceneLook.h"

namespace gs {

void SceneLook::Awake() {
  before_ = RenderSettings::current();
  RenderSettings::current() = look;
}

void SceneLook::OnDestroy() { RenderSettings::current() = before_; }

}  // namespace gs
