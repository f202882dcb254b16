#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/hub/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"

namespace gs {

namespace {

constexpr size_t kCoveredKept = 8;

// Where a widget is on screen: its centre and half size in pixels (origin bottom-left).
bool ScreenPlace(const Selectable* s, Vector2& centre, Vector2& half) {
  UiFrame f;
  if (!ComputeUiFrame(s->gameObject(), f) || !f.canvas || f.canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay)
    return false;
  const CanvasMapping map(f.canvas);
  const UiRect r = f.rect();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vector2 p : {r.min(), r.max(), Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMin()}}) {
    const Vector2 q = map.ToScreen(f.toCanvas.Apply(p));
    lo = {std::fmin(lo.x, q.x), std::fmin(lo.y, q.y)};
    hi = {std::fmax(hi.x, q.x), std::fmax(hi.y, q.y)};
  }
  centre = (lo + hi) * 0.5f;
  half = (hi - lo) * 0.5f;
  return true;
}

}  // namespace

Selectable* UiFocus::focused() const { return focused_.get(); }

void UiFocus::SetFocus(Selectable* s) {
  focused_ = s;
  visible_ = s != nullptr;
}

bool UiFocus::TapReaches(const Selectable* s) {
  if (!s || !s->IsInteractable()) return false;
  Vector2 centre, half;
  if (!ScreenPlace(s, centre, half)) return false;
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(Screen::width()) ||
      centre.y > static_cast<float>(Screen::height()))
    return false;
  const UiSystem* ui = UiSystem::current();
  GameObject* hit = ui ? ui->Raycast(centre) : nullptr;
  return hit && UiSystem::HandlerFor(hit) == s;
}

void UiFocus::CollectCandidates() {
  candidates_.clear();
  for (Selectable* s : Selectable::enabledSelectables()) {
    Candidate c{s, {}, {}};
    if (Reachable(s) && ScreenPlace(s, c.centre, c.half)) candidates_.push_back(c);
  }
  // Reading order: rows from the top, then left to right; widgets whose centres lie within
  // half the smaller height of each other share a row.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    const float tolerance = std::fmin(a.half.y, b.half.y);
    if (std::fabs(a.centre.y - b.centre.y) > tolerance) return a.centre.y > b.centre.y;
    return a.centre.x < b.centre.x;
  });
}

Selectable* UiFocus::Default() const {
  for (const Candidate& c : candidates_)
    if (c.s->focusFirst) return c.s;
  return candidates_.empty() ? nullptr : candidates_.front().s;
}

Selectable* UiFocus::Restore() {
  // The newest widget of the history that can be reached again: its screen is back on top.
  for (auto it = covered_.rbegin(); it != covered_.rend(); ++it) {
    Selectable* s = it->get();
    if (!Reachable(s)) continue;
    covered_.erase(std::next(it).base(), covered_.end());
    return s;
  }
  return nullptr;
}

Selectable* UiFocus::Towards(Dir d) const {
  const Selectable* from = focused();
  const Candidate* here = nullptr;
  for (const Candidate& c : candidates_)
    if (c.s == from) here = &c;
  if (!here) return nullptr;
  const Vector2 axis = d == Dir::Up ? Vector2{0, 1} : d == Dir::Down ? Vector2{0, -1} : d == Dir::Left ? Vector2{-1, 0}
                                                                                                     : Vector2{1, 0};
  Selectable* best = nullptr;
  float bestScore = 1e30f;
  for (const Candidate& c : candidates_) {
    if (c.s == from) continue;
    const Vector2 v = c.centre - here->centre;
    const float along = v.x * axis.x + v.y * axis.y;
    if (along <= 1) continue;
    const float across = std::fabs(v.x * axis.y - v.y * axis.x);
    // Straight ahead wins over nearer but far to the side.
    const float score = along + 2.5f * across;
    if (score < bestScore) {
      bestScore = score;
      best = c.s;
    }
  }
  return best;
}

Selectable* UiFocus::Step(int delta) const {
  if (candidates_.empty()) return nullptr;
  const int n = static_cast<int>(candidates_.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (candidates_[static_cast<size_t>(i)].s == focused()) at = i;
  if (at < 0) return Default();
  return candidates_[static_cast<size_t>(((at + delta) % n + n) % n)].s;
}

UiFocus::Dir UiFocus::HeldDirection(InputSystem& in) const {
  const bool up = in.GetKey(Key::UpArrow) || in.GetPadButton(PadButton::DpadUp);
  const bool down = in.GetKey(Key::DownArrow) || in.GetPadButton(PadButton::DpadDown);
  const bool left = in.GetKey(Key::LeftArrow) || in.GetPadButton(PadButton::DpadLeft);
  const bool right = in.GetKey(Key::RightArrow) || in.GetPadButton(PadButton::DpadRight);
  if (up != down) return up ? Dir::Up : Dir::Down;
  if (left != right) return left ? Dir::Left : Dir::Right;
  // The left stick as the pads report it ("Vertical" is +1 forwards); not the buttons the
  // player bound to walking, which stay out of the ring's way.
  const float x = in.GetStick(AxisId::Horizontal);
  const float y = in.GetStick(AxisId::Vertical);
  if (std::fmax(std::fabs(x), std::fabs(y)) < kStickThreshold) return Dir::None;
  if (std::fabs(y) >= std::fabs(x)) return y > 0 ? Dir::Up : Dir::Down;
  return x < 0 ? Dir::Left : Dir::Right;
}

bool UiFocus::Press(Selectable* s) const {
  if (!s || dynamic_cast<Slider*>(s)) return false;
  Vector2 centre, half;
  if (!ScreenPlace(s, centre, half)) return false;
  PointerEvent e;
  e.position = e.pressPosition = centre;
  s->OnPointerClick(e);
  return true;
}

void UiFocus::Update(InputSystem& in, bool typingEnded) {
  if (in.primary().down || in.GetMouseButtonDown(0)) visible_ = false;
  // A direction counts when it starts, then again while held, after a pause.
  const Dir dir = HeldDirection(in);
  const float now = Time::unscaledTime();
  bool move = false;
  if (dir != held_) {
    move = dir != Dir::None;
    nextRepeat_ = now + kRepeatDelay;
  } else if (dir != Dir::None && now >= nextRepeat_) {
    move = true;
    nextRepeat_ = now + kRepeatEvery;
  }
  held_ = dir;
  if (typingEnded) return;
  const bool tab = in.GetKeyDown(Key::Tab);
  const bool press = in.GetKeyDown(Key::Return) || in.GetKeyDown(Key::Space) || in.GetPadButtonDown(PadButton::A);
  const bool asked = move || tab || press;

  Selectable* current = focused();
  const bool lost = !Reachable(current);
  if (lost && (current || visible_ || asked)) {
    // A panel opened over it or in its place: back there, it gets the focus again. The
    // history is a stack: going back drops what was newer, so a panel opened anew starts
    // at its first widget.
    if (current) {
      std::erase_if(covered_, [current](const Handle<Selectable>& h) { return !h || h.get() == current; });
      covered_.push_back(current);
      if (covered_.size() > kCoveredKept) covered_.erase(covered_.begin());
    }
    CollectCandidates();
    Selectable* back = Restore();
    focused_ = back ? back : Default();
    current = focused();
  }
  if (!asked) return;
  // The first key after the pointer (or after nothing had the focus) only shows the ring.
  if (!visible_ || lost) {
    visible_ = current != nullptr;
    return;
  }
  if (press) {
    Press(current);
    return;
  }
  if (move) {
    if (auto* slider = dynamic_cast<Slider*>(current); slider && (dir == Dir::Left || dir == Dir::Right)) {
      const float step = (slider->maxValue() - slider->minValue()) / 20.0f;
      slider->SetValue(slider->value() + (dir == Dir::Right ? step : -step));
      return;
    }
    CollectCandidates();
    if (Selectable* next = Towards(dir)) focused_ = next;
    return;
  }
  CollectCandidates();
  if (Selectable* next = Step(in.GetKey(Key::LeftShift) || in.GetKey(Key::RightShift) ? -1 : 1)) focused_ = next;
}

void UiFocus::AppendRing(UiDrawList& out, const Canvas* canvas) const {
  const Selectable* s = focused();
  if (!visible_ || !s || !s->gameObject()->activeInHierarchy()) return;
  UiFrame f;
  if (!ComputeUiFrame(s->gameObject(), f) || f.canvas != canvas) return;
  Vector2 centre, half;
  if (!ScreenPlace(s, centre, half)) return;
  const float h = static_cast<float>(Screen::height());
  const float px = std::fmax(3.0f, std::round(std::fmin(half.x, half.y) * 0.08f));
  const float gap = px;
  // Outer and inner edges in draw-list pixels (origin top-left).
  const float x0 = centre.x - half.x - gap - px, x1 = centre.x + half.x + gap + px;
  const float y0 = h - (centre.y + half.y + gap + px), y1 = h - (centre.y - half.y - gap - px);
  const float pulse = 0.8f + 0.2f * std::sin(Time::unscaledTime() * 6.0f);
  const Color colour{1.0f, 0.86f, 0.25f, pulse};
  const size_t firstVertex = out.vertices.size(), firstIndex = out.indices.size();
  auto quad = [&](float ax, float ay, float bx, float by) {
    const auto base = static_cast<uint16_t>(out.vertices.size() - firstVertex);
    out.vertices.push_back({{ax, ay}, {}, colour});
    out.vertices.push_back({{bx, ay}, {}, colour});
    out.vertices.push_back({{bx, by}, {}, colour});
    out.vertices.push_back({{ax, by}, {}, colour});
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(static_cast<uint16_t>(base + i));
  };
  quad(x0, y0, x1, y0 + px);  // top
  quad(x0, y1 - px, x1, y1);  // bottom
  quad(x0, y0 + px, x0 + px, y1 - px);  // left
  quad(x1 - px, y0 + px, x1, y1 - px);  // right
  UiDrawCommand& cmd = out.AddCommand(UiDrawCommand::Kind::Mesh, s->gameObject());
  cmd.firstVertex = static_cast<uint32_t>(firstVertex);
  cmd.vertexCount = static_cast<uint32_t>(out.vertices.size() - firstVertex);
  cmd.firstIndex = static_cast<uint32_t>(firstIndex);
  cmd.indexCount = static_cast<uint32_t>(out.indices.size() - firstIndex);
}

}  // namespace gs
