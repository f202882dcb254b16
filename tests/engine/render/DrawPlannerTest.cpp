/*
 * Builds small scenes and checks the frame plan made from them: which renderers survive culling,
 * how they are grouped into batches, in what order the passes come and which light and sky apply.
 * Each test places objects in front of a camera at the origin looking along +z, has the planner
 * fill the plan, then reads batches, whose first and count index into one shared instance array.
 * No graphics device is involved.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/DrawPlanner.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"

namespace gs {
namespace {

class DrawPlannerTest : public ::testing::Test {
 protected:
  // Runs after the members are initialised in declaration order, so the app already exists when
  // the camera object is created.
  DrawPlannerTest() {
    GameObject* go = GameObject::Create("cam");
    go->setTag("MainCamera");
    camera = go->AddComponent<Camera>();
    camera->farClipPlane = 200.0f;
  }
  // Without a material the object gets the fixture's shared opaque one, whose colour and emission
  // the instance test expects.
  MeshRenderer* Add(Vector3 pos, std::shared_ptr<const Mesh> mesh = Mesh::Primitive(PrimitiveType::Box),
                    std::shared_ptr<Material> mat = nullptr) {
    GameObject* go = GameObject::Create("thing");
    go->transform().SetPosition(pos);
    return go->AddComponent<MeshRenderer>(std::move(mesh), mat ? mat : opaque);
  }
  // Rebuilds the one plan member in place and returns a reference to it. A reference kept from an
  // earlier call shows the newer plan after the next call, so read its values first.
  const FramePlan& Plan() {
    planner.Build(CameraView::From(*camera), plan);
    return plan;
  }
  // Counts over the last plan built and does not rebuild it, so Plan() must run after any scene
  // change.
  size_t Instances(DrawPass pass) const {
    size_t n = 0;
    for (const DrawBatch& b : plan.batches)
      if (b.pass == pass) n += b.count;
    return n;
  }

  TestApp app;
  Camera* camera = nullptr;
  std::shared_ptr<Material> opaque = Material::Create(Color(0.8f, 0.2f, 0.1f), Color(0, 0, 0.5f));
  DrawPlanner planner;
  FramePlan plan;
};

TEST_F(DrawPlannerTest, ThousandBoxesOverFiveMeshesTakeFiveBatches) {
  std::vector<std::shared_ptr<const Mesh>> meshes = {
      Mesh::Primitive(PrimitiveType::Box), Mesh::Primitive(PrimitiveType::Cylinder),
      Mesh::Primitive(PrimitiveType::Sphere), Mesh::MakeBox({1, 3, 1}), Mesh::Primitive(PrimitiveType::Cone)};
  // Lays out 25 rows of 40 with x from -20 to 19 and z from 20 to 44, all within view. Meshes
  // cycle by 5 and colours by 7, so each mesh gets 200 instances in mixed colours; colour has to
  // travel with the instance for these to share a batch.
  for (int i = 0; i < 1000; ++i)
    Add({static_cast<float>(i % 40) - 20.0f, 0, 20.0f + static_cast<float>(i / 40)}, meshes[i % 5],
        Material::Create(Color::Hex(0x102030u * static_cast<unsigned>(i % 7 + 1))));
  const FramePlan& p = Plan();
  EXPECT_EQ(p.visible, 1000u);
  ASSERT_EQ(p.batches.size(), 5u) << "one batch per mesh, whatever the materials";
  for (const DrawBatch& b : p.batches) {
    EXPECT_EQ(b.pass, DrawPass::Opaque);
    EXPECT_EQ(b.count, 200u);
  }
  EXPECT_EQ(p.instances.size(), 1000u);
  EXPECT_EQ(p.drawCalls(), 6) << "five batches and the sky";
  EXPECT_LE(p.drawCalls(), 20);
}

TEST_F(DrawPlannerTest, InstanceCarriesWorldMatrixColourAndEmission) {
  MeshRenderer* r = Add({1, 2, 10});
  r->transform().SetRotation(Quaternion::Euler(0, 30, 0));
  r->transform().SetLocalScale({2, 3, 4});
  const FramePlan& p = Plan();
  ASSERT_EQ(p.instances.size(), 1u);
  const InstanceData& d = p.instances[0];
  const Matrix4x4& world = r->transform().localToWorldMatrix();
  // The matrix is copied element for element in the same layout. Later tests rely on this when
  // they read world y from element 13 and z from element 14.
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(d.model[i], world.m[i]);
  EXPECT_FLOAT_EQ(d.color[0], 0.8f);
  EXPECT_FLOAT_EQ(d.color[3], 1.0f);
  EXPECT_FLOAT_EQ(d.emission[2], 0.5f);
}

TEST_F(DrawPlannerTest, CullsWhatTheCameraCannotSee) {
  struct Case {
    const char* what;
    Vector3 pos;
    float scale;
    bool seen;
  };
  // The fifth case has its centre outside the view, so testing the centre point alone would
  // wrongly drop it; the extent grown by the scale of 12 has to count. The last one likewise
  // reaches past the near plane from a centre in front of it.
  const Case cases[] = {
      {"in front", {0, 0, 10}, 1, true},
      {"behind", {0, 0, -10}, 1, false},
      {"beyond the far plane", {0, 0, 260}, 1, false},
      {"far off to the side", {200, 0, 10}, 1, false},
      {"centre outside, bulk inside the view", {14, 0, 10}, 12, true},
      {"closer than the near plane but overlapping it", {0, 0, 0.1f}, 1, true},
  };
  for (const Case& c : cases) {
    MeshRenderer* r = Add(c.pos);
    r->transform().SetLocalScale(Vector3::one() * c.scale);
    const FramePlan& p = Plan();
    EXPECT_EQ(p.visible, c.seen ? 1u : 0u) << c.what;
    EXPECT_EQ(p.culled, c.seen ? 0u : 1u) << c.what;
    // Immediate destruction leaves exactly one renderer in the scene for the next case, which the
    // counts of 0 and 1 depend on.
    DestroyImmediate(r->gameObject());
  }
}

TEST_F(DrawPlannerTest, OnlyActiveEnabledRenderersOnCameraLayersAreDrawn) {
  MeshRenderer* a = Add({-2, 0, 10});
  MeshRenderer* b = Add({0, 0, 10});
  MeshRenderer* c = Add({2, 0, 10});
  EXPECT_EQ(Plan().visible, 3u);
  b->setEnabled(false);
  EXPECT_EQ(Plan().visible, 2u);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Plan().visible, 1u) << "removing from the middle of the active set keeps the rest";
  b->setEnabled(true);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(Plan().visible, 3u);
  c->gameObject()->setLayer(5);
  // Clears only bit 5, so the camera skips the object just moved to layer 5 and still sees the
  // other two.
  camera->cullingMask = ~(1 << 5);
  EXPECT_EQ(Plan().visible, 2u);
  Destroy(a->gameObject());
  // Destroy takes effect as the frame runs, so one frame must pass before the count drops.
  app.frames(1);
  EXPECT_EQ(Plan().visible, 1u);
  c->mesh = nullptr;
  // Layer 5 is visible again, which leaves the missing mesh as the only reason for this renderer
  // not to be counted.
  camera->cullingMask = ~0;
  EXPECT_EQ(Plan().visible, 1u) << "a renderer without a mesh draws nothing";
}

// Added out of order, the see-through objects must come out at depths 30, 20, 10 for blending to
// work. Only neighbours in that order with the same mesh can merge: the spheres at 30 and 20 share
// a batch, and the box at 10 needs its own.
TEST_F(DrawPlannerTest, SeeThroughDrawsAfterOpaqueFarToNear) {
  auto glass = Material::Create(Color(0, 1, 1, 0.5f));
  auto sphere = Mesh::Primitive(PrimitiveType::Sphere);
  Add({0, 0, 10}, Mesh::Primitive(PrimitiveType::Box), glass);  // near
  Add({0, 0, 30}, sphere, glass);                                 // far
  Add({0, 0, 20}, sphere, glass);                                 // middle
  Add({0, 0, 15});                                                // opaque
  const FramePlan& p = Plan();
  ASSERT_EQ(p.batches.size(), 3u);
  EXPECT_EQ(p.batches[0].pass, DrawPass::Opaque);
  EXPECT_EQ(p.batches[1].pass, DrawPass::Transparent);
  EXPECT_EQ(p.batches[1].mesh, sphere);
  EXPECT_EQ(p.batches[1].count, 2u) << "neighbours in depth order share a batch";
  EXPECT_FLOAT_EQ(p.instances[p.batches[1].first].model[14], 30.0f);
  EXPECT_FLOAT_EQ(p.instances[p.batches[1].first + 1].model[14], 20.0f);
  EXPECT_EQ(p.batches[2].count, 1u);
  EXPECT_FLOAT_EQ(p.instances[p.batches[2].first].model[14], 10.0f);
}

TEST_F(DrawPlannerTest, BlobShadowsShareOneBatchAndFadeWithHeight) {
  struct Case {
    float height;
    float opacity;
    float diameter;
  };
  // radius 1, opacity 0.5, fadeHeight 20
  const Case cases[] = {{0, 0.5f, 2.0f}, {10, 0.25f, 1.5f}, {-3, 0.5f, 2.0f}};
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("unit");
    go->transform().SetPosition({0, c.height, 10});
    auto* s = go->AddComponent<BlobShadow>();
    s->fadeHeight = 20;
  }
  GameObject* high = GameObject::Create("flying");
  high->transform().SetPosition({0, 25, 10});
  high->AddComponent<BlobShadow>()->fadeHeight = 20;
  const FramePlan& p = Plan();
  ASSERT_EQ(p.batches.size(), 1u);
  EXPECT_EQ(p.batches[0].pass, DrawPass::Shadow);
  ASSERT_EQ(p.batches[0].count, 3u) << "no disc at or above the fade height";
  // Matches instances to cases by index, so it relies on shadows keeping the order in which they
  // were created.
  for (size_t i = 0; i < 3; ++i) {
    const InstanceData& d = p.instances[p.batches[0].first + i];
    EXPECT_NEAR(d.color[3], cases[i].opacity, 1e-5f);
    EXPECT_NEAR(d.model[0], cases[i].diameter, 1e-5f);
    EXPECT_NEAR(d.model[13], 0.03f, 1e-5f) << "lies on the ground, not at the unit";
  }
}

// The kind decides the pass: debris is drawn as opaque and smoke as transparent. No frame is run
// in between, so the particles must exist as soon as Play() returns.
TEST_F(DrawPlannerTest, PlayingBurstsAddTheirParticles) {
  GameObject* go = GameObject::Create("fx");
  go->transform().SetPosition({0, 0, 15});
  auto* burst = go->AddComponent<ParticleBurst>();
  burst->kind = BurstKind::Debris;
  burst->Play();
  Plan();
  EXPECT_EQ(Instances(DrawPass::Opaque), burst->particles().size());
  EXPECT_GT(burst->particles().size(), 0u);
  burst->kind = BurstKind::Smoke;
  burst->Play();
  Plan();
  EXPECT_EQ(Instances(DrawPass::Transparent), burst->particles().size()) << "smoke is see-through";
  burst->Stop();
  EXPECT_TRUE(Plan().batches.empty());
}

TEST_F(DrawPlannerTest, LightingComesFromTheBrightestLightAndTheSky) {
  const FramePlan& none = Plan();
  // Checked before the next Plan() call, which overwrites the plan this reference points to.
  EXPECT_EQ(none.lighting.sunColor, Color::black()) << "no light: ambient only";
  GameObject* a = GameObject::Create("moon");
  a->AddComponent<Light>()->intensity = 0.2f;
  GameObject* b = GameObject::Create("sun");
  b->transform().SetRotation(Quaternion::Euler(90, 0, 0));
  Light* sun = b->AddComponent<Light>();
  sun->color = Color(1, 0.5f, 0.5f);
  sun->intensity = 2;
  RenderSettings::current().sky = SkyMaterial::Night();
  const FramePlan& p = Plan();
  EXPECT_NEAR(p.lighting.sunDirection.y, -1.0f, 1e-5f) << "pitched 90 degrees down";
  // The colour is multiplied by the intensity and not clamped to 1: (1, 0.5, 0.5) times 2 gives
  // (2, 1, 1).
  EXPECT_EQ(p.lighting.sunColor, Color(2, 1, 1, 1));
  EXPECT_EQ(p.lighting.sky->name, "night");
  EXPECT_EQ(p.lighting.fogColor, p.lighting.sky->fogColor);
  b->SetActive(false);
  EXPECT_FLOAT_EQ(Plan().lighting.sunColor.r, 0.2f) << "the next brightest takes over";
}

// The settings are reached through a global accessor, so changes could leak from one test into the
// next. The inner scope ends the first app before the second starts, and the second must see the
// defaults again.
TEST(RenderSettingsTest, EveryAppStartsWithTheDaySky) {
  {
    TestApp app;
    RenderSettings::current().sky = SkyMaterial::Night();
    RenderSettings::current().fog = false;
  }
  TestApp app;
  EXPECT_EQ(RenderSettings::current().sky->name, "day");
  EXPECT_TRUE(RenderSettings::current().fog);
}

}  // namespace
}  // namespace gs
