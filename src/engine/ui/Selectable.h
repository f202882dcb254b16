#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace gs {

class Graphic;

// Base of the interactive widgets: the interactable switch and the colour tint of a target
// graphic (by default the Graphic on the same object) for normal, pressed and disabled.
class Selectable : public PointerHandler {
 public:
  struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable = true;
  ColorBlock colors;
  // Keyboard and controller focus (UiFocus): off for widgets that have keys of their own,
  // such as the play screen's ability and pause buttons.
  bool navigable = true;
  // Takes the focus when its panel opens (else the first widget in reading order does).
  bool focusFirst = false;

  Selectable();
  ~Selectable() override;
  // Enabled, active widgets, in the order they were switched on.
  static const std::vector<Selectable*>& enabledSelectables();

  // Interactable, active and enabled, and no CanvasGroup above says otherwise.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  Color CurrentTint() const;

  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);

  void Awake() override;
  void Start() override;  // picks up a Graphic added after the widget
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  Handle<Graphic> target_;
  bool pressed_ = false;
};

}  // namespace gs
