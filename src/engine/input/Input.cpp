#include "engine/input/Input.h"

#include <set>

#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"

namespace gs {

namespace {
std::set<std::string, std::less<>>& reportedAxes() {
  static std::set<std::string, std::less<>> s;
  return s;
}
const std::vector<Touch>& noTouches() {
  static const std::vector<Touch> none;
  return none;
}
const std::string& noText() {
  static const std::string none;
  return none;
}

bool Resolve(std::string_view name, AxisId& id) {
  if (AxisFromName(name, id)) return true;
  if (reportedAxes().insert(std::string(name)).second)
    Log::Error("Input axis '" + std::string(name) + "' is not set up");
  return false;
}

// The primary pointer as the world sees it: not at all while its press belongs to the UI.
const InputSystem::Pointer* WorldPointer() {
  InputSystem* s = InputSystem::current();
  if (!s) return nullptr;
  const InputSystem::Pointer& p = s->primary();
  return s->IsPointerClaimed(p.id) ? nullptr : &p;
}
}  // namespace

GS_RESET_STATICS(Input) { reportedAxes().clear(); }

float Input::GetAxis(std::string_view name) {
  AxisId id;
  InputSystem* s = InputSystem::current();
  return s && Resolve(name, id) ? s->GetAxis(id) : 0.0f;
}

float Input::GetAxis(std::string_view name, InputSource source) {
  AxisId id;
  InputSystem* s = InputSystem::current();
  return s && Resolve(name, id) ? s->GetAxis(id, source) : 0.0f;
}

bool Input::GetKey(Key key) { return InputSystem::current() && InputSystem::current()->GetKey(key); }
bool Input::GetKeyDown(Key key) { return InputSystem::current() && InputSystem::current()->GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return InputSystem::current() && InputSystem::current()->GetKeyUp(key); }
bool Input::anyKey() { return InputSystem::current() && InputSystem::current()->anyKey(); }
bool Input::anyKeyDown() { return InputSystem::current() && InputSystem::current()->anyKeyDown(); }

bool Input::GetMouseButton(int button) {
  if (button == 0) {
    const auto* p = WorldPointer();
    return p && p->held;
  }
  return InputSystem::current() && InputSystem::current()->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
  if (button == 0) {
    const auto* p = WorldPointer();
    return p && p->down;
  }
  return InputSystem::current() && InputSystem::current()->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
  if (button == 0) {
    const auto* p = WorldPointer();
    return p && p->up;
  }
  return InputSystem::current() && InputSystem::current()->GetMouseButtonUp(button);
}

Vector3 Input::mousePosition() {
  InputSystem* s = InputSystem::current();
  if (!s) return {};
  Vector2 p = s->primary().position;
  return {p.x, p.y, 0};
}

bool Input::IsPointerOverUi() {
  InputSystem* s = InputSystem::current();
  return s && s->IsPointerClaimed(s->primary().id);
}

int Input::touchCount() { return static_cast<int>(touches().size()); }
const std::vector<Touch>& Input::touches() {
  return InputSystem::current() ? InputSystem::current()->touches() : noTouches();
}
Touch Input::GetTouch(int index) {
  const auto& t = touches();
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}

bool Input::GetPadButton(PadButton b) { return InputSystem::current() && InputSystem::current()->GetPadButton(b); }
bool Input::GetPadButtonDown(PadButton b) {
  return InputSystem::current() && InputSystem::current()->GetPadButtonDown(b);
}
bool Input::GetPadButtonUp(PadButton b) { return InputSystem::current() && InputSystem::current()->GetPadButtonUp(b); }

const std::string& Input::inputString() {
  return InputSystem::current() ? InputSystem::current()->inputString() : noText();
}

}  // namespace gs
