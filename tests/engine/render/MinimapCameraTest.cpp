/*
 * Checks the camera that looks down on a target and draws into its own texture for the minimap.
 * The tests cover following and map scale, a texture that is there before the object wakes, and
 * reuse of a camera already on the object. TestApp runs headless, so positions, projections and
 * texture bookkeeping are checked rather than pixels.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/MinimapCamera.h"

namespace gs {
namespace {

TEST(MinimapCameraTest, FollowsFromAboveWithNorthUp) {
  TestApp app;
  GameObject* target = GameObject::Create("player");
  target->transform().SetPosition({10, 0, 20});
  GameObject* go = GameObject::Create("minimap");
  auto* mm = go->AddComponent<MinimapCamera>();
  mm->target = &target->transform();
  mm->height = 100;
  mm->viewRadius = 30;
  Camera* cam = mm->camera();
  ASSERT_NE(cam, nullptr) << "adds its own camera";
  EXPECT_EQ(go->GetComponent<Camera>(), cam);
  EXPECT_EQ(Camera::main(), nullptr) << "never the main camera";

  // The target moves after the setup, so the camera must pick up the new place within one frame:
  // same x and z, at the height of 100.
  target->transform().SetPosition({40, 0, -5});
  app.frames(1);
  EXPECT_EQ(go->transform().position(), Vector3(40, 100, -5));
  EXPECT_TRUE(cam->orthographic);
  ASSERT_TRUE(mm->texture());
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_EQ(cam->pixelHeight(), 256);
  EXPECT_EQ(mm->texture()->nativeTexture(), 0u) << "headless: nothing drawn";

  Vector3 centre = cam->WorldToViewportPoint({40, 0, -5});
  EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
  // A radius of 30 makes the view 60 m across, so 15 m off centre is 15 / 60 = 0.25 of the
  // picture, giving 0.5 + 0.25 = 0.75.
  Vector3 north = cam->WorldToViewportPoint({40, 0, 10});
  Vector3 east = cam->WorldToViewportPoint({55, 0, -5});
  EXPECT_NEAR(north.y, 0.75f, 1e-3f) << "north is up; 15 m of a 30 m radius";
  EXPECT_NEAR(north.x, 0.5f, 1e-3f);
  EXPECT_NEAR(east.x, 0.75f, 1e-3f) << "east is right";
  EXPECT_NEAR(east.z, 100.0f, 1e-3f) << "the ground is 100 m below";
}

TEST(MinimapCameraTest, TextureExistsBeforeTheObjectWakes) {
  TestApp app;
  GameObject* go = GameObject::Create("minimap", nullptr, false);
  auto* mm = go->AddComponent<MinimapCamera>();
  ASSERT_NE(mm->texture(), nullptr) << "a scene builder wires the minimap image while it is asleep";
  uint32_t id = mm->texture()->id();
  EXPECT_EQ(RenderTexture::Find(id), mm->texture().get());
  DestroyImmediate(go);
  // The test kept just the id, no shared pointer, so the texture goes with the object and the
  // lookup finds nothing.
  EXPECT_EQ(RenderTexture::Find(id), nullptr);
}

TEST(MinimapCameraTest, KeepsAnExistingCameraAndResizesItsTexture) {
  TestApp app;
  GameObject* go = GameObject::Create("minimap", nullptr, false);
  Camera* own = go->AddComponent<Camera>();
  own->backgroundColor = Color::black();
  auto* mm = go->AddComponent<MinimapCamera>();
  go->SetActive(true);
  EXPECT_EQ(mm->camera(), own);
  EXPECT_EQ(go->GetComponents<Camera>().size(), 1u);
  auto first = mm->texture();
  const uint32_t id = first->id();
  // The size changes in place on the next frame; a new texture would break images that hold the
  // old pointer or id.
  mm->textureSize = 128;
  app.frames(1);
  EXPECT_EQ(mm->texture(), first);
  EXPECT_EQ(mm->texture()->id(), id) << "an image showing it keeps showing it";
  EXPECT_EQ(mm->texture()->width(), 128);
  EXPECT_EQ(RenderTexture::Find(id), first.get());
  EXPECT_EQ(MinimapCamera::active().size(), 1u);
  go->SetActive(false);
  EXPECT_TRUE(MinimapCamera::active().empty());
}

}  // namespace
}  // namespace gs
