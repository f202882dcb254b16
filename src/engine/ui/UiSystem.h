#pragma once
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/hub/EngineSystem.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiWalk.h"

namespace gs {

class Canvas;
class GameObject;
class GridLayout;
class InputField;
class PointerHandler;
class WaypointMarker;

// The UI's place in the frame loop.
//  - BeginFrame (after InputSystem has latched the frame's input): arranges grids, then
//    hit-tests every new press against the screen-space canvases, topmost first; a press
//    on any raycast target is claimed, so the world never sees it. The press goes to the
//    nearest PointerHandler at or above the target, which then gets drags, the release,
//    and a click if released over it. Typing goes to the focused InputField. Then the
//    keyboard and controller focus (UiFocus) moves or presses, unless a field is being
//    typed into or a key is being bound.
//  - FixedStep: 2D trigger overlaps (Collider2D).
//  - AfterLateUpdate (after the camera rigs): waypoint markers.
// CollectDrawList gives the renderer every canvas's primitives in draw order.
class UiSystem : public EngineSystem {
 public:
  using TextMeasurer = std::function<float(std::string_view text, float fontPx, bool bold)>;

  UiSystem();
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  static UiSystem* current() { return current_; }

  // The renderer installs its font's measure; headless an estimate is used.
  void SetTextMeasurer(TextMeasurer m) { measurer_ = std::move(m); }
  float MeasureText(std::string_view text, float fontPx, bool bold) const;

  // Replaces the contents of `out`.
  void CollectDrawList(UiDrawList& out) const;
  UiDrawList CollectDrawList() const {
    UiDrawList l;
    CollectDrawList(l);
    return l;
  }

  // Topmost raycast target under a screen point (screen-space canvases), or nullptr.
  GameObject* Raycast(Vector2 screen) const;
  // The handler a press on `hit` goes to.
  static PointerHandler* HandlerFor(GameObject* hit);

  InputField* focusedField() const;
  void SetFocus(InputField* f);
  // The window front end starts text input (SDL_StartTextInput) while this is true.
  bool wantsTextInput() const { return focusedField() != nullptr; }

  // Keyboard and controller focus.
  UiFocus& focus() { return focus_; }
  const UiFocus& focus() const { return focus_; }
  // While a screen waits for a key to bind, no key moves the focus, presses or steps back.
  void SetKeyCapture(bool on) { keyCapture_ = on; }
  bool capturingKeys() const { return keyCapture_; }
  // Keys are the player's words or the binding being made, not commands.
  bool keysTaken() const { return wantsTextInput() || keyCapture_; }

  // Arranges every enabled GridLayout (done before hit tests and drawing).
  void ArrangeLayouts() const;

  void BeginFrame() override;
  void FixedStep(float dt) override;
  void AfterLateUpdate() override;

 private:
  struct Capture {
    int pointer;
    Handle<PointerHandler> handler;
    Vector2 pressPosition;
  };
  void DispatchPointers();
  void DeliverTyping();
  void UpdateTriggers();

  TextMeasurer measurer_;
  // Scratch lists kept from frame to frame, so a steady frame allocates nothing.
  mutable std::vector<Canvas*> canvases_;
  mutable std::vector<GridLayout*> grids_;
  mutable std::vector<UiWalk::Hit> hits_;
  std::vector<WaypointMarker*> markers_;
  std::vector<Collider2D*> colliders2D_;
  std::vector<Collider2D::Geometry> geometry_;
  std::vector<uint8_t> geometryOk_;
  std::vector<std::pair<uint64_t, uint64_t>> touching_;
  std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> entered_;
  std::vector<Capture> captures_;
  Handle<InputField> focused_;
  UiFocus focus_;
  bool keyCapture_ = false;
  // Overlapping collider pairs, by handle slot and generation, sorted.
  std::vector<std::pair<uint64_t, uint64_t>> overlaps_;
  static UiSystem* current_;
};

}  // namespace gs
