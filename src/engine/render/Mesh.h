#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace gs {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

enum class PrimitiveType { Box, Cylinder, Sphere, Capsule, Cone, Plane, Quad, Count };

// Immutable triangle mesh. Triangles wind so that cross(b - a, c - a) points out of the
// surface; the GL side culls accordingly. Meshes are shared between renderers, and all
// renderers of one mesh are drawn together in instanced batches, so make one mesh per
// shape and vary size and colour per object.
class Mesh {
 public:
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

  const std::string& name() const { return name_; }
  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  size_t triangleCount() const { return indices_.size() / 3; }
  // Process-unique, never reused: the batching key and the GL cache key.
  uint32_t id() const { return id_; }
  // Bounding sphere in mesh space (for culling).
  Vector3 boundsCenter() const { return boundsCenter_; }
  float boundsRadius() const { return boundsRadius_; }
  Vector3 boundsMin() const { return min_; }
  Vector3 boundsMax() const { return max_; }

  // Shared built-in shapes, all about one unit in size and centred on the origin:
  //   Box 1×1×1; Cylinder radius 0.5, height 1; Sphere radius 0.5; Capsule radius 0.5,
  //   height 2; Cone base radius 0.5 at y = -0.5, tip at y = 0.5; Plane 1×1 in XZ facing
  //   up; Quad 1×1 in XY facing -Z (towards a camera that looks along +Z).
  static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

  static std::shared_ptr<const Mesh> MakeBox(Vector3 size = Vector3::one());
  static std::shared_ptr<const Mesh> MakeCylinder(int segments = 12, float radius = 0.5f, float height = 1.0f);
  static std::shared_ptr<const Mesh> MakeSphere(int segments = 12, int rings = 8, float radius = 0.5f);
  static std::shared_ptr<const Mesh> MakeCapsule(int segments = 12, int capRings = 4, float radius = 0.5f,
                                                 float height = 2.0f);
  static std::shared_ptr<const Mesh> MakeCone(int segments = 12, float radius = 0.5f, float height = 1.0f);
  static std::shared_ptr<const Mesh> MakePlane(float width = 1.0f, float depth = 1.0f);
  static std::shared_ptr<const Mesh> MakeQuad();

 private:
  std::string name_;
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  uint32_t id_;
  Vector3 boundsCenter_, min_, max_;
  float boundsRadius_ = 0;
};

}  // namespace gs
