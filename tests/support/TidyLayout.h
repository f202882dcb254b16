#pragma once
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/render/ImGuiLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/CanvasFit.h"
#include "support/ScreenBox.h"

namespace gs::test {

// While alive, the UI measures words in the font the window draws them in (headless it
// only estimates), so a layout check sees the widths a player sees.
class RealFontMeasure {
 public:
  RealFontMeasure() {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    fonts_.FontAtlas(&pixels, &w, &h);
    ImGuiLayer* f = &fonts_;
    UiSystem::current()->SetTextMeasurer([f](std::string_view text, float px, bool bold) {
      return f->Font(px, bold)->CalcTextSizeA(px, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    });
  }
  ~RealFontMeasure() {
    if (UiSystem* ui = UiSystem::current()) ui->SetTextMeasurer({});
  }
  RealFontMeasure(const RealFontMeasure&) = delete;
  RealFontMeasure& operator=(const RealFontMeasure&) = delete;

 private:
  ImGuiLayer fonts_;
};

// Where a label's letters are: its lines as wrapped in its rectangle, placed by its
// alignment. Rectangles of labels are often larger than their words; the words are what
// must not collide.
inline Box InkBox(Text* t) {
  Box r = ScreenBox(t->gameObject());
  const Vector2 size = t->GetComponent<RectTransform>()->size();
  const float scale = size.x > 0 ? (r.x1 - r.x0) / size.x : 1;
  // At the size it is drawn at: a text that shrinks to fit its box is measured shrunk.
  const float font = t->FittedSize(size);
  const auto lines = t->Lines(size.x, font);
  float w = 0;
  for (const std::string& l : lines) w = std::fmax(w, MeasureTextWidth(l, font, t->bold));
  w *= scale;
  const float h = static_cast<float>(lines.size()) * font * t->lineSpacing * scale;
  const int a = static_cast<int>(t->alignment);
  const float fx = static_cast<float>(a % 3) * 0.5f;  // left, centre, right
  const float fy = static_cast<float>(a / 3) * 0.5f;  // upper, middle, lower (screen y grows down)
  Box ink = r;
  ink.x0 = r.x0 + (r.x1 - r.x0 - w) * fx;
  ink.x1 = ink.x0 + w;
  ink.y0 = r.y0 + (r.y1 - r.y0 - h) * fy;
  ink.y1 = ink.y0 + h;
  ink.name = t->gameObject()->name() + " '" + t->text + "'";
  return ink;
}

// Closer than `gap` pixels counts as touching.
inline bool Overlap(const Box& a, const Box& b, float gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

inline bool Within(GameObject* g, GameObject* ancestor) {
  for (Transform* t = &g->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

// Labels set at an angle (the prize wheel's) are not boxes on screen; they are left out.
inline bool Turned(GameObject* g) {
  Vector2 c[4];
  g->GetComponent<RectTransform>()->GetScreenCorners(c);
  return std::fabs(c[0].x - c[1].x) > 0.5f && std::fabs(c[0].y - c[1].y) > 0.5f;
}

// What is wrong with a shown panel on a w × h window: words or buttons off the window, and
// buttons, cards (drawn boxes holding words) and words that touch, other than a button or
// card and what it holds. Words keep a hundredth of the height the UI is laid out in apart
// (the window's, or the band a narrow window letterboxes it to).
inline std::vector<std::string> UntidyParts(GameObject* panel, float w, float h) {
  const float band = std::fmin(h, w / CanvasFit::kMinAspect);
  struct Item {
    Box box;
    GameObject* owner;  // the button or card a label belongs to, or the button or card itself
    bool words = false;
  };
  std::vector<Item> items;
  for (Button* b : panel->GetComponentsInChildren<Button>())
    if (b->gameObject()->activeInHierarchy()) items.push_back({ScreenBox(b->gameObject()), b->gameObject()});
  for (Image* img : panel->GetComponentsInChildren<Image>()) {
    GameObject* g = img->gameObject();
    if (!img->isActiveAndEnabled() || g == panel || g->GetComponent<Button>() || Turned(g)) continue;
    const Box b = ScreenBox(g);
    if ((b.x1 - b.x0) * (b.y1 - b.y0) > 0.5f * w * h || g->GetComponentsInChildren<Text>().empty()) continue;
    bool inButton = false;
    for (const Item& i : items) inButton = inButton || Within(g, i.owner);
    if (!inButton) items.push_back({b, g});
  }
  const size_t holders = items.size();
  for (Text* t : panel->GetComponentsInChildren<Text>()) {
    if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a < 0.05f || Turned(t->gameObject())) continue;
    GameObject* owner = nullptr;
    for (size_t i = 0; i < holders; ++i)
      if (Within(t->gameObject(), items[i].owner) && (!owner || Within(items[i].owner, owner))) owner = items[i].owner;
    items.push_back({InkBox(t), owner, true});
  }
  std::vector<std::string> faults;
  for (const Item& i : items)
    if (i.box.x0 < -0.5f || i.box.y0 < -0.5f || i.box.x1 > w + 0.5f || i.box.y1 > h + 0.5f)
      faults.push_back(i.box.name + " leaves the window");
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (items[i].owner && items[j].owner &&
          (Within(items[i].owner, items[j].owner) || Within(items[j].owner, items[i].owner)))
        continue;
      const float gap = items[i].words || items[j].words ? band / 100 : -1;
      if (Overlap(items[i].box, items[j].box, gap)) faults.push_back(items[i].box.name + " overlaps " + items[j].box.name);
    }
  return faults;
}

}  // namespace gs::test
