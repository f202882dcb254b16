/*
 * Turns a level's prize definition into a reward record, and draws the small prize pictures in
 * code rather than loading them. A picture lookup goes through a cache keyed by name; on a miss
 * the name picks two shape functions, which are sampled at each pixel to fill an RGBA buffer. The
 * shapes are signed distances turned into coverage, which gives them soft edges.
 */
#include "scenes/content/PrizeReward.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/loop/Statics.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace gs {

namespace {

constexpr int kSize = 64;

// The map lives inside the function, so it is built on first use and cannot be reached before it
// exists.
std::map<std::string, std::shared_ptr<Sprite>>& Pictures() {
  static std::map<std::string, std::shared_ptr<Sprite>> m;
  return m;
}

// Coverage of a pixel by a shape given as a signed distance in pixels (negative inside).
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// A picture of one colour shaped by `shape` (x, y in pixels from the centre, y up; 0..1),
// with an inner mark in `mark` where `inner` covers.
std::shared_ptr<Sprite> Paint(const std::string& name, Color fill, Color mark,
                              const std::function<float(float, float)>& shape,
                              const std::function<float(float, float)>& inner) {
  auto s = Sprite::Named(name, {kSize, kSize});
  s->width = s->height = kSize;
  s->rgba.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Samples at pixel centres and flips y, since row 0 is the top: pixel (0, 0) becomes (-31.5,
      // 31.5).
      const float px = static_cast<float>(x) + 0.5f - kSize * 0.5f, py = kSize * 0.5f - (static_cast<float>(y) + 0.5f);
      const float a = shape(px, py), m = inner(px, py);
      const Color c = Color::Lerp(fill, mark, m);
      uint8_t* p = &s->rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
      p[0] = static_cast<uint8_t>(std::lround(c.r * 255));
      p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
      p[2] = static_cast<uint8_t>(std::lround(c.b * 255));
      p[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  return s;
}

float Disc(float x, float y, float r) { return Cover(std::sqrt(x * x + y * y) - r); }
// A band of width w centred on radius r: r = 19 and w = 4 cover 17 to 21 pixels from the centre.
float Ring(float x, float y, float r, float w) { return Cover(std::fabs(std::sqrt(x * x + y * y) - r) - w * 0.5f); }
float Diamond(float x, float y, float r) { return Cover((std::fabs(x) * 1.4f + std::fabs(y)) - r); }
// A flame: a disc below with a point rising from it.
float Flame(float x, float y) {
  const float body = Disc(x, y + 10, 18);
  // At y = -10 the half-width is 18 * 38 / 38 = 18, the disc's own radius, so the sides join it
  // without a step; it narrows to 0 at y = 28.
  const float tip = y > -10 ? Cover(std::fabs(x) - 18.0f * (28 - y) / 38.0f) * Cover(y - 28) : 0;
  return std::max(body, tip);
}
// A bolt of light: a slanted bar.
float Bolt(float x, float y) { return Cover(std::fabs(x - y * 0.35f) - 7) * Cover(std::fabs(y) - 28); }

std::shared_ptr<Sprite> Draw(const std::string& name) {
  auto none = [](float, float) { return 0.0f; };
  if (name == "coin")
    return Paint(name, Color::Hex(0xFFD23F), Color::Hex(0xC98B00), [](float x, float y) { return Disc(x, y, 28); },
                 [](float x, float y) { return Ring(x, y, 19, 4); });
  if (name == "crystal")
    return Paint(name, Color::Hex(0x9BF6FF), Color::Hex(0x3FA7D6), [](float x, float y) { return Diamond(x, y, 30); },
                 [](float x, float) { return Cover(std::fabs(x) - 1.5f); });
  if (name == "rage")
    return Paint(name, Color::Hex(0xE76F51), Color::Hex(0xFFD23F), Flame, [](float x, float y) { return Disc(x, y + 10, 8); });
  if (name == "beam")
    return Paint(name, Color::Hex(0xF4A261), Color::white(), [](float x, float y) { return Disc(x, y, 28); }, Bolt);
  return Paint(name, Color::white(), Color::white(), [](float x, float y) { return Disc(x, y, 26); }, none);
}

}  // namespace

// Drops the cache's references only; a caller that still holds a picture keeps it.
GS_RESET_STATICS(PrizePictures) { Pictures().clear(); }

std::shared_ptr<Sprite> PrizePicture(const std::string& name) {
  auto& m = Pictures();
  auto it = m.find(name);
  // Draws only on a miss, so rewards with the same picture name share one sprite.
  if (it == m.end()) it = m.emplace(name, Draw(name)).first;
  return it->second;
}

Tovi_Reward RewardOf(const PrizeDef& p) {
  Tovi_Reward r;
  r._name = p._name;
  r.value = p.value;
  // An empty name means no picture at all, not the plain disc.
  r._sp = p._sp.empty() ? nullptr : PrizePicture(p._sp);
  r.addValue = p.addValue;
  r.prefsValue = p.prefsValue;
  r.priority = p.priority;
  return r;
}

}  // namespace gs
