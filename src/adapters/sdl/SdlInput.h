#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <SDL.h>

#include "engine/input/Key.h"
#include "engine/math/Vector3.h"

namespace gs {

class InputSystem;

// Translates SDL events into the input model: keys by scancode (so WASD stays under the
// left hand on any layout), mouse and wheel, touches, typed text, and game controllers,
// opened when plugged in and closed when pulled out. SDL reports points from the top-left
// of the window; the model wants drawable pixels from the bottom-left.
//
// Controller mappings: SDL's own, those in SDL_GAMECONTROLLERCONFIG (SDL reads it), and the
// lines of `mappings` (gamecontrollerdb.txt in the config folder) when that is a regular
// file. A joystick SDL has no mapping for is logged once, with its name, GUID and the line
// to add to that file.
class SdlInput {
 public:
  explicit SdlInput(std::filesystem::path mappings = {});
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // `pixelsPerPoint`: drawable pixels per window point (above 1 on high-DPI screens);
  // the screen size is the drawable's, in pixels.
  void Handle(const SDL_Event& e, InputSystem& input, float pixelsPerPoint, int screenWidth, int screenHeight);
  // Closes every controller (telling the model they are gone).
  void CloseAll(InputSystem* input);
  int controllerCount() const { return static_cast<int>(pads_.size()); }

  static Key KeyFromScancode(SDL_Scancode scancode);
  // Adds the mappings in `file`; the number added, or -1 (logged) when it cannot be read.
  static int LoadMappings(const std::filesystem::path& file);
  static constexpr uintmax_t kMaxMappingsBytes = 4 << 20;
  // 0 left, 1 right, 2 middle, 3 and 4 the side buttons; -1 for others.
  static int MouseButton(Uint8 sdlButton);

 private:
  void AddController(int deviceIndex, InputSystem& input);
  void NoteJoystick(int deviceIndex);
  void RemoveController(SDL_JoystickID id, InputSystem& input);

  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  bool subsystem_ = false;
  std::filesystem::path mappings_;
  std::set<std::string> unmappedSeen_;  // GUIDs already reported
};

}  // namespace gs
