#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace gs {

class App;
class AudioSystem;
class CameraRigSystem;
class InputSystem;
class UiSystem;

struct IoSystems {
  InputSystem& input;
  CameraRigSystem& cameras;
  UiSystem& ui;
  AudioSystem& audio;
};

// Adds input, camera rigs, UI and audio to an App, in the order the frame loop needs:
// input latches first in BeginFrame and the UI hit-tests after it; the camera rigs move in
// AfterLateUpdate before the UI places its markers against the new camera. The game and the
// tests both use this. Audio goes to `audioBackend`, or a NullAudioBackend when none.
IoSystems InstallIoSystems(App& app, std::unique_ptr<AudioBackend> audioBackend = nullptr);

}  // namespace gs
