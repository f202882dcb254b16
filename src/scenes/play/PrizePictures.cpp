/*
 * Paints small square pictures pixel by pixel from signed-distance shapes and keeps each finished
 * sprite in a map keyed by name. A request looks in the map first; on a miss the name selects a
 * list of coloured shapes, which are blended bottom to top into RGBA bytes and stored. Shapes work
 * in pixels from the picture's centre with y up, while the buffer runs from the top row down. A
 * name without shapes gives nullptr and leaves the map unchanged.
 */
#include "scenes/play/PrizePictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/loop/Statics.h"
#include "platform/math/Color.h"

namespace gs {

namespace {

// Held inside a function, so the map is constructed on first use and does not depend on the order
// in which static objects start.
std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static std::map<std::string, std::shared_ptr<Sprite>> c;
  return c;
}

// Half of 96 is 48, so the shapes below must keep their coordinates within -48 to 48 to be seen
// whole.
constexpr float kHalf = PrizePictures::kSize * 0.5f;

// Coverage of a pixel by a shape given as a signed distance in pixels (negative inside).
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
// The larger of the two axis distances decides: with half sizes 6 and 18 around the origin, the
// point (8, 0) gives max(2, -18) = 2, which is outside. Past a corner this is less than the true
// distance, but the outline itself is exact.
float Box(float x, float y, float cx, float cy, float hw, float hh) {
  float dx = std::fabs(x - cx) - hw, dy = std::fabs(y - cy) - hh;
  return std::max(dx, dy);
}
// Convex polygon given counter-clockwise (y up): the largest distance outside an edge.
float Polygon(float x, float y, std::initializer_list<Vector2> pts) {
  // For the points (-14, 8), (14, 8), (0, 22) the first edge gives 8 - y, positive below the edge
  // and negative above it, where the triangle lies. Neighbouring points must differ, because the
  // edge length is a divisor.
  const Vector2* p = pts.begin();
  size_t n = pts.size();
  // Lower than any distance within the picture, so the first edge replaces it.
  float d = -1e9f;
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = p[i], b = p[(i + 1) % n];
    float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
    // Outward normal of a counter-clockwise edge.
    d = std::max(d, ((x - a.x) * ey - (y - a.y) * ex) / len);
  }
  return d;
}

// One coloured shape of a picture. Order in the list matters: a later layer is painted over the
// earlier ones.
struct Layer {
  std::function<float(float, float)> shape;  // signed distance
  Color color;
};

std::shared_ptr<Sprite> Paint(const std::string& name, const std::vector<Layer>& layers) {
  auto s = Sprite::Named(name, {PrizePictures::kSize, PrizePictures::kSize});
  s->width = s->height = PrizePictures::kSize;
  s->rgba.assign(static_cast<size_t>(s->width) * s->height * 4, 0);
  for (int py = 0; py < s->height; ++py)
    for (int px = 0; px < s->width; ++px) {
      // Pixel centres from the picture's centre, y up.
      float x = static_cast<float>(px) + 0.5f - kHalf, y = kHalf - (static_cast<float>(py) + 0.5f);
      float r = 0, g = 0, b = 0, a = 0;
      for (const Layer& l : layers) {
        // The colour's own alpha scales the coverage, so a fully covered pixel of a 0.55 alpha
        // layer gives c = 0.55 and keeps 0.45 of what lies beneath.
        float c = Cover(l.shape(x, y)) * l.color.a;
        r = r * (1 - c) + l.color.r * c;
        g = g * (1 - c) + l.color.g * c;
        b = b * (1 - c) + l.color.b * c;
        a = a * (1 - c) + c;
      }
      // Four bytes per pixel, rows without padding: px 1, py 2 starts at byte (2 * 96 + 1) * 4 =
      // 772.
      uint8_t* out = &s->rgba[(static_cast<size_t>(py) * s->width + px) * 4];
      // Colour kept straight (not premultiplied) where anything was drawn.
      float k = a > 0 ? 1.0f / a : 0.0f;
      // The sums carry the alpha as a factor, so it is divided out here. A pixel half covered by
      // pure red has r = 0.5 and a = 0.5, and is stored as red 255 with alpha 128 rather than as a
      // darkened red.
      out[0] = static_cast<uint8_t>(std::lround(std::clamp(r * k, 0.0f, 1.0f) * 255));
      out[1] = static_cast<uint8_t>(std::lround(std::clamp(g * k, 0.0f, 1.0f) * 255));
      out[2] = static_cast<uint8_t>(std::lround(std::clamp(b * k, 0.0f, 1.0f) * 255));
      out[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  return s;
}

// A lightning bolt from the top right to the bottom left.
float Bolt(float x, float y, float scale, float cx, float cy) {
  x = (x - cx) / scale;
  y = (y - cy) / scale;
  float upper = Polygon(x, y, {{-14, 2}, {10, 40}, {2, 6}});
  float lower = Polygon(x, y, {{-2, -6}, {14, 2}, {-10, -40}});
  float mid = Polygon(x, y, {{-14, 2}, {2, 6}, {14, 2}, {-2, -6}});
  return std::min({upper, lower, mid}) * scale;
}

// A round-bellied bottle with a cork, in `glass`, with a bolt or a skull-like drop on it.
std::vector<Layer> Bottle(Color glass, bool speed) {
  std::vector<Layer> l;
  // The smaller of two distances joins two shapes into one, here belly and neck. This dark pair is
  // 4 pixels larger in radius and neck half-width than the glass painted next, and what remains
  // visible of it is the outline.
  l.push_back({[](float x, float y) { return std::min(Circle(x, y, 0, -10, 34), Box(x, y, 0, 26, 12, 16)); },
               Color::Hex(0x1B1B2F)});
  l.push_back({[](float x, float y) { return std::min(Circle(x, y, 0, -10, 30), Box(x, y, 0, 26, 8, 14)); }, glass});
  l.push_back({[](float x, float y) { return Box(x, y, 0, 40, 11, 5); }, Color::Hex(0xA0522D)});
  l.push_back({[](float x, float y) { return Circle(x, y, -12, 2, 7); }, Color(1, 1, 1, 0.55f)});
  if (speed)
    l.push_back({[](float x, float y) { return Bolt(x, y, 0.55f, 2, -12); }, Color::Hex(0xFFF3B0)});
  else
    l.push_back({[](float x, float y) {
                   // A disc with a triangle on top: the disc reaches up to y = 4 and the
                   // triangle's tip to y = 10, which makes the pointed drop.
                   return std::min(Circle(x, y, 0, -8, 12), Polygon(x, y, {{-10, -14}, {10, -14}, {0, 10}}));
                 },
                 Color::Hex(0xFFE1E1)});
  return l;
}

std::vector<Layer> LayersFor(const std::string& name) {
  // The 44 and 38 pixel discs leave a 6 pixel rim. Taking the absolute distance to a circle of
  // radius 28 and subtracting 3 turns it into a ring from radius 25 to 31.
  if (name == "coin")
    return {{[](float x, float y) { return Circle(x, y, 0, 0, 44); }, Color::Hex(0xB8860B)},
            {[](float x, float y) { return Circle(x, y, 0, 0, 38); }, Color::Hex(0xFFD23F)},
            {[](float x, float y) { return std::fabs(Circle(x, y, 0, 0, 28)) - 3; }, Color::Hex(0xE0A800)},
            {[](float x, float y) {
               // The stem spans y -18 to 18 and the triangle ends at y = 22, so together they form
               // an arrow pointing up.
               return std::min(Box(x, y, 0, 0, 6, 18), Polygon(x, y, {{-14, 8}, {14, 8}, {0, 22}}));
             },
             Color::Hex(0xFFF1A8)}};
  if (name == "crystal")
    return {{[](float x, float y) { return Polygon(x, y, {{0, -46}, {40, 8}, {24, 30}, {-24, 30}, {-40, 8}}); },
             Color::Hex(0x3A0CA3)},
            {[](float x, float y) { return Polygon(x, y, {{0, -38}, {33, 8}, {20, 24}, {-20, 24}, {-33, 8}}); },
             Color::Hex(0x4CC9F0)},
            {[](float x, float y) { return Polygon(x, y, {{0, -38}, {12, 8}, {-12, 8}}); }, Color::Hex(0xB5F0FF)},
            {[](float x, float y) { return Polygon(x, y, {{-33, 8}, {33, 8}, {20, 24}, {-20, 24}}); },
             Color::Hex(0x7BDFF2)}};
  if (name == "rage")
    return {{[](float x, float y) { return Circle(x, y, 0, 0, 44); }, Color::Hex(0x6A040F)},
            {[](float x, float y) { return Circle(x, y, 0, 0, 38); }, Color::Hex(0xE85D04)},
            {[](float x, float y) { return Bolt(x, y, 0.9f, 0, 0); }, Color::Hex(0xFFE66D)}};
  // The light shape widens from 12 pixels high at the left to 32 at the right, and the white disc
  // is listed last so that it covers the narrow end.
  if (name == "beam")
    return {{[](float x, float y) { return Circle(x, y, 0, 0, 44); }, Color::Hex(0x03045E)},
            {[](float x, float y) { return Circle(x, y, 0, 0, 38); }, Color::Hex(0xF48C06)},
            {[](float x, float y) { return Polygon(x, y, {{-30, -6}, {30, -16}, {30, 16}, {-30, 6}}); },
             Color::Hex(0xFFF3B0)},
            {[](float x, float y) { return Circle(x, y, -28, 0, 10); }, Color::white()}};
  if (name == "speedBottle") return Bottle(Color::Hex(0x4361EE), true);
  if (name == "damageBottle") return Bottle(Color::Hex(0xD00000), false);
  // The empty list is how Get recognises an unknown name.
  return {};
}

}  // namespace

// Drops only the map's own references; a sprite that is still held elsewhere lives on through its
// shared pointer.
GS_RESET_STATICS(PrizePictures) { Cache().clear(); }

std::shared_ptr<Sprite> PrizePictures::Get(const std::string& name) {
  auto it = Cache().find(name);
  if (it != Cache().end()) return it->second;
  std::vector<Layer> layers = LayersFor(name);
  // Leaving before the store keeps null entries out of the map, so a hit above can be returned
  // unchecked.
  if (layers.empty()) return nullptr;
  auto sprite = Paint(name, layers);
  Cache()[name] = sprite;
  return sprite;
}

}  // namespace gs
