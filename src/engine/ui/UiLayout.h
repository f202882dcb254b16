#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gs {

class Button;
class GameObject;
class InputField;
class OnScreenJoystick;
class RectTransform;
class Slider;
class Toggle;
class WaypointMarker;

// Builders for scene code, so a screen reads as its layout:
//
//   GameObject* hud = ui::CreateCanvas("HUD");
//   ui::AddText(hud, "Score", ui::Place::Top({0, -64}, {800, 96}), "0", 72);
//   ui::AddButton(hud, "Pause", ui::Place::TopRight({-64, -64}, {128, 128}), "II", [] { ... });
//
// Places are in reference units (1920×1080). The named places put the element's pivot on
// the matching point of the parent, so TopRight({-64, -64}, ...) keeps its top-right corner
// 64 units in from the parent's top-right corner.
namespace ui {

struct Place {
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 position{};
  Vector2 sizeDelta{100, 100};

  // Pivot and anchor at `anchor` (0..1 of the parent), offset by `position`.
  static Place At(Vector2 anchor, Vector2 position, Vector2 size) { return {anchor, anchor, anchor, position, size}; }
  static Place Centre(Vector2 position, Vector2 size) { return At({0.5f, 0.5f}, position, size); }
  static Place Top(Vector2 position, Vector2 size) { return At({0.5f, 1}, position, size); }
  static Place Bottom(Vector2 position, Vector2 size) { return At({0.5f, 0}, position, size); }
  static Place Left(Vector2 position, Vector2 size) { return At({0, 0.5f}, position, size); }
  static Place Right(Vector2 position, Vector2 size) { return At({1, 0.5f}, position, size); }
  static Place TopLeft(Vector2 position, Vector2 size) { return At({0, 1}, position, size); }
  static Place TopRight(Vector2 position, Vector2 size) { return At({1, 1}, position, size); }
  static Place BottomLeft(Vector2 position, Vector2 size) { return At({0, 0}, position, size); }
  static Place BottomRight(Vector2 position, Vector2 size) { return At({1, 0}, position, size); }
  // The whole parent, inside margins.
  static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  static Place Fill(float left, float bottom, float right, float top);

  void ApplyTo(RectTransform& rt) const;
};

// A screen-space canvas at the reference resolution.
GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
// An empty element (a container).
GameObject* AddNode(GameObject* parent, const std::string& name, const Place& place);
// A plain-colour rectangle that blocks the pointer.
Image* AddPanel(GameObject* parent, const std::string& name, const Place& place, Color color);
Text* AddText(GameObject* parent, const std::string& name, const Place& place, const std::string& text,
              float fontSize = 48, TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::white());
Image* AddImage(GameObject* parent, const std::string& name, const Place& place, std::shared_ptr<Sprite> sprite,
                Color color = Color::white());
// The ink that reads on a plain colour: white, or a near-black on light colours (the one
// that contrasts more).
Color InkFor(Color background);
// A panel with a centred bold label in the ink its colour asks for; `onClick` may be empty.
Button* AddButton(GameObject* parent, const std::string& name, const Place& place, const std::string& label,
                  std::function<void()> onClick, Color color = Color::Hex(0x2F6FE0), float fontSize = 48);
// A filled bar over a background; returns the fill image (set its fillAmount).
Image* AddBar(GameObject* parent, const std::string& name, const Place& place, Color fill, Color background,
              Image::FillMethod method = Image::FillMethod::Horizontal);
// A container whose children are laid out in cells.
GameObject* AddGrid(GameObject* parent, const std::string& name, const Place& place, Vector2 cellSize, Vector2 spacing,
                    int columns = 0);
Slider* AddSlider(GameObject* parent, const std::string& name, const Place& place, Color fill, Color background);
Toggle* AddToggle(GameObject* parent, const std::string& name, const Place& place, Color box, Color tick);
InputField* AddInputField(GameObject* parent, const std::string& name, const Place& place,
                          const std::string& placeholder, float fontSize = 48);
// A round base with a thumb; publishes the given axes.
OnScreenJoystick* AddJoystick(GameObject* parent, const std::string& name, const Place& place,
                              AxisId horizontal = AxisId::Horizontal, AxisId vertical = AxisId::Vertical);
// A full-canvas marker layer with an icon (iconSize), an edge arrow and a distance label;
// none of it takes the pointer. Wire target, player and camera, then enable it.
WaypointMarker* AddWaypointMarker(GameObject* parent, const std::string& name, std::shared_ptr<Sprite> icon,
                                  Vector2 iconSize = {96, 96});

}  // namespace ui
}  // namespace gs
