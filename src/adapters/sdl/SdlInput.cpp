/*
 * Turns SDL events into calls on an InputSystem and keeps the open game controllers they refer to.
 * Events enter through Handle, which scales and flips positions, maps SDL codes to the engine's
 * own, and forwards the result. Controller additions and removals go through the methods that
 * maintain pads_, keyed by SDL instance id, and axis and button events count only for ids found
 * there. The constructor starts the controller subsystem before loading extra mappings, and the
 * destructor closes the pads before giving the subsystem back.
 */
#include "adapters/sdl/SdlInput.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/diag/Log.h"

namespace gs {

SdlInput::SdlInput(std::filesystem::path mappings) : mappings_(std::move(mappings)) {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Without the subsystem the object stays usable for keyboard, mouse and touch; subsystem_ stays
  // false, so the destructor does not quit what never started.
  if (!subsystem_) {
    Log::Error(std::string("Game controllers unavailable: ") + SDL_GetError());
    return;
  }
  std::error_code ec;
  // Tested here first because LoadMappings logs an error for a path that is not a regular file,
  // while having no mappings file at all is normal and stays silent.
  if (!mappings_.empty() && std::filesystem::exists(mappings_, ec)) LoadMappings(mappings_);
}

int SdlInput::LoadMappings(const std::filesystem::path& file) {
  std::error_code ec;
  // Directories, pipes and devices are refused before anything opens them; reading a pipe, for
  // one, could block.
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error("Controller mappings: " + file.string() + " is not a regular file; not read");
    return -1;
  }
  if (std::filesystem::file_size(file, ec) > kMaxMappingsBytes || ec) {
    Log::Error("Controller mappings: " + file.string() + " is larger than 4 MB; not read");
    return -1;
  }
  const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
  if (added < 0)
    Log::Error("Controller mappings: cannot read " + file.string() + ": " + SDL_GetError());
  else
    Log::Info("Controller mappings: " + std::to_string(added) + " from " + file.string());
  return added;
}

namespace {
// A name as it may stand in a log line and in a mapping line: no control characters, no
// commas (the mapping's separator).
std::string PlainName(const char* name) {
  std::string out = name && *name ? name : "unnamed joystick";
  // Each offending byte becomes one space, so "Pad,2" turns into "Pad 2". The cast to unsigned
  // keeps UTF-8 bytes from 0x80 up from looking negative and being taken for control characters.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ',') c = ' ';
  return out.substr(0, 120);
}
}  // namespace

// SDL sends the joystick event for game controllers too, so devices that already have a mapping
// leave at once; AddController deals with those.
void SdlInput::NoteJoystick(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex)) return;
  // 32 hexadecimal digits and the terminating zero.
  char guid[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
  // insert reports false for a GUID already in the set, so plugging the same stick in again, or a
  // second one with the same GUID, logs nothing more.
  if (!unmappedSeen_.insert(guid).second) return;
  const std::string name = PlainName(SDL_JoystickNameForIndex(deviceIndex));
  const std::string where = mappings_.empty() ? std::string("gamecontrollerdb.txt") : mappings_.string();
  Log::Info("Joystick \"" + name + "\" (GUID " + guid + ") has no controller mapping, so the game does not use it. " +
            "To use it, add its line to " + where + ", with this joystick's own button and axis numbers: " + guid +
            "," + name +
            ",a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,leftshoulder:b4,rightshoulder:b5,leftx:a0,lefty:a1,rightx:a3,"
            "righty:a4,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,platform:Linux,");
}

SdlInput::~SdlInput() {
  // No model is passed, so none is told about the removals; an owner that wants them reported
  // calls CloseAll with its InputSystem beforehand.
  CloseAll(nullptr);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::CloseAll(InputSystem* input) {
  for (auto& [id, pad] : pads_) {
    if (input) input->OnControllerRemoved(id);
    SDL_GameControllerClose(pad);
  }
  pads_.clear();
}

// Letters, 1 to 9 and F1 to F12 are mapped by their distance from the first of the run, which
// requires Key to list each run unbroken and in the same order as SDL. SDL_SCANCODE_D lies 3 after
// SDL_SCANCODE_A, so it gives Key::A + 3. Anything unlisted gives Key::None, which Handle drops.
Key SdlInput::KeyFromScancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    // SDL places 0 after 9, outside the run handled above, so it needs a case of its own.
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_INSERT: return Key::Insert;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_AC_BACK: return Key::AppBack;
    default: return Key::None;
  }
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them; hence
// the explicit table.
int SdlInput::MouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

void SdlInput::AddController(int deviceIndex, InputSystem& input) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // The instance id can be had before opening, which lets a pad that is already open be recognised
  // without opening it a second time.
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL announces pads present at start-up as additions too; open each once.
  if (pads_.count(id)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Error(std::string("Cannot open game controller: ") + SDL_GetError());
    return;
  }
  // Taken again from the opened pad, so the key in pads_ is the id that its later axis, button and
  // removal events carry.
  id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  pads_[id] = pad;
  input.OnControllerAdded(id);
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::RemoveController(SDL_JoystickID id, InputSystem& input) {
  auto it = pads_.find(id);
  // Removal of a pad that was never opened here, or was already closed by CloseAll, is ignored and
  // the model hears nothing.
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  input.OnControllerRemoved(id);
  Log::Info("Game controller disconnected");
}

void SdlInput::Handle(const SDL_Event& e, InputSystem& input, float ppp, int screenWidth, int screenHeight) {
  const float h = static_cast<float>(screenHeight);
  // Scales window points to pixels and flips y. With ppp 2 and a drawable height of 1200, the
  // point (100, 50) becomes (200, 1100).
  auto point = [&](float x, float y) { return Vector2{x * ppp, h - y * ppp}; };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat would look like further presses of a key that is already held; repeated
      // characters still arrive as SDL_TEXTINPUT.
      if (e.key.repeat) break;
      if (Key k = KeyFromScancode(e.key.keysym.scancode); k != Key::None) input.OnKey(k, e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      input.OnTextInput(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      // Touches also arrive as a synthetic mouse; they are handled as touches.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.OnMouseMove(point(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = MouseButton(e.button.button);
      if (b < 0) break;
      // The position goes first, so the model sees the button change where it happened even if no
      // motion event came before it.
      input.OnMouseMove(point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      input.OnMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float steps = static_cast<float>(e.wheel.y);
      // With flipped (natural) scrolling SDL delivers the opposite sign; negating it restores the
      // usual direction, so -1 becomes 1.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      input.OnMouseWheel(steps);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates are 0..1 of the window.
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
      // Already a fraction of the window, so it is multiplied by the pixel size and ppp plays no
      // part. At a height of 800, y = 0.25 from the top becomes 600 from the bottom.
      Vector2 p{e.tfinger.x * static_cast<float>(screenWidth), (1.0f - e.tfinger.y) * h};
      // SDL's finger id is 64 bits wide; the mask keeps the low 31 bits, so the int is never
      // negative.
      input.OnTouch(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), phase, p);
      break;
    }
    // Here `which` is a device index, which shifts as devices come and go; in the removal, axis
    // and button events it is the instance id that keys pads_.
    case SDL_CONTROLLERDEVICEADDED:
      AddController(e.cdevice.which, input);
      break;
    case SDL_JOYDEVICEADDED:
      NoteJoystick(e.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemoveController(e.cdevice.which, input);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The cast needs PadAxis to follow SDL's axis order; axes beyond Count and pads not open
      // here are dropped. The raw range is lopsided: 32767 gives 1, but -32768 gives slightly less
      // than -1, which the clamp corrects.
      if (e.caxis.axis < static_cast<int>(PadAxis::Count) && pads_.count(e.caxis.which))
        input.OnControllerAxis(e.caxis.which, static_cast<PadAxis>(e.caxis.axis),
                               std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // As for axes, PadButton must follow SDL's button order, and buttons past Count are ignored.
      if (e.cbutton.button < static_cast<int>(PadButton::Count) && pads_.count(e.cbutton.which))
        input.OnControllerButton(e.cbutton.which, static_cast<PadButton>(e.cbutton.button),
                                 e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
}

}  // namespace gs
