/*
 * Creates the four input and output systems, hands each to the App and returns references to them.
 */
#include "engine/io/IoSystems.h"

#include "engine/hub/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace gs {

IoSystems InstallIoSystems(App& app, std::unique_ptr<AudioBackend> audioBackend) {
  InputSystem& input = app.AddSystem(std::make_unique<InputSystem>());
  CameraRigSystem& cameras = app.AddSystem(std::make_unique<CameraRigSystem>());
  UiSystem& ui = app.AddSystem(std::make_unique<UiSystem>());
  // The backend's ownership moves into the audio system, so audioBackend is empty from here on.
  AudioSystem& audio = app.AddSystem(std::make_unique<AudioSystem>(std::move(audioBackend)));
  return {input, cameras, ui, audio};
}

}  // namespace gs
