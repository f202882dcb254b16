/*
 * Collects device events in a queue and turns them into input state that stays fixed for a frame.
 * The On... methods store events, BeginFrame applies them once per frame, and the queries read the
 * result, so nothing pressed between two frames changes what the current one sees. Apply may
 * refuse an event until the next frame, which keeps a fast press and release visible as two steps.
 * A replay feeds its events into the same queue while the real devices are ignored. Injected and
 * widget axes skip the queue and take effect at once.
 */
#include "engine/input/InputSystem.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>

#include "engine/diag/Log.h"
#include "engine/math/Mathf.h"

namespace gs {

// The window front end casts SDL's controller enumerations straight into ours.
static_assert(static_cast<int>(PadAxis::LeftX) == SDL_CONTROLLER_AXIS_LEFTX);
static_assert(static_cast<int>(PadAxis::LeftY) == SDL_CONTROLLER_AXIS_LEFTY);
static_assert(static_cast<int>(PadAxis::RightX) == SDL_CONTROLLER_AXIS_RIGHTX);
static_assert(static_cast<int>(PadAxis::RightY) == SDL_CONTROLLER_AXIS_RIGHTY);
static_assert(static_cast<int>(PadAxis::TriggerLeft) == SDL_CONTROLLER_AXIS_TRIGGERLEFT);
static_assert(static_cast<int>(PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
// Five of the buttons are compared; the others must follow SDL's order as well for the cast to
// hold.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK);
static_assert(static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(PadButton::RightShoulder) == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

// The system built last, or null; InputInjector's default constructor looks here.
InputSystem* InputSystem::current_ = nullptr;

// The match is exact, including case. On an unknown name out is left unwritten, so callers must
// check the result first.
bool AxisFromName(std::string_view name, AxisId& out) {
  static constexpr std::pair<std::string_view, AxisId> names[] = {{"Horizontal", AxisId::Horizontal},
                                                                  {"Vertical", AxisId::Vertical},
                                                                  {"Mouse X", AxisId::MouseX},
                                                                  {"Mouse Y", AxisId::MouseY},
                                                                  {"Mouse ScrollWheel", AxisId::MouseScrollWheel}};
  for (auto& [n, id] : names)
    if (n == name) {
      out = id;
      return true;
    }
  return false;
}

// A newly built system takes over as the current one, even if another still exists. By default A
// or the left arrow pulls Horizontal to -1 and D or the right arrow to 1. Vertical and Mouse X get
// keys too, while Mouse Y and the wheel start without any.
InputSystem::InputSystem() {
  current_ = this;
  BindKeys(AxisId::Horizontal, {Key::A, Key::LeftArrow}, {Key::D, Key::RightArrow});
  BindKeys(AxisId::Vertical, {Key::S, Key::DownArrow}, {Key::W, Key::UpArrow});
  BindKeys(AxisId::MouseX, {Key::Q}, {Key::E});
}

InputSystem::~InputSystem() {
  // An older system that goes away must not unset a newer one. When the current one goes, the
  // pointer becomes null and does not return to an earlier system.
  if (current_ == this) current_ = nullptr;
}

// --- device events -------------------------------------------------------------------

void InputSystem::OnKey(Key key, bool down) {
  // Apply uses the key as an array index without checking it, so out-of-range keys have to stop
  // here.
  if (key == Key::None || key >= Key::Count) return;
  Event e(Event::KeyEv);
  e.a = static_cast<int>(key);
  e.down = down;
  Enqueue(std::move(e));
}

void InputSystem::OnMouseMove(Vector2 position) {
  Event e(Event::MouseMove);
  e.p = position;
  Enqueue(std::move(e));
}

void InputSystem::OnMouseButton(int button, bool down) {
  // Guards the mouse arrays in the same way, as Apply does not check the button.
  if (button < 0 || button >= kMouseButtons) return;
  Event e(Event::MouseButton);
  e.a = button;
  e.down = down;
  Enqueue(std::move(e));
}

void InputSystem::OnMouseWheel(float steps) {
  Event e(Event::Wheel);
  e.f = steps;
  Enqueue(std::move(e));
}

void InputSystem::OnTouch(int fingerId, TouchPhase phase, Vector2 position) {
  // BeginFrame gives this phase to each touch that goes on without news; it is not an event to
  // queue.
  if (phase == TouchPhase::Stationary) return;
  Event e(Event::TouchEv);
  e.a = fingerId;
  e.phase = phase;
  e.p = position;
  Enqueue(std::move(e));
}

void InputSystem::OnControllerAdded(int pad) {
  Event e(Event::PadAdded);
  e.a = pad;
  Enqueue(std::move(e));
}

void InputSystem::OnControllerRemoved(int pad) {
  Event e(Event::PadRemoved);
  e.a = pad;
  Enqueue(std::move(e));
}

void InputSystem::OnControllerAxis(int pad, PadAxis axis, float value) {
  // A value that is not finite is dropped, and the axis keeps its last one.
  if (axis >= PadAxis::Count || !std::isfinite(value)) return;
  Event e(Event::PadAxisEv);
  e.a = pad;
  e.b = static_cast<int>(axis);
  e.f = Mathf::Clamp(value, -1.0f, 1.0f);
  Enqueue(std::move(e));
}

void InputSystem::OnControllerButton(int pad, PadButton button, bool down) {
  if (button >= PadButton::Count) return;
  Event e(Event::PadButtonEv);
  e.a = pad;
  e.b = static_cast<int>(button);
  e.down = down;
  Enqueue(std::move(e));
}

void InputSystem::OnTextInput(std::string_view utf8) {
  Event e(Event::Text);
  // Copies the text, because the event waits in the queue after the caller's buffer may be gone.
  e.text = std::string(utf8);
  Enqueue(std::move(e));
}

// Queues a release for whatever would still be held, so the releases show up as ordinary events in
// a coming BeginFrame, after everything already waiting. If a key is held and its release is
// already queued, it ends up not held here and gets no second one.
void InputSystem::ReleaseAll() {
  // Releases are judged against the state once the queue has been applied, so collect
  // what the queued events will leave held.
  std::bitset<kKeys> keys = keyHeld_;
  std::array<bool, kMouseButtons> mouse = mouseHeld_;
  std::vector<int> fingers;
  // A touch that has already ended stays in the list for one frame and needs no cancel.
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingers.push_back(t.fingerId);
  std::map<int, std::bitset<static_cast<size_t>(PadButton::Count)>> padButtons;
  for (auto& [id, pad] : pads_) padButtons[id] = pad.held;
  // Plays the queue forward on the copies, without touching the real state.
  for (const Event& e : queue_) {
    switch (e.type) {
      case Event::KeyEv:
        keys[static_cast<size_t>(e.a)] = e.down;
        break;
      case Event::MouseButton:
        mouse[static_cast<size_t>(e.a)] = e.down;
        break;
      case Event::TouchEv:
        if (e.phase == TouchPhase::Began) {
          // A second Began for a live finger is treated as a move by Apply, so the finger must be
          // listed once.
          if (std::find(fingers.begin(), fingers.end(), e.a) == fingers.end()) fingers.push_back(e.a);
        } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
          fingers.erase(std::remove(fingers.begin(), fingers.end(), e.a), fingers.end());
        }
        break;
      case Event::PadButtonEv:
        padButtons[e.a][static_cast<size_t>(e.b)] = e.down;
        break;
      case Event::PadRemoved:
        // Removing a pad clears its buttons and axes in Apply, so it needs no releases of its own.
        padButtons.erase(e.a);
        break;
      default:
        break;
    }
  }
  for (size_t k = 0; k < kKeys; ++k)
    if (keys[k]) OnKey(static_cast<Key>(k), false);
  for (int b = 0; b < kMouseButtons; ++b)
    if (mouse[static_cast<size_t>(b)]) OnMouseButton(b, false);
  // The empty position does no harm: Apply takes over a position on Ended but not on Canceled.
  for (int f : fingers) OnTouch(f, TouchPhase::Canceled, {});
  for (auto& [id, held] : padButtons) {
    for (size_t b = 0; b < held.size(); ++b)
      if (held[b]) OnControllerButton(id, static_cast<PadButton>(b), false);
    // Sets the axes to 0 too, or a stick that was pushed would go on steering until its next
    // event.
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) OnControllerAxis(id, static_cast<PadAxis>(a), 0);
  }
}

void InputSystem::Enqueue(Event e) {
  // A replay owns the devices: what the real ones do meanwhile is not part of the run.
  if (feed_) return;
  // frame_ is the number the next BeginFrame will pass to feed_. With frame_ at 5, an event is
  // taped as 5, and in a replay feed_(5) is asked for it just before the count goes to 6. The call
  // has to come before e is moved away.
  if (tap_) tap_(frame_, e);
  queue_.push_back(std::move(e));
}

// Gets past the feed_ test that stops the real devices, and still reports to tap_, so a replay can
// itself be recorded. The event is not checked or clamped here: its numbers must already be within
// the ranges the On... methods enforce.
void InputSystem::Replay(const DeviceEvent& e) {
  if (tap_) tap_(frame_, e);
  queue_.push_back(e);
}

// --- injected and widget axes --------------------------------------------------------

void InputSystem::SetInjectedAxis(std::string_view axis, float value) {
  AxisId id;
  if (!AxisFromName(axis, id)) {
    Log::Error("Input axis '" + std::string(axis) + "' is not set up");
    return;
  }
  // The value stays until it is set again or cleared, since BeginFrame does not reset it. One that
  // is not finite counts as 0.
  injected_[static_cast<size_t>(id)] = std::isfinite(value) ? Mathf::Clamp(value, -1.0f, 1.0f) : 0.0f;
}

void InputSystem::ClearInjectedAxes() { injected_.fill(0); }

// The owner pointer is only compared, never followed. An owner has one entry per axis, so a
// repeated call changes its value and does not add another.
void InputSystem::SetWidgetAxis(const void* owner, AxisId axis, float value) {
  if (axis >= AxisId::Count) return;
  value = std::isfinite(value) ? Mathf::Clamp(value, -1.0f, 1.0f) : 0.0f;
  for (WidgetAxis& w : widgets_)
    if (w.owner == owner && w.axis == axis) {
      w.value = value;
      return;
    }
  widgets_.push_back({owner, axis, value});
}

// Widget values do not expire by themselves: without this call the last one keeps counting in
// GetAxis.
void InputSystem::ClearWidgetAxes(const void* owner) {
  widgets_.erase(
      std::remove_if(widgets_.begin(), widgets_.end(), [owner](const WidgetAxis& w) { return w.owner == owner; }),
      widgets_.end());
}

// Replaces both lists for the axis, so an empty list takes that direction off the keyboard.
void InputSystem::BindKeys(AxisId axis, std::vector<Key> negative, std::vector<Key> positive) {
  if (axis >= AxisId::Count) return;
  negativeKeys_[static_cast<size_t>(axis)] = std::move(negative);
  positiveKeys_[static_cast<size_t>(axis)] = std::move(positive);
}

// PadButton::Count can be passed for a direction without a button; PadValue reads it as not
// pressed.
void InputSystem::BindPadButtons(AxisId axis, PadButton negative, PadButton positive) {
  if (axis >= AxisId::Count) return;
  negativePad_[static_cast<size_t>(axis)] = negative;
  positivePad_[static_cast<size_t>(axis)] = positive;
}

// --- the frame latch -----------------------------------------------------------------

void InputSystem::BeginFrame() {
  // Has to run before the queue is applied, so that what the replay adds for this frame takes
  // effect in this frame.
  if (feed_) feed_(frame_);
  ++frame_;
  // The down and up flags last one frame. They must be cleared before the queue is applied,
  // because Apply takes a flag that is set as a sign that the key already changed in this frame.
  keyDown_.reset();
  keyUp_.reset();
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  mouseDelta_ = {};
  wheel_ = 0;
  text_.clear();
  // Ended touches are kept for the frame in which they ended, so that the game can see the end,
  // and go at the start of the next.
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
      touches_.end());
  // A touch counts as still until an event in this frame moves or ends it.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (auto it = pads_.begin(); it != pads_.end();) {
    // A removed pad stays for one more frame so that the releases of its held buttons can be read.
    if (!it->second.connected) {
      it = pads_.erase(it);
      continue;
    }
    it->second.down.reset();
    it->second.up.reset();
    ++it;
  }
  // A claim lasts while its press does.
  claimed_.erase(std::remove_if(claimed_.begin(), claimed_.end(),
                                [this](int id) {
                                  // This looks at the mouse as the previous frame left it. A claim
                                  // therefore still holds in the frame of the release and goes at
                                  // the start of the next, before a new press can be applied.
                                  if (id == kMousePointer) return !mouseHeld_[0];
                                  return std::none_of(touches_.begin(), touches_.end(),
                                                      [id](const Touch& t) { return t.fingerId == id; });
                                }),
                 claimed_.end());

  // Stops at the first event that Apply refuses and leaves it and all later ones queued, so the
  // order is kept. With A down, A up, B down waiting, this frame takes A down and the next takes
  // the other two.
  size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  // Must come last, as it reads the touches and mouse flags that were just updated.
  UpdatePrimary();
}

// Returns false when the event has to wait for the next frame, with the state left as it was; true
// means it is done, even if it was ignored. A waiting event cannot block the queue for good,
// because BeginFrame clears the flags and phases that made it wait.
bool InputSystem::Apply(const Event& e) {
  switch (e.type) {
    case Event::KeyEv: {
      size_t k = static_cast<size_t>(e.a);
      if (e.down) {
        if (keyHeld_[k]) return true;  // repeat
        // Released earlier in this frame: the new press waits, so that the release gets a frame of
        // its own.
        if (keyUp_[k]) return false;
        keyHeld_[k] = keyDown_[k] = true;
      } else {
        if (!keyHeld_[k]) return true;
        // The press was applied in this frame, so the release waits. A quick tap is thus down for
        // one full frame, however short it was.
        if (keyDown_[k]) return false;
        keyHeld_[k] = false;
        keyUp_[k] = true;
      }
      return true;
    }
    case Event::MouseMove:
      // The first position has nothing to be compared with and gives no movement. After that the
      // steps within a frame add up: 10 to 13 to 18 gives a delta of 8.
      if (mouseSeen_) mouseDelta_ += e.p - mousePosition_;
      mouseSeen_ = true;
      mousePosition_ = e.p;
      return true;
    // Follows the same waiting rules as the keys, separately for each button.
    case Event::MouseButton: {
      size_t b = static_cast<size_t>(e.a);
      if (e.down) {
        if (mouseHeld_[b]) return true;
        if (mouseUp_[b]) return false;
        mouseHeld_[b] = mouseDown_[b] = true;
      } else {
        if (!mouseHeld_[b]) return true;
        if (mouseDown_[b]) return false;
        mouseHeld_[b] = false;
        mouseUp_[b] = true;
      }
      return true;
    }
    case Event::Wheel:
      // Several turns within a frame add up here; GetAxis limits the sum.
      wheel_ += e.f;
      return true;
    case Event::TouchEv: {
      auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.a; });
      bool ended = it != touches_.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
      if (e.phase == TouchPhase::Began) {
        if (ended) return false;  // the same finger id again within one frame
        if (it != touches_.end()) {
          // A second Began for a live finger is a move.
          it->deltaPosition += e.p - it->position;
          it->position = e.p;
          // A touch that began in this frame keeps Began when it moves, otherwise the press would
          // never be seen.
          if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
          return true;
        }
        // New touches go to the end, so the front of the list is the longest-running one, which
        // UpdatePrimary relies on.
        touches_.push_back({e.a, e.p, {}, TouchPhase::Began, false});
        return true;
      }
      if (it == touches_.end() || ended) return true;  // unknown finger: nothing to move or end
      if (e.phase == TouchPhase::Moved) {
        it->deltaPosition += e.p - it->position;
        it->position = e.p;
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        return true;
      }
      if (it->phase == TouchPhase::Began) return false;  // release next frame
      // A canceled touch keeps its last position, since ReleaseAll sends none.
      if (e.phase == TouchPhase::Ended) {
        it->deltaPosition += e.p - it->position;
        it->position = e.p;
      }
      it->phase = e.phase;
      return true;
    }
    case Event::PadAdded:
      pads_[e.a].connected = true;
      return true;
    case Event::PadRemoved: {
      auto it = pads_.find(e.a);
      if (it == pads_.end()) return true;
      Pad& p = it->second;
      // Buttons still held count as released in this frame, so nothing that waits for an up is
      // left hanging.
      p.up |= p.held;
      p.held.reset();
      p.axes.fill(0);
      // Marks the pad for removal at the next BeginFrame, unless it is added again before then.
      p.connected = false;
      return true;
    }
    case Event::PadAxisEv:
      // The last value in a frame wins; axis moves do not wait as buttons do.
      pads_[e.a].axes[static_cast<size_t>(e.b)] = e.f;
      return true;
    case Event::PadButtonEv: {
      // Looks the pad up by id and creates its entry if there is none yet. The waiting rules below
      // are those of the keys.
      Pad& p = pads_[e.a];
      size_t b = static_cast<size_t>(e.b);
      if (e.down) {
        if (p.held[b]) return true;
        if (p.up[b]) return false;
        p.held[b] = p.down[b] = true;
      } else {
        if (!p.held[b]) return true;
        if (p.down[b]) return false;
        p.held[b] = false;
        p.up[b] = true;
      }
      return true;
    }
    case Event::Text:
      text_ += e.text;
      return true;
  }
  return true;
}

// Touches take precedence over the mouse, and the oldest one leads. When it ends, it stays primary
// for its up frame. If a second finger was already resting, that one takes over in the next frame
// as held but without a down, so lifting one finger is not read as a new press.
void InputSystem::UpdatePrimary() {
  if (!touches_.empty()) {
    const Touch& t = touches_.front();
    primary_.id = t.fingerId;
    primary_.down = t.phase == TouchPhase::Began;
    primary_.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Not held in the frame of the release, which matches how the mouse flags behave.
    primary_.held = !primary_.up;
    primary_.position = t.position;
  } else {
    primary_.id = kMousePointer;
    primary_.down = mouseDown_[0];
    primary_.up = mouseUp_[0];
    primary_.held = mouseHeld_[0];
    primary_.position = mousePosition_;
  }
}

// --- queries -------------------------------------------------------------------------

bool InputSystem::GetKey(Key key) const { return key < Key::Count && keyHeld_[static_cast<size_t>(key)]; }
bool InputSystem::GetKeyDown(Key key) const { return key < Key::Count && keyDown_[static_cast<size_t>(key)]; }
// If several keys went down in one frame, the lowest key number wins, not the one pressed first.
Key InputSystem::FirstKeyDown() const {
  if (!keyDown_.any()) return Key::None;
  for (size_t k = 1; k < kKeys; ++k)
    if (keyDown_[k]) return static_cast<Key>(k);
  return Key::None;
}

// Returns PadButton::Count for no press. The first connected pad with a press decides, and on it
// the lowest button number.
PadButton InputSystem::FirstPadButtonDown() const {
  for (const auto& [id, p] : pads_)
    if (p.connected && p.down.any())
      for (size_t b = 0; b < p.down.size(); ++b)
        if (p.down[b]) return static_cast<PadButton>(b);
  return PadButton::Count;
}

bool InputSystem::GetKeyUp(Key key) const { return key < Key::Count && keyUp_[static_cast<size_t>(key)]; }

bool InputSystem::GetMouseButton(int b) const {
  return b >= 0 && b < kMouseButtons && mouseHeld_[static_cast<size_t>(b)];
}
bool InputSystem::GetMouseButtonDown(int b) const {
  return b >= 0 && b < kMouseButtons && mouseDown_[static_cast<size_t>(b)];
}
bool InputSystem::GetMouseButtonUp(int b) const {
  return b >= 0 && b < kMouseButtons && mouseUp_[static_cast<size_t>(b)];
}

// Lists the mouse and the touches together, unlike the primary pointer, which is one or the other.
// The mouse appears only while button 0 is involved, so hovering gives no sample.
std::vector<PointerSample> InputSystem::pointers() const {
  std::vector<PointerSample> out;
  // The up flag is needed as well, because the button is no longer held in the frame of its
  // release.
  if (mouseHeld_[0] || mouseDown_[0] || mouseUp_[0]) {
    // Began and Ended come before movement, so a press that also moved is still reported as a
    // press.
    TouchPhase phase = mouseDown_[0]                ? TouchPhase::Began
                       : mouseUp_[0]                ? TouchPhase::Ended
                       : (mouseDelta_ == Vector2{}) ? TouchPhase::Stationary
                                                    : TouchPhase::Moved;
    out.push_back({kMousePointer, mousePosition_, mouseDelta_, phase});
  }
  for (const Touch& t : touches_) out.push_back({t.fingerId, t.position, t.deltaPosition, t.phase});
  return out;
}

// Records that a press belongs to the UI. Claiming twice has no further effect, and BeginFrame
// drops the claim once the press is over. Touches carry the flag as well, so code that reads them
// need not ask by id.
void InputSystem::ClaimPointer(int id) {
  if (!IsPointerClaimed(id)) claimed_.push_back(id);
  for (Touch& t : touches_)
    if (t.fingerId == id) t.overUi = true;
}

bool InputSystem::IsPointerClaimed(int id) const {
  return std::find(claimed_.begin(), claimed_.end(), id) != claimed_.end();
}

namespace {
// Radial dead zone, rescaled so the stick still reaches 1 at full deflection.
Vector2 DeadZone(Vector2 v, float dz) {
  // With a dead zone of 0.2, a stick at (0.6, 0) has length 0.6 and scales to 0.4 / 0.8, which
  // gives (0.5, 0). The output thus starts from 0 at the edge of the zone instead of jumping to
  // 0.2.
  float m = v.magnitude();
  // The second test avoids dividing by a zero length when the dead zone is 0.
  if (m <= dz || m <= 0) return {};
  // The cap holds corners such as (1, 1), with length 1.41, to a length of 1.
  float scaled = std::min(1.0f, (m - dz) / (1.0f - dz));
  return v * (scaled / m);
}
// Compares by size and keeps the sign: 0.3 against -0.8 gives -0.8. On a tie the first argument
// stays.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }
}  // namespace

// Takes the strongest value among the connected pads. Sticks drive the two movement and two look
// axes, while the wheel axis can come from bound buttons alone. With withButtons false only the
// sticks count.
float InputSystem::PadValue(AxisId axis, bool withButtons) const {
  if (axis >= AxisId::Count) return 0;
  float best = 0;
  for (const auto& entry : pads_) {
    // Not a structured binding: clang before 16 (the browser build's) cannot capture one.
    const auto& p = entry.second;
    if (!p.connected) continue;
    auto ax = [&p](PadAxis a) { return p.axes[static_cast<size_t>(a)]; };
    auto btn = [&p](PadButton b) { return b < PadButton::Count && p.held[static_cast<size_t>(b)] ? 1.0f : 0.0f; };
    const size_t i = static_cast<size_t>(axis);
    // Opposite buttons held together cancel out to 0.
    const float buttons = withButtons ? btn(positivePad_[i]) - btn(negativePad_[i]) : 0.0f;
    Vector2 left = DeadZone({ax(PadAxis::LeftX), ax(PadAxis::LeftY)}, stickDeadZone);
    Vector2 right = DeadZone({ax(PadAxis::RightX), ax(PadAxis::RightY)}, stickDeadZone);
    float v = 0;
    switch (axis) {
      case AxisId::Horizontal:
        v = left.x;
        break;
      // Sticks report +y downwards; the game's "Vertical" is +1 forwards.
      case AxisId::Vertical:
        v = -left.y;
        break;
      case AxisId::MouseX:
        v = right.x;
        break;
      case AxisId::MouseY:
        v = -right.y;
        break;
      default:
        break;
    }
    // A held button outweighs a partly pushed stick. Against a stick at full deflection it is a
    // tie, and the stick stays.
    v = Stronger(v, buttons);
    best = Stronger(best, v);
  }
  return best;
}

float InputSystem::GetAxis(AxisId axis, InputSource source) const {
  if (axis >= AxisId::Count) return 0;
  size_t i = static_cast<size_t>(axis);
  switch (source) {
    case InputSource::Keyboard: {
      auto any = [this](const std::vector<Key>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](Key k) { return GetKey(k); });
      };
      // Two keys for the same side still count as 1, and keys for opposite sides give 0.
      return (any(positiveKeys_[i]) ? 1.0f : 0.0f) - (any(negativeKeys_[i]) ? 1.0f : 0.0f);
    }
    case InputSource::Mouse: {
      // A negative mouseLookButton means that the mouse looks around all the time; otherwise it
      // does so only while that button is held. The wheel does not depend on it.
      bool looking = mouseLookButton < 0 || GetMouseButton(mouseLookButton);
      switch (axis) {
        case AxisId::MouseX:
          // The movement of the whole frame is scaled and then limited. At 0.1 per pixel, 4 pixels
          // give 0.4, while 25 give 2.5 and are cut to 1.
          return looking ? Mathf::Clamp(mouseDelta_.x * mouseLookPerPixel, -1.0f, 1.0f) : 0.0f;
        case AxisId::MouseY:
          return looking ? Mathf::Clamp(mouseDelta_.y * mouseLookPerPixel, -1.0f, 1.0f) : 0.0f;
        case AxisId::MouseScrollWheel:
          return Mathf::Clamp(wheel_, -1.0f, 1.0f);
        default:
          return 0;
      }
    }
    case InputSource::Gamepad:
      return PadValue(axis);
    case InputSource::Joystick: {
      float best = 0;
      for (const WidgetAxis& w : widgets_)
        if (w.axis == axis) best = Stronger(best, w.value);
      return best;
    }
    case InputSource::Injected:
      return injected_[i];
    case InputSource::Count:
      break;
  }
  return 0;
}

// The sources compete and are not added: keys at -1 with a stick at 0.4 give -1. Between equal
// strengths the source with the lower number wins.
float InputSystem::GetAxis(AxisId axis) const {
  float best = 0;
  for (int s = 0; s < static_cast<int>(InputSource::Count); ++s)
    best = Stronger(best, GetAxis(axis, static_cast<InputSource>(s)));
  return Mathf::Clamp(best, -1.0f, 1.0f);
}

bool InputSystem::GetPadButton(PadButton b) const {
  if (b >= PadButton::Count) return false;
  for (auto& [id, p] : pads_)
    if (p.held[static_cast<size_t>(b)]) return true;
  return false;
}
bool InputSystem::GetPadButtonDown(PadButton b) const {
  if (b >= PadButton::Count) return false;
  for (auto& [id, p] : pads_)
    if (p.down[static_cast<size_t>(b)]) return true;
  return false;
}
// Does not ask whether the pad is connected, so the releases caused by unplugging it are seen in
// its last frame.
bool InputSystem::GetPadButtonUp(PadButton b) const {
  if (b >= PadButton::Count) return false;
  for (auto& [id, p] : pads_)
    if (p.up[static_cast<size_t>(b)]) return true;
  return false;
}
int InputSystem::controllerCount() const {
  int n = 0;
  // A pad removed in this frame is still in the list, so the list's size would count it too.
  for (auto& [id, p] : pads_) n += p.connected ? 1 : 0;
  return n;
}

}  // namespace gs
