/*
 * Turns a shown panel into a flat list of boxes with names and draw order, then tests those boxes
 * against the screen, the ad views and each other. LayoutCheck::Check builds a Checker for one
 * run: Gather collects buttons, then images, then texts, the skip filter thins the list, and the
 * single-item rules run before the pairwise overlap pass. Boxes are in screen pixels, while text
 * fitting is measured in layout units and scaled for the messages. Contrast is worked out from the
 * frame's draw list by blending what was drawn before the text at one sample point.
 */
#include "dev/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/hub/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace gs {

namespace {

// Pixels, origin bottom-left.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
};

// Card is an image with visible text under it, Picture one without. The difference decides who may
// hold a text and which overlaps count.
enum class Kind { Button, Card, Picture, Text };

// One element to judge. The object pointers are borrowed from the scene, so items are valid only
// while the panel's objects live.
struct Item {
  Box box;
  GameObject* go = nullptr;
  Kind kind = Kind::Text;
  GameObject* holder = nullptr;  // the button or card a text or picture lies in
  size_t order = 0;              // first draw command (later draws on top)
  std::string name;
};

std::string Px(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}
std::string Ratio(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// The corners in c may be used only when this returns true; an object without a RectTransform
// leaves them untouched.
bool Corners(GameObject* g, Vector2 c[4]) {
  const RectTransform* rt = g->GetComponent<RectTransform>();
  return rt && rt->GetScreenCorners(c);
}

// Takes the smallest and largest coordinates, so the order of the corners does not matter and a
// mirrored rectangle still gets a positive width and height.
Box BoxOf(const Vector2 c[4]) {
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (int i = 1; i < 4; ++i) {
    b.x0 = std::min(b.x0, c[i].x);
    b.y0 = std::min(b.y0, c[i].y);
    b.x1 = std::max(b.x1, c[i].x);
    b.y1 = std::max(b.y1, c[i].y);
  }
  return b;
}

// Labels set at an angle (the prize wheel's) are no boxes on screen; they are left out.
bool Turned(const Vector2 c[4]) { return std::fabs(c[0].x - c[1].x) > 0.5f && std::fabs(c[0].y - c[1].y) > 0.5f; }

// An object counts as within itself, which the holder and nesting tests rely on. g must not be
// null.
bool Within(const GameObject* g, const GameObject* ancestor) {
  for (const Transform* t = &g->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

// Climbs from the object towards the panel and puts each parent's name in front, such as
// "Row/Buy". The panel and the nearest Canvas above are left out of the name.
std::string PathOf(const GameObject* g, const GameObject* panel) {
  std::string path = g->name();
  for (const Transform* t = g->transform().parent(); t && t->gameObject() != panel; t = t->parent()) {
    if (t->gameObject()->GetComponent<Canvas>()) break;
    path = t->gameObject()->name() + "/" + path;
  }
  return path;
}

// A positive gap demands clear space between the boxes: 3 px apart counts as overlapping with a
// gap of 5. A negative gap forgives that much intrusion, and with 0 boxes that merely touch do not
// overlap.
bool Overlap(const Box& a, const Box& b, float gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

// Half a pixel of slack on each side keeps rounding in the layout from breaking containment.
bool Contains(const Box& outer, const Box& inner) {
  return inner.x0 >= outer.x0 - 0.5f && inner.x1 <= outer.x1 + 0.5f && inner.y0 >= outer.y0 - 0.5f &&
         inner.y1 <= outer.y1 + 0.5f;
}

// Undoes the sRGB curve, since luminance weights apply to linear light. Clamping first keeps
// out-of-range tints from giving ratios beyond 21.
float Linear(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// Plain alpha blending onto an opaque base: black at alpha 0.25 over white gives 0.75 grey. The
// result's alpha is set to 1, so layers can be stacked one after another.
Color Over(Color under, Color top) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a, under.b + (top.b - under.b) * a, 1};
}

// A picture's mean colour, when its pixels are known; built-in pictures count as their tint.
Color MeanOf(const Sprite* s) {
  if (!s || s->rgba.empty()) return Color::white();
  // Colours are weighted by alpha so that invisible pixels do not tint the mean. Half opaque red
  // and half transparent pixels give pure red with alpha 0.5.
  double r = 0, g = 0, b = 0, a = 0;
  const size_t n = s->rgba.size() / 4;
  for (size_t i = 0; i < n; ++i) {
    const double al = s->rgba[i * 4 + 3] / 255.0;
    r += s->rgba[i * 4] / 255.0 * al;
    g += s->rgba[i * 4 + 1] / 255.0 * al;
    b += s->rgba[i * 4 + 2] / 255.0 * al;
    a += al;
  }
  // A wholly transparent picture has no weight to divide by, so it is returned as clear and adds
  // nothing when blended.
  if (a <= 0) return Color::clear();
  return {static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a), static_cast<float>(a / n)};
}

// The point is inside when it is not strictly on both sides of the edges, so either winding works
// and points on an edge count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  auto side = [](Vector2 p1, Vector2 p2, Vector2 p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
  const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// What the commands before `before` leave at draw point `p`, over the world (mid grey).
Color Behind(const UiDrawList& l, size_t before, Vector2 p) {
  Color bg{0.5f, 0.5f, 0.5f, 1};
  for (size_t i = 0; i < before && i < l.commands.size(); ++i) {
    const UiDrawCommand& c = l.commands[i];
    // Text and outline commands are passed over; only filled meshes build up the background.
    if (c.kind != UiDrawCommand::Kind::Mesh || c.outline) continue;
    for (uint32_t k = 0; k + 2 < c.indexCount; k += 3) {
      const UiVertex& a = l.vertices[c.firstVertex + l.indices[c.firstIndex + k]];
      const UiVertex& b = l.vertices[c.firstVertex + l.indices[c.firstIndex + k + 1]];
      const UiVertex& d = l.vertices[c.firstVertex + l.indices[c.firstIndex + k + 2]];
      if (!InTriangle(p, a.pos, b.pos, d.pos)) continue;
      // The first corner's colour stands for the whole triangle, and a sprite's mean colour for
      // its pixels, so gradients and picture detail are not seen.
      Color col = a.color;
      if (c.sprite) {
        const Color m = MeanOf(c.sprite.get());
        col = {col.r * m.r, col.g * m.g, col.b * m.b, col.a * m.a};
      }
      bg = Over(bg, col);
      // One blend per command: a point on the edge shared by two triangles of a quad would
      // otherwise be tinted twice by a translucent fill.
      break;
    }
  }
  return bg;
}

// Holds the state of one check. The draw list and the filter are kept by reference, so the object
// must not outlive the call that made it.
class Checker {
 public:
  Checker(GameObject* panel, const UiDrawList& drawn, const std::vector<UiRect>& ads,
          const std::function<bool(const GameObject*)>& skip)
      : panel_(panel), drawn_(drawn), skip_(skip) {
    for (const UiRect& r : ads) ads_.push_back({r.xMin(), r.yMin(), r.xMax(), r.yMax()});
    // try_emplace keeps the first index, so an object that issues several commands is ordered by
    // its earliest one that is not an outline.
    for (size_t i = 0; i < drawn.commands.size(); ++i)
      if (!drawn.commands[i].outline) order_.try_emplace(drawn.commands[i].source, i);
    w_ = static_cast<float>(Screen::width());
    h_ = static_cast<float>(Screen::height());
    // The canvas's own height sets the scale for all minimum sizes; without a canvas the full
    // screen height is used.
    Canvas* c = nullptr;
    if (RectTransform* rt = panel->GetComponent<RectTransform>()) c = rt->canvas();
    if (!c) c = panel->GetComponent<Canvas>();
    lines_ = c ? c->screenSize().y : h_;
  }

  // Good for one run only: Gather appends to the items and the problem list is moved out at the
  // end.
  std::vector<LayoutProblem> Run() {
    Gather();
    // Filtering comes after Gather, so a text may still point to a holder that was dropped;
    // Covered then finds no such item and returns false.
    DropSkipped();
    for (const Item& i : items_) {
      Placement(i);
      if (i.kind == Kind::Button) ButtonSize(i);
      if (i.kind == Kind::Text) TextRules(i);
    }
    Overlaps();
    return std::move(problems_);
  }

  bool Skipped(const GameObject* g) const { return skip_ && skip_(g); }

  void DropSkipped() {
    std::erase_if(items_, [this](const Item& i) { return Skipped(i.go); });
  }

 private:
  void Report(const std::string& element, const std::string& what) { problems_.push_back({element, what}); }

  size_t OrderOf(const GameObject* g) const {
    // Something that was not drawn is ordered after all commands, so it can never pass as a plate
    // lying under a drawn element.
    auto it = order_.find(g);
    return it == order_.end() ? drawn_.commands.size() : it->second;
  }

  // The order of the three passes matters: images are tested against the buttons already listed,
  // and texts look for a holder among both. The two counts mark where each earlier group ends.
  void Gather() {
    const float screenArea = w_ * h_;
    for (Button* b : panel_->GetComponentsInChildren<Button>()) {
      GameObject* g = b->gameObject();
      Vector2 c[4];
      if (!g->activeInHierarchy() || !Corners(g, c)) continue;
      items_.push_back({BoxOf(c), g, Kind::Button, nullptr, OrderOf(g), PathOf(g, panel_)});
    }
    const size_t buttons = items_.size();
    for (Image* img : panel_->GetComponentsInChildren<Image>()) {
      GameObject* g = img->gameObject();
      Vector2 c[4];
      // Leaves out the panel's own image, the faces of buttons, which are already listed, and
      // images too faint to see.
      if (!img->isActiveAndEnabled() || g == panel_ || g->GetComponent<Button>() || img->color.a < 0.05f) continue;
      if (!Corners(g, c) || Turned(c)) continue;
      const Box b = BoxOf(c);
      // At 1280x720 the limit is 460800 square pixels, so an 800x600 image counts as backdrop and
      // is not checked for overlaps.
      if (b.width() * b.height() > 0.5f * screenArea) continue;  // a backdrop
      // Icons inside a button belong to it and would only be reported as colliding with its label.
      bool inButton = false;
      for (size_t i = 0; i < buttons; ++i) inButton = inButton || Within(g, items_[i].go);
      if (inButton) continue;
      bool holdsText = false;
      for (Text* t : g->GetComponentsInChildren<Text>()) holdsText = holdsText || (t->isActiveAndEnabled() && !t->text.empty());
      items_.push_back({b, g, holdsText ? Kind::Card : Kind::Picture, nullptr, OrderOf(g), PathOf(g, panel_)});
    }
    const size_t holders = items_.size();
    for (Text* t : panel_->GetComponentsInChildren<Text>()) {
      GameObject* g = t->gameObject();
      Vector2 c[4];
      if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a < 0.05f || !Corners(g, c) || Turned(c)) continue;
      Item it{InkBox(t, BoxOf(c)), g, Kind::Text, nullptr, OrderOf(g), PathOf(g, panel_) + " '" + t->text + "'"};
      it.holder = HolderOf(g, holders);
      items_.push_back(it);
    }
  }

  // Finds the innermost button or card around the object: each candidate that lies within the best
  // so far replaces it, so a label in a button on a card gets the button. Pictures never hold a
  // text.
  GameObject* HolderOf(GameObject* g, size_t holders) const {
    GameObject* best = nullptr;
    if (!g) return nullptr;
    for (size_t i = 0; i < holders; ++i) {
      const Item& h = items_[i];
      if (h.kind == Kind::Picture || !Within(g, h.go)) continue;
      if (!best || Within(h.go, best)) best = h.go;
    }
    return best;
  }

  // Where a text's letters are: its lines as wrapped in its box, placed by its alignment.
  Box InkBox(Text* t, const Box& r) const {
    const Vector2 size = t->GetComponent<RectTransform>()->size();
    // Screen pixels per layout unit. A box with no width falls back to 1 to avoid dividing by
    // zero.
    const float scale = size.x > 0 ? r.width() / size.x : 1;
    const float font = t->FittedSize(size);
    const auto lines = t->Lines(size.x, font);
    float w = 0;
    for (const std::string& l : lines) w = std::max(w, MeasureTextWidth(l, font, t->bold));
    w *= scale;
    const float h = static_cast<float>(lines.size()) * font * t->lineSpacing * scale;
    // The alignment value is read as a 3 by 3 grid: remainder for the column, quotient for the
    // row. Value 4 gives 0.5 and 0.5, so 100 px of ink in a 200 px box starts 50 px in. Text
    // larger than its box sticks out on the side the alignment leaves free.
    const int a = static_cast<int>(t->alignment);
    const float fx = static_cast<float>(a % 3) * 0.5f;
    const float fy = static_cast<float>(a / 3) * 0.5f;  // upper, middle, lower (y grows up here)
    Box ink;
    ink.x0 = r.x0 + (r.width() - w) * fx;
    ink.x1 = ink.x0 + w;
    ink.y1 = r.y1 - (r.height() - h) * fy;
    ink.y0 = ink.y1 - h;
    return ink;
  }

  void Placement(const Item& i) {
    const Box& b = i.box;
    // Scenery may run off the edges; words, buttons and cards may not.
    if (i.kind != Kind::Picture && (b.x0 < -0.5f || b.y0 < -0.5f || b.x1 > w_ + 0.5f || b.y1 > h_ + 0.5f))
      Report(i.name, "leaves the screen");
    // The overlap must be deeper than half a pixel, and one report is enough however many ad views
    // cover the element.
    for (const Box& ad : ads_)
      if (Overlap(b, ad, -0.5f)) {
        Report(i.name, "lies under an ad view");
        break;
      }
  }

  // Judges the shorter side, since a wide but flat button is still hard to hit.
  void ButtonSize(const Item& i) {
    const float least = kButtonMin();
    const float side = std::min(i.box.width(), i.box.height());
    if (side + 0.5f < least)
      Report(i.name, "button " + Px(side) + " px, under " + Px(least) + " px (40 px at the 1280x720 scale)");
  }

  void TextRules(const Item& i) {
    Text* t = i.go->GetComponent<Text>();
    const Vector2 size = t->GetComponent<RectTransform>()->size();
    const float scale = ScaleOf(t);
    const float font = t->FittedSize(size);
    const float px = font * scale;
    const float least = LayoutCheck::kBodyPxAt1080 * lines_ / 1080.0f;
    if (px + 0.05f < least)
      Report(i.name, "text " + Px(px) + " px, under " + Px(least) + " px (18 px at 1080 lines)");
    // Lines come already wrapped to the box width, so a line still wider than the box holds
    // something that could not be broken.
    const auto lines = t->Lines(size.x, font);
    float widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, MeasureTextWidth(l, font, t->bold));
    if (widest > size.x + 0.5f)
      Report(i.name, "text runs past its box (" + Px(widest * scale) + " px in " + Px(size.x * scale) + ")");
    const float tall = static_cast<float>(lines.size()) * font * t->lineSpacing;
    // Allows 5 percent plus one unit, as the line height used here is only the font size times the
    // spacing.
    if (tall > size.y * 1.05f + 1)
      Report(i.name, "text taller than its box (" + std::to_string(lines.size()) + " lines, " + Px(tall * scale) +
                         " px in " + Px(size.y * scale) + ")");
    ContrastRule(i, t, px, least);
  }

  float ScaleOf(Text* t) const { return t->GetComponent<RectTransform>()->screenScale(); }

  void ContrastRule(const Item& i, Text* t, float px, float least) {
    // Looks for the text's first fill command; its index also limits which commands count as
    // background.
    size_t at = drawn_.commands.size();
    for (size_t k = 0; k < drawn_.commands.size(); ++k) {
      const UiDrawCommand& c = drawn_.commands[k];
      if (c.source == t->gameObject() && c.kind == UiDrawCommand::Kind::Text && !c.outline) {
        at = k;
        break;
      }
    }
    if (at == drawn_.commands.size()) return;  // not drawn (hidden by a group's alpha)
    const UiDrawCommand& c = drawn_.commands[at];
    // The sample point is the middle of that command's text, half its width and half a font size
    // from its position.
    const Vector2 p{c.position.x + MeasureTextWidth(c.text, c.fontSize, c.bold) * 0.5f, c.position.y + c.fontSize * 0.5f};
    const Color bg = Behind(drawn_, at, p);
    // Translucent ink is blended first, so faded text is judged by the colour that reaches the
    // screen.
    const Color ink = Over(bg, c.color);
    float ratio = LayoutCheck::Contrast(ink, bg);
    // A mostly opaque outline drawn before the fill also separates the letters from the
    // background, so the better of the two ratios counts.
    for (size_t k = 0; k < at; ++k) {
      const UiDrawCommand& o = drawn_.commands[k];
      if (o.source == t->gameObject() && o.outline && o.color.a >= 0.5f)
        ratio = std::max(ratio, LayoutCheck::Contrast(ink, Over(bg, o.color)));
    }
    // With a minimum of 18 px, text is large from 27 px, or from about 21 px when bold.
    const bool large = px >= least * 1.5f || (t->bold && px >= least * 1.17f);
    const float need = large ? LayoutCheck::kLargeContrast : LayoutCheck::kContrast;
    // The small slack lets a ratio of 4.496 pass as 4.5.
    if (ratio + 0.005f < need)
      Report(i.name, "contrast " + Ratio(ratio) + ":1, under " + Ratio(need) + ":1" + (large ? " (large title)" : ""));
  }

  // At 1080 lines this gives 60 px.
  float kButtonMin() const { return LayoutCheck::kButtonPxAt720 * lines_ / 720.0f; }

  // Parent and child may overlap when the outer one is a button or card. Pictures as parents are
  // handled in Overlaps.
  bool Nested(const Item& a, const Item& b) const {
    auto holds = [](const Item& h, const Item& x) { return h.kind != Kind::Text && h.kind != Kind::Picture && Within(x.go, h.go); };
    return holds(a, b) || holds(b, a);
  }

  // A plate: a box drawn before another, wholly around it (a label's backing set beside it).
  // A button is never a plate: words on another button's face read as its label.
  static bool Plate(const Item& under, const Item& over) {
    return (under.kind == Kind::Card || under.kind == Kind::Picture) && under.order < over.order &&
           Contains(under.box, over.box);
  }

  // A text on a card drawn over a picture is seen on the card, not on the picture.
  bool Covered(const Item& text, const Item& picture) const {
    if (!text.holder) return false;
    for (const Item& h : items_)
      if (h.go == text.holder) return h.order > picture.order && Contains(h.box, text.box);
    return false;
  }

  void Overlaps() {
    // Words keep half a percent of the band's height from other words.
    const float gap = lines_ / 200.0f;
    for (size_t i = 0; i < items_.size(); ++i)
      for (size_t j = i + 1; j < items_.size(); ++j) {
        // Pairs are visited once, so the tests below are made in both directions.
        const Item& a = items_[i];
        const Item& b = items_[j];
        const bool words = a.kind == Kind::Text || b.kind == Kind::Text;
        if ((a.kind == Kind::Picture || b.kind == Kind::Picture) && !words) continue;
        if (Nested(a, b) || Plate(a, b) || Plate(b, a)) continue;
        if (a.kind == Kind::Picture && (Within(b.go, a.go) || Covered(b, a))) continue;
        if (b.kind == Kind::Picture && (Within(a.go, b.go) || Covered(a, b))) continue;
        const bool bothWords = a.kind == Kind::Text && b.kind == Kind::Text;
        // At 1080 lines two texts need 5.4 px between them. A text and another element may touch,
        // and two buttons or cards may overlap by up to a pixel.
        if (!Overlap(a.box, b.box, bothWords ? gap : words ? 0.0f : -1.0f)) continue;
        // Named by the words, when one of the two is a text.
        if (b.kind == Kind::Text && a.kind != Kind::Text)
          Report(b.name, "overlaps " + a.name);
        else
          Report(a.name, "overlaps " + b.name);
      }
  }

  GameObject* panel_;
  const UiDrawList& drawn_;
  const std::function<bool(const GameObject*)>& skip_;
  std::vector<Box> ads_;
  std::unordered_map<const GameObject*, size_t> order_;
  std::vector<Item> items_;
  std::vector<LayoutProblem> problems_;
  float w_ = 0, h_ = 0, lines_ = 0;
};

}  // namespace

// The order of the arguments does not matter: equal colours give 1, and white with black gives
// 1.05 / 0.05 = 21. Alpha is ignored, so blend translucent colours first.
float LayoutCheck::Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<LayoutProblem> LayoutCheck::Check(GameObject* panel, const UiDrawList& drawn,
                                              const std::vector<UiRect>& adViews,
                                              const std::function<bool(const GameObject*)>& skip) {
  // A missing or hidden panel has nothing to check and reports no problems.
  if (!panel || !panel->activeInHierarchy()) return {};
  return Checker(panel, drawn, adViews, skip).Run();
}

}  // namespace gs
