/*
 * Checks the geometry and identity of the built-in meshes without drawing them. A table of closed
 * shapes with their expected bounds goes through one loop that tests indices, winding, normals and
 * bounds. The flat shapes have no inside, so they are tested against a facing direction instead.
 * The last test covers which calls share a mesh and which build a new one.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace gs {
namespace {

// A mesh with the corners its bounding box should have; the name only labels failures.
struct Shape {
  const char* name;
  std::shared_ptr<const Mesh> mesh;
  Vector3 min, max;
};

// The coarse cylinder's bounds come from corners at 0, 120 and 240 degrees on a radius of 0.5: x
// runs from 0.5 * cos 120 = -0.25 to 0.5, and z reaches 0.5 * sin 120 = 0.4330127 either way.
std::vector<Shape> Shapes() {
  return {
      {"box", Mesh::Primitive(PrimitiveType::Box), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"cylinder", Mesh::Primitive(PrimitiveType::Cylinder), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"sphere", Mesh::Primitive(PrimitiveType::Sphere), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"capsule", Mesh::Primitive(PrimitiveType::Capsule), {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {"cone", Mesh::Primitive(PrimitiveType::Cone), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      // Asking for too few sides gives a triangular prism (three is the least).
      {"coarse cylinder", Mesh::MakeCylinder(1), {-0.25f, -0.5f, -0.4330127f}, {0.5f, 0.5f, 0.4330127f}},
  };
}

// The GL side culls by winding: a triangle wound inward would vanish on screen.
TEST(MeshTest, ClosedShapesWindOutwardWithMatchingNormals) {
  for (const Shape& s : Shapes()) {
    const Mesh& m = *s.mesh;
    ASSERT_GT(m.triangleCount(), 0u) << s.name;
    ASSERT_EQ(m.indices().size() % 3, 0u) << s.name;
    // The winding test needs a point inside the shape. The box centre serves even for the prism,
    // where it is (0.125, 0, 0).
    const Vector3 centre = m.boundsCenter();
    for (size_t t = 0; t < m.indices().size(); t += 3) {
      // Asserted first, because the indices address the vertex array just below.
      for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices()[t + k], m.vertices().size()) << s.name;
      const MeshVertex& a = m.vertices()[m.indices()[t]];
      const MeshVertex& b = m.vertices()[m.indices()[t + 1]];
      const MeshVertex& c = m.vertices()[m.indices()[t + 2]];
      Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position);
      // The cross product is twice the triangle's area long, so a length near zero means the
      // triangle has collapsed and has no direction to test.
      ASSERT_GT(n.magnitude(), 1e-6f) << s.name << ": degenerate triangle " << t / 3;
      Vector3 mid = (a.position + b.position + c.position) / 3.0f;
      EXPECT_GT(Vector3::Dot(n, mid - centre), 0.0f) << s.name << ": triangle " << t / 3 << " winds inward";
      for (const MeshVertex* v : {&a, &b, &c}) {
        EXPECT_NEAR(v->normal.magnitude(), 1.0f, 1e-4f) << s.name;
        // Normals on curved shapes may lean away from the flat face, so just the side they point
        // to is compared.
        EXPECT_GT(Vector3::Dot(v->normal, n), 0.0f) << s.name << ": normal against the winding";
      }
    }
    for (float Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
      EXPECT_NEAR(m.boundsMin().*axis, s.min.*axis, 1e-4f) << s.name;
      EXPECT_NEAR(m.boundsMax().*axis, s.max.*axis, 1e-4f) << s.name;
    }
    for (const MeshVertex& v : m.vertices())
      EXPECT_LE(Vector3::Distance(v.position, centre), m.boundsRadius() + 1e-5f) << s.name;
  }
}

TEST(MeshTest, FlatShapesFaceTheirDocumentedWay) {
  struct Case {
    PrimitiveType type;
    Vector3 facing;
  };
  for (const Case& c : {Case{PrimitiveType::Plane, Vector3::up()}, Case{PrimitiveType::Quad, Vector3::back()}}) {
    const Mesh& m = *Mesh::Primitive(c.type);
    ASSERT_EQ(m.triangleCount(), 2u);
    for (size_t t = 0; t < m.indices().size(); t += 3) {
      const Vector3 a = m.vertices()[m.indices()[t]].position, b = m.vertices()[m.indices()[t + 1]].position,
                    d = m.vertices()[m.indices()[t + 2]].position;
      EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, d - a), c.facing), 0.0f) << m.name();
    }
    for (const MeshVertex& v : m.vertices()) EXPECT_EQ(v.normal, c.facing) << m.name();
  }
}

TEST(MeshTest, PrimitivesAreSharedAndIdsUnique) {
  // Batching groups by mesh: every box must be the same mesh.
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Box), Mesh::Primitive(PrimitiveType::Box));
  EXPECT_EQ(Mesh::Primitive(PrimitiveType::Count), nullptr);
  // MakeBox builds a new mesh with its own id on each call, unlike Primitive.
  auto a = Mesh::MakeBox(), b = Mesh::MakeBox();
  EXPECT_NE(a->id(), b->id());
  EXPECT_NE(a->id(), Mesh::Primitive(PrimitiveType::Box)->id());
}

}  // namespace
}  // namespace gs
