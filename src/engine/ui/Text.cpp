#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalk.h"

namespace gs {

float EstimateTextWidth(std::string_view text, float fontPx, bool bold) {
  size_t codepoints = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++codepoints;
  return static_cast<float>(codepoints) * fontPx * (bold ? 0.6f : 0.55f);
}

float MeasureTextWidth(std::string_view text, float fontPx, bool bold) {
  if (UiSystem* ui = UiSystem::current()) return ui->MeasureText(text, fontPx, bold);
  return EstimateTextWidth(text, fontPx, bold);
}

// Words are joined by the spaces between them, so every line is a piece of `text` itself
// and can be handed out as a view, with nothing copied.
template <class Fn>
static void ForEachLine(const Text& t, float widthPx, float fontPx, Fn&& fn) {
  const std::string& text = t.text;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view para(text.data() + start, (nl == std::string::npos ? text.size() : nl) - start);
    if (!t.wrap || widthPx <= 0 || MeasureTextWidth(para, fontPx, t.bold) <= widthPx) {
      fn(para);
    } else {
      size_t lineStart = 0, lineEnd = 0;  // the line so far: para[lineStart, lineEnd)
      size_t i = 0;
      while (i < para.size()) {
        size_t sp = para.find(' ', i);
        const size_t wordEnd = sp == std::string_view::npos ? para.size() : sp;
        if (lineEnd == lineStart) {
          lineStart = i;  // an empty line takes the word as it is
        } else if (MeasureTextWidth(para.substr(lineStart, wordEnd - lineStart), fontPx, t.bold) > widthPx) {
          fn(para.substr(lineStart, lineEnd - lineStart));
          lineStart = i;
        }
        lineEnd = wordEnd;
        if (sp == std::string_view::npos) break;
        i = sp + 1;
      }
      fn(para.substr(lineStart, lineEnd - lineStart));
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

float Text::FittedSize(Vector2 box) const {
  auto fits = [&](float size) {
    float widest = 0;
    size_t lines = 0;
    ForEachLine(*this, box.x, size, [&](std::string_view line) {
      widest = std::max(widest, MeasureTextWidth(line, size, bold));
      ++lines;
    });
    return widest <= box.x + 0.5f && static_cast<float>(lines) * size * lineSpacing <= box.y * 1.05f + 1;
  };
  if (!shrinkToFit || text.empty() || box.x <= 0 || fits(fontSize)) return fontSize;
  // Coarse steps down: a handful of measures, only for a text that overflows.
  for (float k = 0.95f; k > minShrink; k -= 0.05f)
    if (fits(fontSize * k)) return fontSize * k;
  return fontSize * minShrink;
}

std::vector<std::string> Text::Lines(float widthPx, float fontPx) const {
  std::vector<std::string> lines;
  ForEachLine(*this, widthPx, fontPx, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

Vector2 Text::preferredSize() const {
  // Measured at a large size and scaled, so the estimate is independent of the screen.
  const float px = 100.0f;
  float w = 0;
  size_t start = 0, lines = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para(text.data() + start, (nl == std::string::npos ? text.size() : nl) - start);
    w = std::max(w, MeasureTextWidth(para, px, bold));
    ++lines;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return {w / px * fontSize, static_cast<float>(lines) * fontSize * lineSpacing};
}

void Text::Populate(UiDrawList& out, const UiElement& el, Color c, Vector2 offsetPx, bool outline) const {
  if (text.empty()) return;
  const UiRect r = el.frame.rect();
  const float scale = el.pixelScale();
  const float fontPx = FittedSize(r.size()) * scale;
  if (fontPx <= 0.5f) return;
  // The unrotated box around the element's centre, in draw coordinates (y down).
  Vector2 centre = el.ToDraw(r.center(), offsetPx);
  float boxW = r.width * scale, boxH = r.height * scale;
  float left = centre.x - boxW * 0.5f, top = centre.y - boxH * 0.5f;
  // Lines are views into `text`, gathered in a buffer kept from call to call, with room from
  // the start for more lines than a screen's text box holds: a long notice that first shows
  // in the middle of play must not grow it.
  static std::vector<std::string_view> lines = [] {
    std::vector<std::string_view> v;
    v.reserve(64);
    return v;
  }();
  lines.clear();
  ForEachLine(*this, boxW, fontPx, [](std::string_view line) { lines.push_back(line); });
  const float lineH = fontPx * lineSpacing;
  const float blockH = lineH * static_cast<float>(lines.size());
  const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float y = row == 0 ? top : row == 1 ? top + (boxH - blockH) * 0.5f : top + boxH - blockH;
  for (std::string_view line : lines) {
    float w = MeasureTextWidth(line, fontPx, bold);
    float x = col == 0 ? left : col == 1 ? left + (boxW - w) * 0.5f : left + boxW - w;
    if (!line.empty()) {
      UiDrawCommand& cmd = out.AddCommand(UiDrawCommand::Kind::Text, el.go);
      cmd.outline = outline;
      cmd.text.assign(line);
      cmd.position = {x, y};
      cmd.fontSize = fontPx;
      cmd.color = c;
      cmd.bold = bold;
    }
    y += lineH;
  }
}

}  // namespace gs
