/*
 * Answers the game's input queries from the current InputSystem, with up to two filters in front.
 * Live yields null while the held callback returns true, and queries then give zero, false or
 * empty results. WorldPointer adds a second filter for mouse button 0: a pointer claimed by the UI
 * is hidden too.
 */
#include "engine/input/Input.h"

#include <set>

#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"

namespace gs {

namespace {
// Axis names already reported, so a wrong name asked for every frame is logged once.
std::set<std::string, std::less<>>& reportedAxes() {
  static std::set<std::string, std::less<>> s;
  return s;
}
// Static because touches returns a reference, which must stay valid after the call.
const std::vector<Touch>& noTouches() {
  static const std::vector<Touch> none;
  return none;
}
const std::string& noText() {
  static const std::string none;
  return none;
}

// Callers read `id` only when this returns true.
bool Resolve(std::string_view name, AxisId& id) {
  if (AxisFromName(name, id)) return true;
  if (reportedAxes().insert(std::string(name)).second)
    Log::Error("Input axis '" + std::string(name) + "' is not set up");
  return false;
}

// Null means that nothing holds the input.
bool (*gHeldWhile)() = nullptr;

// The device model as game code may read it: none while something above the game holds
// the input.
InputSystem* Live() {
  if (gHeldWhile && gHeldWhile()) return nullptr;
  return InputSystem::current();
}

// The primary pointer as the world sees it: not at all while its press belongs to the UI.
const InputSystem::Pointer* WorldPointer() {
  InputSystem* s = Live();
  if (!s) return nullptr;
  const InputSystem::Pointer& p = s->primary();
  return s->IsPointerClaimed(p.id) ? nullptr : &p;
}
}  // namespace

// After a reset an unknown axis is reported afresh, and the held callback has to be set again.
GS_RESET_STATICS(Input) {
  reportedAxes().clear();
  gHeldWhile = nullptr;
}

void Input::SetHeldWhile(bool (*held)()) { gHeldWhile = held; }
bool Input::held() { return gHeldWhile && gHeldWhile(); }

float Input::GetAxis(std::string_view name) {
  AxisId id;
  InputSystem* s = Live();
  // Live is tested before the name, so an unknown axis is not reported while the input is held.
  return s && Resolve(name, id) ? s->GetAxis(id) : 0.0f;
}

float Input::GetAxis(std::string_view name, InputSource source) {
  AxisId id;
  InputSystem* s = Live();
  return s && Resolve(name, id) ? s->GetAxis(id, source) : 0.0f;
}

bool Input::GetKey(Key key) { return Live() && Live()->GetKey(key); }
bool Input::GetKeyDown(Key key) { return Live() && Live()->GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return Live() && Live()->GetKeyUp(key); }
bool Input::anyKey() { return Live() && Live()->anyKey(); }
bool Input::anyKeyDown() { return Live() && Live()->anyKeyDown(); }

bool Input::GetMouseButton(int button) {
  if (button == 0) {
    const auto* p = WorldPointer();
    return p && p->held;
  }
  return Live() && Live()->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
  if (button == 0) {
    const auto* p = WorldPointer();
    return p && p->down;
  }
  return Live() && Live()->GetMouseButtonDown(button);
}

// A release is hidden as well if the pointer is still claimed at that moment.
bool Input::GetMouseButtonUp(int button) {
  if (button == 0) {
    const auto* p = WorldPointer();
    return p && p->up;
  }
  return Live() && Live()->GetMouseButtonUp(button);
}

// Claims are not checked here: the position stays readable over the UI. While the input is held it
// reads as the origin.
Vector3 Input::mousePosition() {
  InputSystem* s = Live();
  if (!s) return {};
  Vector2 p = s->primary().position;
  return {p.x, p.y, 0};
}

bool Input::IsPointerOverUi() {
  // This has to come before Live, which gives null while held and would turn the answer into
  // false.
  if (held()) return true;  // the pointer belongs to what holds the input
  InputSystem* s = Live();
  return s && s->IsPointerClaimed(s->primary().id);
}

int Input::touchCount() { return static_cast<int>(touches().size()); }
const std::vector<Touch>& Input::touches() {
  return Live() ? Live()->touches() : noTouches();
}
Touch Input::GetTouch(int index) {
  const auto& t = touches();
  // An index out of range gives a default Touch: with two touches, both -1 and 2 do.
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}

bool Input::GetPadButton(PadButton b) { return Live() && Live()->GetPadButton(b); }
bool Input::GetPadButtonDown(PadButton b) {
  return Live() && Live()->GetPadButtonDown(b);
}
bool Input::GetPadButtonUp(PadButton b) { return Live() && Live()->GetPadButtonUp(b); }

const std::string& Input::inputString() {
  return Live() ? Live()->inputString() : noText();
}

}  // namespace gs
