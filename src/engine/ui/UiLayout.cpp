/*
 * Builds UI widgets in code, with their parts already wired together. A builder makes a node whose
 * RectTransform comes from a Place, adds the components, hangs child parts beneath it and stores
 * those parts in the controlling component. AddNode and AddPanel are the base that the larger
 * builders share. Fills, handles, ticks and marker images opt out of raycasts, so a hit passes to
 * what lies behind them. Where a starting value or display is set, that comes after the parts are
 * assigned.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WaypointMarker.h"

namespace gs::ui {

// Expresses four margins as a centred pivot plus deltas. Margins 10, 20, 30, 40 give position
// (-10, -10) and sizeDelta (-40, -60); in a 200 by 100 parent that is a 160 by 40 rectangle whose
// left edge is 10 and bottom edge 20 from the parent's.
Place Place::Fill(float left, float bottom, float right, float top) {
  Place p;
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 1};
  p.pivot = {0.5f, 0.5f};
  p.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  p.sizeDelta = {-(left + right), -(bottom + top)};
  return p;
}

void Place::ApplyTo(RectTransform& rt) const {
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = sizeDelta;
}

GameObject* CreateCanvas(const std::string& name, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<RectTransform>();
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return go;
}

// The RectTransform is added here, so builders that start from a node or panel can fetch it later
// with GetComponent.
GameObject* AddNode(GameObject* parent, const std::string& name, const Place& place) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  place.ApplyTo(*go->AddComponent<RectTransform>());
  return go;
}

Image* AddPanel(GameObject* parent, const std::string& name, const Place& place, Color color) {
  Image* img = AddNode(parent, name, place)->AddComponent<Image>();
  img->color = color;
  return img;
}

Text* AddText(GameObject* parent, const std::string& name, const Place& place, const std::string& text, float fontSize,
              TextAnchor alignment, Color color) {
  Text* t = AddNode(parent, name, place)->AddComponent<Text>();
  t->text = text;
  t->shrinkToFit = true;  // what builders lay out must also fit in a longer language
  t->fontSize = fontSize;
  t->alignment = alignment;
  t->color = color;
  return t;
}

Image* AddImage(GameObject* parent, const std::string& name, const Place& place, std::shared_ptr<Sprite> sprite,
                Color color) {
  Image* img = AddPanel(parent, name, place, color);
  img->sprite = std::move(sprite);
  return img;
}

Color InkFor(Color bg) {
  auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  // Channels are made linear before weighting, because luminance is a sum of light and not of
  // gamma-encoded values.
  const float l = 0.2126f * lin(bg.r) + 0.7152f * lin(bg.g) + 0.0722f * lin(bg.b);
  const Color dark = Color::Hex(0x10131A);
  const float ld = 0.2126f * lin(dark.r) + 0.7152f * lin(dark.g) + 0.0722f * lin(dark.b);
  // Contrast with white (1.05 / (l + 0.05)) against contrast with the dark ink.
  return 1.05f / (l + 0.05f) >= (l + 0.05f) / (ld + 0.05f) ? Color::white() : dark;
}

Button* AddButton(GameObject* parent, const std::string& name, const Place& place, const std::string& label,
                  std::function<void()> onClick, Color color, float fontSize) {
  Image* bg = AddPanel(parent, name, place, color);
  Button* b = bg->gameObject()->AddComponent<Button>();
  Text* t = AddText(bg->gameObject(), "Label", Place::Fill(8), label, fontSize, TextAnchor::MiddleCenter, InkFor(color));
  t->bold = true;
  // An empty std::function throws when called, so it is not subscribed; the button then simply
  // starts with no listener.
  if (onClick) b->onClick.Subscribe(std::move(onClick));
  return b;
}

// Returns the fill, not the background. To move, resize or hide the whole bar, go through the
// fill's parent.
Image* AddBar(GameObject* parent, const std::string& name, const Place& place, Color fill, Color background,
              Image::FillMethod method) {
  Image* bg = AddPanel(parent, name, place, background);
  Image* f = AddPanel(bg->gameObject(), "Fill", Place::Fill(), fill);
  f->type = Image::Type::Filled;
  f->fillMethod = method;
  f->raycastTarget = false;
  return f;
}

GameObject* AddGrid(GameObject* parent, const std::string& name, const Place& place, Vector2 cellSize, Vector2 spacing,
                    int columns) {
  GameObject* go = AddNode(parent, name, place);
  GridLayout* g = go->AddComponent<GridLayout>();
  g->cellSize = cellSize;
  g->spacing = spacing;
  g->columns = columns;
  return go;
}

Slider* AddSlider(GameObject* parent, const std::string& name, const Place& place, Color fill, Color background) {
  Image* bg = AddPanel(parent, name, place, background);
  Slider* s = bg->gameObject()->AddComponent<Slider>();
  GameObject* area = AddNode(bg->gameObject(), "Fill Area", Place::Fill());
  Image* f = AddPanel(area, "Fill", Place::Fill(), fill);
  f->raycastTarget = false;
  s->fillRect = f->GetComponent<RectTransform>();
  // A stretched Place has a zero or negative sizeDelta.y, since it holds margins and not a height,
  // so the handle falls back to 48 wide.
  float h = place.sizeDelta.y > 0 ? place.sizeDelta.y : 48.0f;
  Image* handle = AddPanel(bg->gameObject(), "Handle", Place::Centre({}, {h, h}), Color::white());
  handle->GetComponent<RectTransform>()->sizeDelta = {h, 0};  // full height of the slider
  handle->raycastTarget = false;
  s->handleRect = handle->GetComponent<RectTransform>();
  // Both rects are assigned by now, so the slider already has them when it gets its first value.
  s->SetValue(0, false);
  return s;
}

Toggle* AddToggle(GameObject* parent, const std::string& name, const Place& place, Color box, Color tick) {
  Image* bg = AddPanel(parent, name, place, box);
  Toggle* t = bg->gameObject()->AddComponent<Toggle>();
  // The inset is a fifth of the height, 10 for a box 50 high. This needs a Place whose sizeDelta
  // is the real size, not one stretched between anchors.
  Image* mark = AddPanel(bg->gameObject(), "Checkmark", Place::Fill(place.sizeDelta.y * 0.2f), tick);
  mark->raycastTarget = false;
  t->graphic = mark;
  // A new toggle is already off, so this takes the unchanged path in SetIsOn, which still
  // refreshes and thereby hides the tick. It must follow the graphic assignment, or there would be
  // no tick to hide.
  t->SetIsOn(false, false);
  return t;
}

InputField* AddInputField(GameObject* parent, const std::string& name, const Place& place,
                          const std::string& placeholder, float fontSize) {
  Image* bg = AddPanel(parent, name, place, Color::white());
  InputField* f = bg->gameObject()->AddComponent<InputField>();
  // Hint and typed text share the same place, size and alignment, so the text appears exactly
  // where the hint stood.
  Text* hint = AddText(bg->gameObject(), "Placeholder", Place::Fill(16), placeholder, fontSize, TextAnchor::MiddleLeft,
                       Color(0.4f, 0.4f, 0.4f, 1));
  Text* text = AddText(bg->gameObject(), "Text", Place::Fill(16), "", fontSize, TextAnchor::MiddleLeft, Color::black());
  f->placeholder = hint;
  f->textComponent = text;
  // Comes after both texts are assigned, so the field has them to refresh.
  f->RefreshDisplay();
  return f;
}

OnScreenJoystick* AddJoystick(GameObject* parent, const std::string& name, const Place& place, AxisId horizontal,
                              AxisId vertical) {
  Image* base = AddImage(parent, name, place, Sprite::Named("joystick_base"), Color(1, 1, 1, 0.5f));
  OnScreenJoystick* j = base->gameObject()->AddComponent<OnScreenJoystick>();
  j->horizontalAxis = horizontal;
  j->verticalAxis = vertical;
  // The thumb is sized from sizeDelta, 90 across for a base of 200, so the Place must give a real
  // size and not margins.
  Vector2 thumb = place.sizeDelta * 0.45f;
  Image* handle = AddImage(base->gameObject(), "Handle", Place::Centre({}, thumb), Sprite::Named("joystick_thumb"));
  handle->raycastTarget = false;
  j->handle = handle->GetComponent<RectTransform>();
  return j;
}

WaypointMarker* AddWaypointMarker(GameObject* parent, const std::string& name, std::shared_ptr<Sprite> icon,
                                  Vector2 iconSize) {
  GameObject* root = AddNode(parent, name, Place::Fill());
  Image* img = AddImage(root, "Icon", Place::Centre({}, iconSize), std::move(icon));
  img->raycastTarget = false;
  // The arrow swings round the icon: it hangs off a pivot at the icon's centre.
  GameObject* pivot = AddNode(img->gameObject(), "ArrowPivot", Place::Centre({}, {0, 0}));
  // Offset by three quarters of the icon's height and half its size: for a 64 pixel icon the
  // arrow's centre is 48 out and it spans 32 to 64, starting right at the icon's edge. Turning the
  // pivot swings it round at that distance.
  Image* arrow =
      AddImage(pivot, "Arrow", Place::Centre({0, iconSize.y * 0.75f}, iconSize * 0.5f), Sprite::Named("marker_arrow"));
  arrow->raycastTarget = false;
  // Hangs off the icon and not the pivot, so it moves with the icon but stays upright while the
  // arrow turns.
  Text* label =
      AddText(img->gameObject(), "Distance", Place::Bottom({0, -iconSize.y * 0.45f}, {iconSize.x * 3, 40}), "", 32);
  label->bold = true;
  WaypointMarker* m = root->AddComponent<WaypointMarker>();
  m->icon = img;
  m->arrow = pivot->GetComponent<RectTransform>();
  m->distanceText = label;
  return m;
}

}  // namespace gs::ui
