/*
 * Generates the vertices and indices of simple solids and wraps them in immutable meshes. The Make
 * functions feed a Builder with flat faces, caps or a profile of rings, then call Done, which
 * moves the lists into a Mesh. The Mesh constructor takes the next id and measures the bounds.
 * Primitive keeps one shared mesh per shape at its default size, while a direct Make call yields a
 * new mesh with its own id, which therefore does not batch with the shared one.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

namespace gs {

namespace {

// Atomic, so meshes built on different threads still get different ids.
std::atomic<uint32_t> nextMeshId{1};

// Collects one mesh. Vertices are not merged, because neighbouring surfaces need different normals
// at a shared corner to keep the edge hard.
struct Builder {
  std::vector<MeshVertex> v;
  std::vector<uint32_t> i;
  uint32_t Add(Vector3 p, Vector3 n) {
    v.push_back({p, n});
    return static_cast<uint32_t>(v.size() - 1);
  }
  void Tri(uint32_t a, uint32_t b, uint32_t c) { i.insert(i.end(), {a, b, c}); }
  // A flat quad centred on c with outward normal cross(u, v); u and v are half extents.
  void Face(Vector3 c, Vector3 u, Vector3 w) {
    // The order of u and w decides which side is out: swapping them flips both the normal and the
    // winding of the two triangles below.
    Vector3 n = Vector3::Cross(u, w).normalized();
    uint32_t a = Add(c - u - w, n), b = Add(c + u - w, n), d = Add(c + u + w, n), e = Add(c - u + w, n);
    Tri(a, b, d);
    Tri(a, d, e);
  }
  // Flat disc of `segments` at height y; up selects which side faces out.
  void Cap(int segments, float radius, float y, bool up) {
    // The cap has its own rim vertices with a vertical normal, apart from those of the side wall,
    // so the rim shades as a sharp edge.
    Vector3 n = up ? Vector3::up() : Vector3::down();
    uint32_t centre = Add({0, y, 0}, n);
    uint32_t first = static_cast<uint32_t>(v.size());
    for (int s = 0; s < segments; ++s) {
      float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      Add({radius * std::cos(a), y, radius * std::sin(a)}, n);
    }
    for (int s = 0; s < segments; ++s) {
      uint32_t p = first + static_cast<uint32_t>(s);
      // The modulo closes the disc: with 12 segments, the last triangle joins rim vertex 11 back
      // to vertex 0.
      uint32_t q = first + static_cast<uint32_t>((s + 1) % segments);
      if (up)
        Tri(centre, q, p);
      else
        Tri(centre, p, q);
    }
  }
  // A surface of revolution about Y from rings listed top to bottom. Each ring: height,
  // radius and the normal's (radial, vertical) components. Zero-radius rings are poles.
  struct Ring {
    float y, radius, nRadial, nUp;
  };
  void Revolve(int segments, const std::vector<Ring>& rings) {
    // The first column is repeated at the full turn, so the quads below can use s + 1 without
    // wrapping. With 12 segments each ring has 13 vertices.
    const uint32_t cols = static_cast<uint32_t>(segments + 1);
    const uint32_t base = static_cast<uint32_t>(v.size());
    for (const Ring& r : rings)
      for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        float c = std::cos(a), sn = std::sin(a);
        Add({r.radius * c, r.y, r.radius * sn}, Vector3{r.nRadial * c, r.nUp, r.nRadial * sn}.normalized());
      }
    for (size_t j = 0; j + 1 < rings.size(); ++j) {
      // At a pole all vertices of the ring share one point, so one triangle of each quad would
      // have no area and is left out. A sphere of 12 segments and 8 rings thus gets 12 * (8 * 2 -
      // 2) = 168 triangles.
      bool upperPole = rings[j].radius <= 0, lowerPole = rings[j + 1].radius <= 0;
      for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        uint32_t u0 = base + static_cast<uint32_t>(j) * cols + s, u1 = u0 + 1;
        uint32_t l0 = u0 + cols, l1 = l0 + 1;
        if (!lowerPole) Tri(l0, u0, l1);
        if (!upperPole) Tri(l1, u0, u1);
      }
    }
  }
  // Moves both lists out, so a Builder makes one mesh and is then spent.
  std::shared_ptr<const Mesh> Done(std::string name) {
    return std::make_shared<const Mesh>(std::move(name), std::move(v), std::move(i));
  }
};

int AtLeast(int v, int lo) { return v < lo ? lo : v; }

}  // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)), id_(nextMeshId++) {
  // A mesh without vertices keeps a bounding radius of 0; front() below needs at least one vertex.
  if (vertices_.empty()) return;
  min_ = max_ = vertices_.front().position;
  for (const MeshVertex& mv : vertices_) {
    const Vector3& p = mv.position;
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
  }
  // The sphere is centred on the bounding box and reaches the farthest vertex. A unit box gets
  // radius sqrt(0.75), about 0.866.
  boundsCenter_ = (min_ + max_) * 0.5f;
  for (const MeshVertex& mv : vertices_)
    boundsRadius_ = std::max(boundsRadius_, Vector3::Distance(mv.position, boundsCenter_));
}

std::shared_ptr<const Mesh> Mesh::MakeBox(Vector3 size) {
  Builder b;
  Vector3 h = size * 0.5f;
  Vector3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
  // In each call the cross product of the last two arguments points along the first, which makes
  // every face look outward. Six faces of four vertices give 24 vertices and 36 indices.
  b.Face(x, y, z);
  b.Face(-x, z, y);
  b.Face(y, z, x);
  b.Face(-y, x, z);
  b.Face(z, x, y);
  b.Face(-z, y, x);
  return b.Done("Box");
}

std::shared_ptr<const Mesh> Mesh::MakeCylinder(int segments, float radius, float height) {
  // Fewer than three segments would enclose no area.
  segments = AtLeast(segments, 3);
  Builder b;
  float h = height * 0.5f;
  b.Revolve(segments, {{h, radius, 1, 0}, {-h, radius, 1, 0}});
  b.Cap(segments, radius, h, true);
  b.Cap(segments, radius, -h, false);
  return b.Done("Cylinder");
}

std::shared_ptr<const Mesh> Mesh::MakeSphere(int segments, int rings, float radius) {
  segments = AtLeast(segments, 3);
  rings = AtLeast(rings, 2);
  std::vector<Builder::Ring> rs;
  for (int j = 0; j <= rings; ++j) {
    float phi = Mathf::PI * static_cast<float>(j) / static_cast<float>(rings);
    // The sine of a rounded pi is not exactly zero, so both ends are set to zero by hand to lie on
    // the axis and count as poles in Revolve.
    float s = j == 0 || j == rings ? 0.0f : std::sin(phi);
    rs.push_back({radius * std::cos(phi), radius * s, s, std::cos(phi)});
  }
  Builder b;
  b.Revolve(segments, rs);
  return b.Done("Sphere");
}

std::shared_ptr<const Mesh> Mesh::MakeCapsule(int segments, int capRings, float radius, float height) {
  segments = AtLeast(segments, 3);
  capRings = AtLeast(capRings, 1);
  // Half the length of the straight part. Height 2 and radius 0.5 give 0.5, so the tips lie at y =
  // 1 and -1; a height below twice the radius gives a sphere.
  float half = std::max(0.0f, height * 0.5f - radius);
  std::vector<Builder::Ring> rs;
  for (int j = 0; j <= capRings; ++j) {  // top pole down to the upper equator
    float phi = 0.5f * Mathf::PI * static_cast<float>(j) / static_cast<float>(capRings);
    float s = j == 0 ? 0.0f : std::sin(phi);
    rs.push_back({half + radius * std::cos(phi), radius * s, s, std::cos(phi)});
  }
  // The equator is listed a second time at -half; the band between the two equators is the
  // straight wall.
  for (int j = 0; j <= capRings; ++j) {  // lower equator down to the bottom pole
    float phi = 0.5f * Mathf::PI + 0.5f * Mathf::PI * static_cast<float>(j) / static_cast<float>(capRings);
    float s = j == capRings ? 0.0f : std::sin(phi);
    rs.push_back({-half + radius * std::cos(phi), radius * s, s, std::cos(phi)});
  }
  Builder b;
  b.Revolve(segments, rs);
  return b.Done("Capsule");
}

std::shared_ptr<const Mesh> Mesh::MakeCone(int segments, float radius, float height) {
  segments = AtLeast(segments, 3);
  Builder b;
  float h = height * 0.5f;
  // Slant normal: perpendicular to the side line from the base rim to the tip.
  float len = std::sqrt(height * height + radius * radius);
  // With height 1 and radius 0.5 the side is about 1.118 long and the normal about (0.894, 0.447).
  // The tip has one vertex per column, each with its own slant normal.
  float nr = height / len, nu = radius / len;
  b.Revolve(segments, {{h, 0, nr, nu}, {-h, radius, nr, nu}});
  b.Cap(segments, radius, -h, false);
  return b.Done("Cone");
}

std::shared_ptr<const Mesh> Mesh::MakePlane(float width, float depth) {
  Builder b;
  b.Face({0, 0, 0}, {0, 0, depth * 0.5f}, {width * 0.5f, 0, 0});
  return b.Done("Plane");
}

std::shared_ptr<const Mesh> Mesh::MakeQuad() {
  Builder b;
  b.Face({0, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0});
  return b.Done("Quad");
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
  // Built once per process and shared, so every box in the game batches with every other.
  static std::once_flag once;
  static std::array<std::shared_ptr<const Mesh>, static_cast<size_t>(PrimitiveType::Count)> cache;
  // Threads that arrive during the first call wait here until the whole cache is filled.
  std::call_once(once, [] {
    cache[static_cast<size_t>(PrimitiveType::Box)] = MakeBox();
    cache[static_cast<size_t>(PrimitiveType::Cylinder)] = MakeCylinder();
    cache[static_cast<size_t>(PrimitiveType::Sphere)] = MakeSphere();
    cache[static_cast<size_t>(PrimitiveType::Capsule)] = MakeCapsule();
    cache[static_cast<size_t>(PrimitiveType::Cone)] = MakeCone();
    cache[static_cast<size_t>(PrimitiveType::Plane)] = MakePlane();
    cache[static_cast<size_t>(PrimitiveType::Quad)] = MakeQuad();
  });
  size_t i = static_cast<size_t>(type);
  // Count, or a value beyond it, gives nullptr.
  return i < cache.size() ? cache[i] : nullptr;
}

}  // namespace gs
