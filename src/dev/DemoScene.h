#pragma once
#include "engine/scene/SceneManager.h"

namespace gs {

// The window front end's own check scene (`--demo`): a lit street of toy buildings with
// a car driving and a ball bouncing over blob shadows, particle bursts going off in turn,
// a building fading see-through, day turning to night, and a minimap camera.
void BuildDemoScene(SceneBuilder& b);

}  // namespace gs
