/*
 * Loads the demo scene headless and checks it from outside: what is drawn, how the walker and
 * camera answer input, falling crates, particle bursts, UI clicks, the minimap and the change of
 * sky. The fixture's constructor loads the scene anew for each case; the case then finds objects
 * by name, advances time by frames or seconds and reads the state back. Input goes in through the
 * injector, while sounds are counted by the null audio backend and texts are looked up in the UI
 * draw list.
 */
#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/DrawPlanner.h"
#include "engine/render/MinimapCamera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SceneRegistry.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

// The window front end's check scene, run headless like any other scene.
class DemoSceneTest : public test::IoTest {
 protected:
  // Physics is installed and the scenes are registered before the load, because LoadSceneNow picks
  // the demo scene by its index.
  DemoSceneTest() {
    InstallPhysics(app);
    RegisterScenes(app.scenes());
    SceneManager::LoadSceneNow(SceneIndex::Demo);
  }
  GameObject* Find(const char* name) { return GameObject::Find(name); }
};

TEST_F(DemoSceneTest, StreetIsLitAndDrawsInAFewBatches) {
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  frame(2);
  DrawPlanner planner;
  FramePlan plan;
  planner.Build(CameraView::From(*cam), plan);
  EXPECT_GT(plan.visible, 300u) << "buildings, windows, trees, the walker";
  // Over 300 visible objects in at most 20 draw calls works only if objects share calls, so the
  // two bounds together test batching.
  EXPECT_LE(plan.drawCalls(), 20);
  EXPECT_GT(plan.lighting.sunColor.r, 0.5f) << "the sun is up";
  EXPECT_EQ(plan.lighting.sky->name, "day");
  EXPECT_GT(PhysicsSystem::current()->bodyCount(), 5u);
}

TEST_F(DemoSceneTest, WalkerWalksAndTheRigFollows) {
  GameObject* walker = Find("Walker");
  ASSERT_NE(walker, nullptr);
  frame(3);
  const Vector3 start = walker->transform().position();
  const Vector3 camStart = Camera::main()->transform().position();
  inject.SetAxis("Vertical", 1);
  app.seconds(1.0);
  inject.ClearAxes();
  const Vector3 end = walker->transform().position();
  // An axis of 1 held for one second should give about 12 units along z, so 11 to 13 passes. The
  // camera has to cover just over 5 of them, which leaves room for a rig that trails behind.
  EXPECT_NEAR(end.z - start.z, 12.0f, 1.0f) << "a second at walking speed";
  EXPECT_GT(Camera::main()->transform().position().z, camStart.z + 5.0f) << "the live rig's view follows";
}

TEST_F(DemoSceneTest, CratesFallAndBurstsGoOffInTurn) {
  GameObject* crate = Find("Crate");
  ASSERT_NE(crate, nullptr);
  const float startY = crate->transform().position().y;
  app.seconds(3.0);
  EXPECT_LT(crate->transform().position().y, startY) << "a dynamic body falls";
  EXPECT_GT(crate->transform().position().y, 0.0f) << "onto the ground, not through it";
  int played = 0;
  // isPlaying() adds 0 or 1, so this counts the bursts running at this moment. A burst can be
  // active without playing, hence the separate bounds.
  for (ParticleBurst* b : ParticleBurst::active()) played += b->isPlaying();
  EXPECT_GE(ParticleBurst::active().size(), 2u) << "the pooled bursts have been switched on";
  EXPECT_GE(played, 1);
}

TEST_F(DemoSceneTest, ButtonClicksAndTheDialTurns) {
  auto* backend = io.audio.backendAs<NullAudioBackend>();
  ASSERT_NE(backend, nullptr);
  GameObject* button = Find("Click");
  ASSERT_NE(button, nullptr);
  frame(2);
  Vector2 centre = button->GetComponent<RectTransform>()->screenCenter();
  ClickAt(centre);
  EXPECT_EQ(backend->count(NullAudioBackend::Call::OneShot, "click"), 1);
  UiDrawList list = io.ui.CollectDrawList();
  EXPECT_NE(list.FindText("clicks: 1"), nullptr);
  EXPECT_NE(list.FindText("GIGASTOMP DEMO"), nullptr);

  GameObject* locked = Find("Disabled");
  ASSERT_NE(locked, nullptr);
  ClickAt(locked->GetComponent<RectTransform>()->screenCenter());
  // The count still includes the first button's click, so an unchanged 1 means that the second
  // click played nothing.
  EXPECT_EQ(backend->count(NullAudioBackend::Call::OneShot, "click"), 1) << "the locked button does nothing";

  Image* dial = Find("Dial")->transform().Find("Fill")->gameObject()->GetComponent<Image>();
  float before = dial->fillAmount();
  app.seconds(2);
  EXPECT_GT(dial->fillAmount(), before);
}

TEST_F(DemoSceneTest, MinimapImageShowsTheMinimapCamera) {
  auto* mm = GameObject::FindObjectOfType<MinimapCamera>();
  ASSERT_NE(mm, nullptr);
  GameObject* map = Find("Map");
  ASSERT_NE(map, nullptr);
  auto sprite = map->GetComponent<Image>()->sprite;
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture, mm->texture()->id());
  // One frame lets the minimap camera catch up with the walker before the positions are compared.
  frame(1);
  Vector3 walker = Find("Walker")->transform().position();
  EXPECT_NEAR(mm->transform().position().x, walker.x, 1e-3f) << "centred on the walker";
}

TEST_F(DemoSceneTest, NightFallsAfterTheDay) {
  app.seconds(12.5);
  EXPECT_EQ(RenderSettings::current().sky->name, "night");
}

}  // namespace
}  // namespace gs
