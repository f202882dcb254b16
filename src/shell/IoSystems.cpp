/*
 * Creates the four input and output systems and hands them to the App in a fixed order. The App
 * takes ownership through the unique pointers, so the returned references must not be used after
 * it is gone.
 */
#include "shell/IoSystems.h"

#include "platform/engine/App.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"

namespace gs {

IoSystems InstallIoSystems(App& app, std::unique_ptr<AudioBackend> audioBackend) {
  InputSystem& input = app.AddSystem(std::make_unique<InputSystem>());
  CameraRigSystem& cameras = app.AddSystem(std::make_unique<CameraRigSystem>());
  UiSystem& ui = app.AddSystem(std::make_unique<UiSystem>());
  AudioSystem& audio = app.AddSystem(std::make_unique<AudioSystem>(std::move(audioBackend)));
  return {input, cameras, ui, audio};
}

}  // namespace gs
