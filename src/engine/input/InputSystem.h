#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hub/EngineSystem.h"
#include "engine/input/Key.h"
#include "engine/math/Vector3.h"

namespace gs {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, origin at the bottom-left of the screen
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
  bool overUi = false;  // its press began on a UI widget, so the world does not see it
};

// Where an axis value comes from; GetAxis combines them all.
enum class InputSource : uint8_t { Keyboard, Mouse, Gamepad, Joystick, Injected, Count };

// Axes the game reads by name.
enum class AxisId : uint8_t { Horizontal, Vertical, MouseX, MouseY, MouseScrollWheel, Count };
// "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"; false if unknown.
bool AxisFromName(std::string_view name, AxisId& out);

// One pointer as the UI sees it this frame: the mouse while its left button is held or
// changed, or a touch.
struct PointerSample {
  int id = 0;
  Vector2 position;
  Vector2 delta;
  TouchPhase phase = TouchPhase::Stationary;
};

// The device model behind Input. Device events (from the window front end, the injector
// or tests) are queued and applied at BeginFrame, so "pressed this frame" means exactly one
// frame. A press and a release of the same control never land in the same frame: the
// queue stops at the second change and resumes next frame, so a quick tap is seen as a
// press in one frame and a release in the next.
//
// Coordinates are pixels with the origin at the bottom-left (as Camera screen points);
// a window library reporting top-left coordinates must flip y (y = Screen::height() - y).
class InputSystem : public EngineSystem {
 public:
  static constexpr int kMousePointer = -1;
  static constexpr int kMouseButtons = 5;

  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  // The system of the running App, or nullptr.
  static InputSystem* current() { return current_; }

  // One device event as it waits in the queue (and as a recording keeps it).
  struct DeviceEvent {
    enum Type : uint8_t {
      KeyEv,
      MouseMove,
      MouseButton,
      Wheel,
      TouchEv,
      PadAdded,
      PadRemoved,
      PadAxisEv,
      PadButtonEv,
      Text
    };
    explicit DeviceEvent(Type t) : type(t) {}
    Type type;
    int a = 0, b = 0;  // a: key, button, finger or pad; b: the pad's axis or button
    bool down = false;
    float f = 0;
    Vector2 p;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
  };

  // --- device events ---------------------------------------------------------------
  void OnKey(Key key, bool down);  // key repeats (down while held) are ignored
  void OnMouseMove(Vector2 position);
  void OnMouseButton(int button, bool down);                       // 0 left, 1 right, 2 middle
  void OnMouseWheel(float steps);                                  // positive away from the user
  void OnTouch(int fingerId, TouchPhase phase, Vector2 position);  // Began, Moved, Ended, Canceled
  void OnControllerAdded(int pad);
  void OnControllerRemoved(int pad);                          // its held buttons are released
  void OnControllerAxis(int pad, PadAxis axis, float value);  // -1..1; sticks: +y is down
  void OnControllerButton(int pad, PadButton button, bool down);
  void OnTextInput(std::string_view utf8);
  // Releases every held key, button and touch (focus lost, app sent to the background).
  void ReleaseAll();

  // Axis values set directly (tests, autoplay bot); kept until changed or cleared.
  void SetInjectedAxis(std::string_view axis, float value);
  void ClearInjectedAxes();
  // On-screen widgets (joysticks) publish their deflection under an owner key.
  void SetWidgetAxis(const void* owner, AxisId axis, float value);
  void ClearWidgetAxes(const void* owner);
  // Keyboard keys that drive an axis to -1 and +1.
  void BindKeys(AxisId axis, std::vector<Key> negative, std::vector<Key> positive);
  // Controller buttons that drive an axis to -1 and +1 beside the sticks (PadButton::Count:
  // none). Walking starts on the D-pad.
  void BindPadButtons(AxisId axis, PadButton negative, PadButton positive);

  // --- state of this frame ---------------------------------------------------------
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  bool anyKey() const { return keyHeld_.any(); }
  bool anyKeyDown() const { return keyDown_.any(); }
  // The first key (in Key order) pressed this frame, or Key::None.
  Key FirstKeyDown() const;

  // Raw mouse buttons (no touch, no UI filtering).
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  float mouseWheel() const { return wheel_; }

  // Touches in the order they began; an ended touch is listed (Ended/Canceled) in the
  // frame it ended and gone the frame after.
  const std::vector<Touch>& touches() const { return touches_; }

  // The primary pointer: the first touch while there are touches, else mouse button 0.
  struct Pointer {
    int id = kMousePointer;
    bool down = false, held = false, up = false;
    Vector2 position;
  };
  const Pointer& primary() const { return primary_; }
  // Pointers for the UI: the mouse (while its left button is involved) and every touch.
  std::vector<PointerSample> pointers() const;
  // The UI marks a pointer whose press began on a widget; the world ignores that press.
  void ClaimPointer(int id);
  bool IsPointerClaimed(int id) const;

  // Combined value of every source (the one with the largest magnitude), in -1..1.
  float GetAxis(AxisId axis) const;
  float GetAxis(AxisId axis, InputSource source) const;
  // The controllers' sticks alone, without the buttons bound beside them (the focus ring's
  // stick, which rebinding walking must not move).
  float GetStick(AxisId axis) const { return PadValue(axis, false); }

  // Any connected controller.
  bool GetPadButton(PadButton b) const;
  bool GetPadButtonDown(PadButton b) const;
  bool GetPadButtonUp(PadButton b) const;
  int controllerCount() const;
  // The first controller button pressed this frame, or PadButton::Count.
  PadButton FirstPadButtonDown() const;

  // Text typed this frame (UTF-8).
  const std::string& inputString() const { return text_; }

  // --- settings --------------------------------------------------------------------
  float stickDeadZone = 0.25f;     // radial; the game treats any deflection as full speed
  float mouseLookPerPixel = 0.1f;  // "Mouse X" per pixel of motion in one frame
  int mouseLookButton = 1;         // mouse motion looks while this button is held; -1: always

  // --- recording and replay --------------------------------------------------------
  // Frames begun so far: an event queued now is applied from frame number frame().
  long frame() const { return frame_; }
  // Sees every device event as it is queued, with the frame it is queued for.
  void SetTap(std::function<void(long frame, const DeviceEvent&)> tap) { tap_ = std::move(tap); }
  // Replay: from now on device events from outside are dropped, and at the start of each
  // frame `feed` queues that frame's own events through Replay().
  void SetFeed(std::function<void(long frame)> feed) { feed_ = std::move(feed); }
  bool replaying() const { return static_cast<bool>(feed_); }
  void Replay(const DeviceEvent& e);

  void BeginFrame() override;
  void OnBackground() override { ReleaseAll(); }

 private:
  struct Pad {
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
    std::bitset<static_cast<size_t>(PadButton::Count)> held, down, up;
    bool connected = true;
  };
  struct WidgetAxis {
    const void* owner;
    AxisId axis;
    float value;
  };
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static constexpr size_t kAxes = static_cast<size_t>(AxisId::Count);

  using Event = DeviceEvent;
  void Enqueue(Event e);
  bool Apply(const Event& e);  // false: conflicts with a change already made this frame
  void UpdatePrimary();
  float PadValue(AxisId axis, bool withButtons = true) const;

  std::vector<Event> queue_;
  std::bitset<kKeys> keyHeld_, keyDown_, keyUp_;
  std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vector2 mousePosition_, mouseDelta_;
  bool mouseSeen_ = false;  // the first position report is a place, not a motion
  float wheel_ = 0;
  std::vector<Touch> touches_;
  std::map<int, Pad> pads_;
  std::string text_;
  Pointer primary_;
  std::vector<int> claimed_;
  std::array<float, kAxes> injected_{};
  std::vector<WidgetAxis> widgets_;
  std::array<std::vector<Key>, kAxes> negativeKeys_, positiveKeys_;
  std::array<PadButton, kAxes> negativePad_{PadButton::DpadLeft, PadButton::DpadDown, PadButton::Count,
                                            PadButton::Count, PadButton::Count};
  std::array<PadButton, kAxes> positivePad_{PadButton::DpadRight, PadButton::DpadUp, PadButton::Count,
                                            PadButton::Count, PadButton::Count};
  long frame_ = 0;
  std::function<void(long, const DeviceEvent&)> tap_;
  std::function<void(long)> feed_;
  static InputSystem* current_;
};

}  // namespace gs
