/*
 * Checks that BuildModel turns a flat list of parts into a tree of objects with renderers. The
 * last number of a part is the index of its parent in the list, or -1 for the model's root. Parts
 * are expected after their parents, and the second test covers a list that breaks this order.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace gs {
namespace {

TEST(ModelTest, PartsHangFromTheRootOrEarlierParts) {
  TestApp app;
  auto red = Material::Create(Color::red());
  GameObject* m = BuildModel("robot", {
                                          {"Body", PrimitiveType::Box, red, {0, 1, 0}, {2, 2, 1}, {}, -1},
                                          {"Arm", PrimitiveType::Capsule, nullptr, {1.5f, 0, 0}, {0.5f, 1, 0.5f}, {0, 0, 90}, 0},
                                          {"Hand", PrimitiveType::Sphere, red, {0, -1, 0}, {1, 1, 1}, {}, 1},
                                      });
  // Just Body hangs from the root: Arm names part 0 and Hand names part 1, which gives the path
  // Body/Arm/Hand.
  ASSERT_EQ(m->transform().childCount(), 1);
  Transform* body = m->transform().Find("Body");
  ASSERT_NE(body, nullptr);
  Transform* hand = m->transform().Find("Body/Arm/Hand");
  ASSERT_NE(hand, nullptr);
  auto* r = hand->gameObject()->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mesh, Mesh::Primitive(PrimitiveType::Sphere));
  EXPECT_EQ(r->material, red);
  auto* arm = body->Find("Arm")->gameObject()->GetComponent<MeshRenderer>();
  ASSERT_NE(arm->material, nullptr) << "a part without a material gets a plain one";
  EXPECT_EQ(m->GetComponentsInChildren<MeshRenderer>().size(), 3u);
  EXPECT_EQ(MeshRenderer::active().size(), 3u);
}

TEST(ModelTest, AForwardParentIsReportedAndPlacedAtTheRoot) {
  TestApp app;
  // A names part 1, which comes after it, so it lands beside B at the root and a message is
  // logged.
  GameObject* m = BuildModel("odd", {{"A", PrimitiveType::Box, nullptr, {}, {1, 1, 1}, {}, 1},
                                     {"B", PrimitiveType::Box, nullptr, {}, {1, 1, 1}, {}, -1}});
  EXPECT_EQ(m->transform().childCount(), 2);
  EXPECT_TRUE(app.log().contains("Model odd: part 0 hangs from part 1"));
}

}  // namespace
}  // namespace gs
