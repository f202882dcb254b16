/*
 * Checks how a material and its see-through twin behave, alone and on a renderer. A base material
 * hands out one shared twin and brings its colour up to date when asked again.
 * MeshRenderer::SetSeeThrough puts that twin into the renderer's material field and later restores
 * the base, unless the field was reassigned in between.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace gs {
namespace {

TEST(MaterialTest, SeeThroughTwinIsSharedAndFollowsTheBase) {
  auto base = Material::Create(Color(1, 0, 0), Color(0, 0.2f, 0), "brick");
  EXPECT_FALSE(base->transparent());
  auto twin = base->SeeThroughVariant(0.25f);
  EXPECT_TRUE(twin->transparent());
  EXPECT_FLOAT_EQ(twin->color.a, 0.25f);
  EXPECT_EQ(twin->emission, base->emission);
  EXPECT_EQ(base->SeeThroughVariant(0.25f), twin) << "one twin for every renderer";
  base->color = Color(0, 0, 1);
  // The base turned blue after the twin was made, so this request must take the colour from the
  // base again: blue with alpha 0.5.
  EXPECT_EQ(base->SeeThroughVariant(0.5f)->color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(twin->SeeThroughVariant(), twin) << "a see-through material is its own twin";
  EXPECT_FALSE(base->transparent()) << "the base is untouched";
  EXPECT_TRUE(Material::Create(Color(1, 1, 1, 0.5f))->transparent());
}

TEST(MaterialTest, RendererSwapsToTheTwinAndBack) {
  TestApp app;
  auto brick = Material::Create(Color(1, 0, 0));
  auto* r = GameObject::Create("b")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Box), brick);
  r->SetSeeThrough(true, 0.3f);
  EXPECT_TRUE(r->seeThrough());
  EXPECT_TRUE(r->material->seeThrough);
  EXPECT_FLOAT_EQ(r->material->color.a, 0.3f);
  // A repeated call must not take the twin for a new base, or switching off would leave the
  // renderer see-through.
  r->SetSeeThrough(true, 0.3f);
  r->SetSeeThrough(false);
  EXPECT_EQ(r->material, brick);
  EXPECT_FALSE(r->seeThrough());
}

TEST(MaterialTest, MaterialAssignedWhileSeeThroughIsKept) {
  TestApp app;
  auto brick = Material::Create(Color(1, 0, 0)), glass = Material::Create(Color(0, 1, 1));
  auto* r = GameObject::Create("b")->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Box), brick);
  r->SetSeeThrough(true);
  r->material = glass;  // e.g. a skin change while the camera looks through the building
  r->SetSeeThrough(true);
  EXPECT_EQ(r->material, glass->SeeThroughVariant()) << "the new material becomes the base";
  r->SetSeeThrough(false);
  EXPECT_EQ(r->material, glass);

  r->SetSeeThrough(true);
  r->material = brick;
  // The field now holds brick, not the twin of glass, so nothing is restored.
  r->SetSeeThrough(false);
  EXPECT_EQ(r->material, brick) << "switching back never undoes someone else's assignment";

  // Without a material there is no twin to make, so the flag stays off.
  auto* empty = GameObject::Create("e")->AddComponent<MeshRenderer>();
  empty->SetSeeThrough(true);
  EXPECT_FALSE(empty->seeThrough());
  EXPECT_EQ(empty->material, nullptr);
}

}  // namespace
}  // namespace gs
