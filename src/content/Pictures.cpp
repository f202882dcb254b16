/*
 * Paints the game's pictures in code and hands them out as sprites. A painter lays shapes on a
 * float canvas from back to front, and the canvas is then converted to 8-bit pixels. Fixed
 * pictures come from one registry of names and painters, which also answers which names exist.
 * Banners, icons and wheel faces depend on arguments and are cached under a key built from them.
 * Cached sprites are shared between callers, so a change to one shows wherever it is used.
 */
#include "content/Pictures.h"

#include <cstdio>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/ui/Sprite.h"

namespace gs {

namespace {

// A small software canvas: shapes given by signed distances (negative inside), blended
// over what is there with anti-aliased edges.
struct Canvas {
  int w, h;
  float scale;            // pixels per unit of the shapes' coordinates
  std::vector<float> px;  // premultiplied rgba
  Canvas(int width, int height, float pixelsPerUnit = 1)
      : w(width), h(height), scale(pixelsPerUnit), px(static_cast<size_t>(width) * height * 4, 0.0f) {}

  // Calls dist for each pixel of the canvas, so the cost grows with canvas area and not with the
  // size of the shape. Later shapes cover earlier ones, which makes the order of calls in a
  // painter part of the picture.
  void Shape(const std::function<float(float, float)>& dist, Color c) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Samples at the pixel's centre, converted to shape units: at scale 2, pixel 0 is sampled
        // at 0.25.
        const float fx = (static_cast<float>(x) + 0.5f) / scale, fy = (static_cast<float>(y) + 0.5f) / scale;
        // Multiplying by scale turns the distance into pixels, so the soft edge is one pixel wide
        // at any scale. A centre on the edge gets half cover, one half a pixel inside gets full
        // cover, and half a pixel outside gets none. The colour's alpha then scales the result.
        const float cover = std::clamp(0.5f - dist(fx, fy) * scale, 0.0f, 1.0f) * c.a;
        if (cover <= 0) continue;
        float* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        // Source-over blending on premultiplied values: the new colour is weighted by its cover
        // and the old pixel keeps the rest.
        p[0] = c.r * cover + p[0] * (1 - cover);
        p[1] = c.g * cover + p[1] * (1 - cover);
        p[2] = c.b * cover + p[2] * (1 - cover);
        p[3] = cover + p[3] * (1 - cover);
      }
  }
  void Disc(float cx, float cy, float r, Color c) {
    Shape([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, c);
  }
  // The width is centred on the radius: radius 42 with width 6 covers 39 to 45.
  void Ring(float cx, float cy, float r, float width, Color c) {
    Shape([=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f; }, c);
  }
  void Box(float x0, float y0, float x1, float y1, float round, Color c) {
    // The half extents are shrunk by the corner radius, which the distance adds back on each side.
    // The coin's bar from 56 to 72 with radius 6 has a half width of 2 here. The radius must not
    // exceed half the shorter side, or an extent turns negative.
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hx = (x1 - x0) * 0.5f - round, hy = (y1 - y0) * 0.5f - round;
    Shape(
        [=](float x, float y) {
          const float dx = std::max(std::fabs(x - cx) - hx, 0.0f), dy = std::max(std::fabs(y - cy) - hy, 0.0f);
          return std::hypot(dx, dy) - round;
        },
        c);
  }
  // A convex polygon, points in either winding.
  void Poly(std::vector<std::pair<float, float>> pts, Color c) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto [ax, ay] = pts[i];
      auto [bx, by] = pts[(i + 1) % pts.size()];
      area += ax * by - bx * ay;
    }
    // The sign of the doubled area gives the winding, and side flips the distances so that the
    // inside is negative either way. For an edge from (0, 0) to (10, 0) with positive area, the
    // point (5, 3) gets -3.
    const float side = area > 0 ? 1.0f : -1.0f;
    Shape(
        [pts, side](float x, float y) {
          float d = -1e9f;
          for (size_t i = 0; i < pts.size(); ++i) {
            auto [ax, ay] = pts[i];
            auto [bx, by] = pts[(i + 1) % pts.size()];
            // The lower limit on the length avoids a division by zero when two neighbouring points
            // coincide.
            const float ex = bx - ax, ey = by - ay, len = std::max(std::hypot(ex, ey), 1e-6f);
            d = std::max(d, side * ((x - ax) * ey - (y - ay) * ex) / len);
          }
          return d;
        },
        c);
  }
  // Overwrites the canvas instead of blending and ignores the colours' alpha, so it has to come
  // before any shape. Dividing by h - 1 gives the last row exactly the bottom colour and needs a
  // height of at least 2.
  void Gradient(Color top, Color bottom) {
    for (int y = 0; y < h; ++y) {
      const float t = static_cast<float>(y) / static_cast<float>(h - 1);
      for (int x = 0; x < w; ++x) {
        float* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = top.r + (bottom.r - top.r) * t;
        p[1] = top.g + (bottom.g - top.g) * t;
        p[2] = top.b + (bottom.b - top.b) * t;
        p[3] = 1;
      }
    }
  }
  // Divides the colour by alpha again, since the sprite gets straight alpha. A half-covered pure
  // red pixel, stored as 0.5, 0, 0, 0.5, becomes 255, 0, 0, 128. Fully transparent pixels become
  // black to avoid dividing by zero.
  std::shared_ptr<Sprite> ToSprite(const std::string& name) const {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = w;
    s->height = h;
    s->size = {static_cast<float>(w), static_cast<float>(h)};
    s->rgba.resize(px.size());
    for (size_t i = 0; i < px.size(); i += 4) {
      const float a = px[i + 3];
      for (int k = 0; k < 3; ++k)
        s->rgba[i + k] = static_cast<uint8_t>(std::lround(std::clamp(a > 0 ? px[i + k] / a : 0.0f, 0.0f, 1.0f) * 255));
      s->rgba[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
    }
    return s;
  }
};

// The side of the square the registered painters and Face draw on; their fixed coordinates assume
// 128 units.
constexpr int kSize = 128;
const Color kInk = Color::Hex(0x14213D);

// The face is smaller than the dark disc and sits 4 units higher, so the rim shows 6 units at the
// bottom, from 114 to 120, and none at the top.
void Coin(Canvas& c) {
  c.Disc(64, 64, 56, Color::Hex(0xB8860B));
  c.Disc(64, 60, 54, Color::Hex(0xFFD23F));
  c.Ring(64, 60, 42, 6, Color::Hex(0xE0A800));
  c.Box(56, 34, 72, 86, 6, Color::Hex(0xFFF3B0));
}

void Crystal(Canvas& c) {
  c.Poly({{64, 8}, {112, 48}, {64, 120}, {16, 48}}, Color::Hex(0x1E88E5));
  c.Poly({{64, 8}, {88, 48}, {64, 120}, {40, 48}}, Color::Hex(0x4FC3F7));
  c.Poly({{64, 14}, {80, 44}, {48, 44}}, Color::Hex(0xE1F5FE));
}

// The liquid is drawn over the glass and placed lower, leaving 10 units of glass above it but only
// 2 below.
void Bottle(Canvas& c, Color liquid) {
  c.Box(52, 8, 76, 24, 4, Color::Hex(0xB08968));
  c.Box(54, 22, 74, 46, 4, Color::Hex(0xDDEEFF, 0.9f));
  c.Disc(64, 84, 38, Color::Hex(0xDDEEFF, 0.9f));
  c.Disc(64, 88, 32, liquid);
  c.Disc(52, 76, 8, Color::Hex(0xFFFFFF, 0.7f));
}

void Flame(Canvas& c) {
  c.Disc(64, 84, 36, Color::Hex(0xFF5400));
  c.Poly({{64, 6}, {98, 74}, {30, 74}}, Color::Hex(0xFF5400));
  c.Disc(64, 92, 22, Color::Hex(0xFFBD00));
  c.Poly({{64, 40}, {84, 88}, {44, 88}}, Color::Hex(0xFFBD00));
}

// The zigzag is concave, so it is built from three convex pieces. They overlap by 4 units, at 54
// to 58 and 62 to 66, so that no soft edge shows as a seam.
void Bolt(Canvas& c) {
  c.Disc(64, 64, 58, Color::Hex(0x0B3C5D));
  c.Poly({{72, 10}, {88, 10}, {66, 58}, {50, 58}}, Color::Hex(0x4CC9F0));
  c.Poly({{40, 54}, {92, 54}, {74, 66}, {40, 66}}, Color::Hex(0x4CC9F0));
  c.Poly({{74, 62}, {58, 118}, {46, 118}, {60, 62}}, Color::Hex(0x4CC9F0));
}

void Chest(Canvas& c) {
  c.Box(14, 44, 114, 112, 10, Color::Hex(0x8D5524));
  c.Box(14, 30, 114, 62, 12, Color::Hex(0xA0522D));
  c.Box(14, 58, 114, 66, 0, Color::Hex(0xFFD23F));
  c.Box(56, 52, 72, 76, 3, Color::Hex(0xFFD23F));
}

void SpinIcon(Canvas& c) {
  const Color seg[] = {Color::Hex(0xE63946), Color::Hex(0xFFD23F), Color::Hex(0x2A9D8F), Color::Hex(0x457B9D)};
  // Eight wedges of an eighth turn (0.785398 radians). Four colours go evenly into eight, so
  // neighbours differ even where the last wedge meets the first.
  for (int i = 0; i < 8; ++i) {
    const float a0 = static_cast<float>(i) * 0.785398f, a1 = a0 + 0.785398f;
    c.Poly({{64, 64}, {64 + 56 * std::cos(a0), 64 + 56 * std::sin(a0)}, {64 + 56 * std::cos(a1), 64 + 56 * std::sin(a1)}},
           seg[i % 4]);
  }
  c.Ring(64, 64, 56, 6, Color::white());
  c.Disc(64, 64, 10, Color::white());
}

// A creature's face: a head in its colour, eyes, horns or ears by variant, a toothy grin.
void Face(Canvas& c, int n) {
  const Color skins[] = {Color::Hex(0x43AA8B), Color::Hex(0xF3722C), Color::Hex(0x577590), Color::Hex(0xF9C74F),
                         Color::Hex(0x90BE6D), Color::Hex(0xF94144), Color::Hex(0x9B5DE5), Color::Hex(0x00BBF9)};
  const Color skin = skins[n % 8];
  c.Disc(64, 64, 62, Color::Hex(0x1D3557));
  // Even numbers get horns and odd ones ears, both drawn before the head so that it covers their
  // base. Colour, horns and eye height come from separate remainders: number 3 has ears, the
  // fourth colour and eyes raised to 58.
  if (n % 2 == 0) {
    c.Poly({{30, 44}, {22, 8}, {48, 30}}, Color::Hex(0xF1FAEE));
    c.Poly({{98, 44}, {80, 30}, {106, 8}}, Color::Hex(0xF1FAEE));
  } else {
    c.Disc(28, 36, 16, skin);
    c.Disc(100, 36, 16, skin);
  }
  c.Box(22, 30, 106, 110, 26, skin);
  const float eyeY = n % 3 == 0 ? 58 : 62;
  for (float x : {46.0f, 82.0f}) {
    c.Disc(x, eyeY, 12, Color::white());
    c.Disc(x + 2, eyeY + 2, 6, kInk);
  }
  c.Box(40, 84, 88, 98, 6, kInk);
  for (float x : {46.0f, 58.0f, 70.0f, 82.0f}) c.Poly({{x - 5, 84}, {x + 5, 84}, {x, 92}}, Color::white());
}

using Painter = std::function<void(Canvas&)>;
// The single source for the names: Has, Get and Names all read it, so a picture added here is
// known to each of them. The map is sorted, which makes Names alphabetical and not in the order
// written below.
const std::map<std::string, Painter>& Painters() {
  static const std::map<std::string, Painter> p = [] {
    std::map<std::string, Painter> m = {
        {"coin", Coin},
        {"crystal", Crystal},
        {"bottle_speed", [](Canvas& c) { Bottle(c, Color::Hex(0xE040FB)); }},
        {"bottle_damage", [](Canvas& c) { Bottle(c, Color::Hex(0x00E5FF)); }},
        {"charge_rage", Flame},
        {"charge_beam", Bolt},
        {"chest", Chest},
        {"spin", SpinIcon},
    };
    // Each painter captures its own copy of i, as it runs long after the loop has ended.
    for (int i = 0; i < 8; ++i) m["avatar_" + std::to_string(i)] = [i](Canvas& c) { Face(c, i); };
    return m;
  }();
  return p;
}

// Draws around (cx, cy) with s as the half size, so one drawing serves banner and icon. A name
// that matches no earlier branch falls through to the last one instead of failing.
void Motif(Canvas& c, const std::string& motif, float cx, float cy, float s, Color accent) {
  const Color light = Color::Hex(0xF1FAEE);
  if (motif == "rocket") {
    c.Poly({{cx, cy - s}, {cx + s * 0.35f, cy - s * 0.2f}, {cx + s * 0.35f, cy + s * 0.6f}, {cx - s * 0.35f, cy + s * 0.6f},
            {cx - s * 0.35f, cy - s * 0.2f}},
           light);
    c.Disc(cx, cy - s * 0.1f, s * 0.18f, accent);
    c.Poly({{cx - s * 0.2f, cy + s * 0.6f}, {cx + s * 0.2f, cy + s * 0.6f}, {cx, cy + s}}, Color::Hex(0xFFBD00));
  } else if (motif == "fish") {
    c.Disc(cx - s * 0.1f, cy, s * 0.55f, light);
    c.Poly({{cx + s * 0.3f, cy}, {cx + s, cy - s * 0.5f}, {cx + s, cy + s * 0.5f}}, light);
    c.Disc(cx - s * 0.35f, cy - s * 0.1f, s * 0.1f, accent);
  } else if (motif == "castle") {
    c.Box(cx - s * 0.8f, cy - s * 0.2f, cx + s * 0.8f, cy + s * 0.8f, 0, light);
    for (float dx : {-0.8f, 0.4f}) c.Box(cx + s * dx, cy - s * 0.8f, cx + s * (dx + 0.4f), cy + s * 0.8f, 0, light);
    c.Box(cx - s * 0.2f, cy + s * 0.3f, cx + s * 0.2f, cy + s * 0.8f, s * 0.2f, accent);
  } else if (motif == "car") {
    c.Box(cx - s, cy - s * 0.1f, cx + s, cy + s * 0.45f, s * 0.15f, light);
    c.Box(cx - s * 0.5f, cy - s * 0.55f, cx + s * 0.5f, cy, s * 0.15f, light);
    for (float dx : {-0.55f, 0.55f}) c.Disc(cx + s * dx, cy + s * 0.5f, s * 0.25f, kInk);
  } else {  // "star"
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 5; ++i) {
      const float a = -1.5708f + static_cast<float>(i) * 2.5133f;
      pts.push_back({cx + s * std::cos(a), cy + s * std::sin(a)});
    }
    // A five-pointed star is two overlapping convex shapes: its inner pentagon and points.
    for (int i = 0; i < 5; ++i)
      c.Poly({{cx, cy}, pts[static_cast<size_t>(i)], pts[static_cast<size_t>((i + 2) % 5)]}, light);
    c.Disc(cx, cy, s * 0.2f, accent);
  }
}

}  // namespace

const std::vector<std::string>& Pictures::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [k, v] : Painters()) n.push_back(k);
    return n;
  }();
  return names;
}

bool Pictures::Has(const std::string& name) { return Painters().count(name) > 0; }

// Paints on first request and returns the same sprite afterwards. An unknown name gives nullptr
// and is not remembered.
std::shared_ptr<Sprite> Pictures::Get(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Sprite>> made;
  auto it = made.find(name);
  if (it != made.end()) return it->second;
  auto p = Painters().find(name);
  if (p == Painters().end()) return nullptr;
  Canvas c(kSize, kSize);
  p->second(c);
  return made[name] = c.ToSprite("picture_" + name);
}

// These are the names Motif compares with, so a new entry here needs its own branch there.
const std::vector<std::string>& Pictures::Motifs() {
  static const std::vector<std::string> m = {"rocket", "fish", "castle", "car", "star"};
  return m;
}

namespace {

// Painting is costly (a menu would spend tens of milliseconds on it), so each picture is
// painted once per set of arguments, as the named pictures are.
std::shared_ptr<Sprite> Made(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& paint) {
  static std::map<std::string, std::shared_ptr<Sprite>> made;
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, paint()).first;
  return it->second;
}

std::string Key(const char* kind, const std::string& motif, Color a, Color b) {
  // Text beyond 159 characters is cut, and a long motif would push the colours out of the key, so
  // motif names must stay short. Four decimals are enough to tell 8-bit colours apart, whose steps
  // are about 0.0039.
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s/%s/%.4f,%.4f,%.4f,%.4f/%.4f,%.4f,%.4f,%.4f", kind, motif.c_str(), a.r, a.g, a.b, a.a,
                b.r, b.g, b.b, b.a);
  return buf;
}

}  // namespace

std::shared_ptr<Sprite> Pictures::Banner(const std::string& motif, Color main, Color accent) {
  return Made(Key("banner", motif, main, accent), [&] {
    Canvas c(256, 128);
    c.Gradient(main, Color::Lerp(main, accent, 0.4f));
    // The centres are 44 apart, twice the radius, so the discs just touch in a row from 30 to 250.
    for (int i = 0; i < 6; ++i) c.Disc(30.0f + static_cast<float>(i) * 44, 118, 22, Color(accent.r, accent.g, accent.b, 0.45f));
    Motif(c, motif, 190, 60, 44, accent);
    c.Box(16, 16, 120, 40, 10, Color(1, 1, 1, 0.85f));
    c.Box(16, 50, 96, 64, 6, Color(1, 1, 1, 0.5f));
    return c.ToSprite("banner_" + motif);
  });
}

std::shared_ptr<Sprite> Pictures::Icon(const std::string& motif, Color main, Color accent) {
  return Made(Key("icon", motif, main, accent), [&] {
    Canvas c(kSize, kSize);
    c.Box(4, 4, 124, 124, 26, main);
    // With half size 42 the motif stays between 22 and 106, well inside the plate. The canvas
    // outside the plate's round corners stays transparent.
    Motif(c, motif, 64, 64, 42, accent);
    return c.ToSprite("icon_" + motif);
  });
}

std::shared_ptr<Sprite> Pictures::GameIcon(int size) {
  // Drawn on a 128-unit square at any size; desktop/gigastomp.svg is the same drawing.
  Canvas c(size, size, static_cast<float>(size) / kSize);
  Face(c, 0);
  return c.ToSprite("game_icon");
}

std::shared_ptr<Sprite> Pictures::WheelFace(int segments, float degreesEach) {
  // The angle travels in the red channel of a colour because Key accepts only a motif and two
  // colours. Without it, two wheels with equal segment counts but different angles would share a
  // sprite.
  return Made(Key("wheel", std::to_string(segments), Color(degreesEach, 0, 0, 0), Color()), [&] {
    const int size = 256;
    Canvas c(size, size);
    const float r = size * 0.5f - 6, mid = size * 0.5f;
    const Color colours[] = {Color::Hex(0xE63946), Color::Hex(0xFFD23F), Color::Hex(0x2A9D8F), Color::Hex(0x457B9D),
                             Color::Hex(0xF3722C), Color::Hex(0x9B5DE5)};
    c.Disc(mid, mid, r + 4, Color::Hex(0xF1FAEE));
    const float step = degreesEach * 0.0174533f;
    for (int i = 0; i < segments; ++i) {
      // Up is -y on the canvas; clockwise on screen is increasing canvas angle.
      const float centre = -1.5708f + static_cast<float>(i) * step;
      const float a0 = centre - step * 0.5f;
      // The last wedge ends a full turn after the first began and takes up whatever the steps
      // leave over. Seven segments of 51 degrees cover 357, so the last becomes 54 degrees wide
      // and no gap remains.
      const float a1 = (i + 1 == segments) ? -1.5708f - step * 0.5f + 6.28319f : centre + step * 0.5f;
      // A wedge wider than a quarter turn is drawn in pieces, each convex.
      const int pieces = static_cast<int>(std::ceil((a1 - a0) / 0.15f));
      for (int k = 0; k < pieces; ++k) {
        const float b0 = a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(pieces);
        const float b1 = a0 + (a1 - a0) * static_cast<float>(k + 1) / static_cast<float>(pieces);
        // Six colours would give the first and last of 7 segments the same one, as 6 % 6 is 0.
        // Five are used then, and the last segment gets colour 1.
        c.Poly({{mid, mid}, {mid + r * std::cos(b0), mid + r * std::sin(b0)}, {mid + r * std::cos(b1), mid + r * std::sin(b1)}},
               colours[i % (segments % 6 == 1 ? 5 : 6)]);
      }
    }
    c.Disc(mid, mid, 24, Color::Hex(0xF1FAEE));
    c.Disc(mid, mid, 14, Color::Hex(0x1D3557));
    return c.ToSprite("wheel_" + std::to_string(segments));
  });
}

}  // namespace gs
