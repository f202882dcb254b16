/*
 * Checks the screen pointers that lead the player to rivals. A rival makes its own copy of the
 * pointer template on its first frame and enters it in a shared registry, which wires the markers
 * to the player and the camera two seconds later. Until then a marker exists but is disabled, so
 * the tests step time to just before or just after that moment. They also cover where the icon is
 * drawn, and what happens when the player, a pointer or the registry is not there.
 */
#include <gtest/gtest.h>

#include "opponents/EnemyController.h"
#include "opponents/EnemyPointer.h"
#include "opponents/OpponentFixture.h"
#include "engine/camera/Camera.h"
#include "engine/hub/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/WaypointMarker.h"
#include "scenes/play/OpponentPrefabs.h"
#include "scenes/play/OpponentSetup.h"

namespace gs::test {
namespace {

class EnemyPointerTest : public OpponentFixture {
 protected:
  void SetUp() override {
    OpponentFixture::SetUp();
    OpponentPrefabs::Register();
    canvas = ui::CreateCanvas("Labels");
    pointer = OpponentSetup::AddPointers(canvas);
    registry = EnemyPointer::_instance;
    camera = GameObject::Create("MainCamera");
    camera->setTag("MainCamera");
    camera->AddComponent<Camera>();
  }
  // The template and the icon have to be set before the next frame runs, because the rival makes
  // its pointer on its first one.
  EnemyController* PointedRival(Vector3 at = {0, 0, 30}) {
    auto* r = MakeRival<EnemyController>(2, at);
    r->_canvasPoint = pointer;
    r->_EnemyIconSprite = icon;
    return r;
  }
  // Null once the clone has been destroyed, so callers check the result when that is possible.
  WaypointMarker* MarkerOf(const Handle<GameObject>& clone) {
    return clone ? clone->GetComponentInChildren<WaypointMarker>(true) : nullptr;
  }

  GameObject* canvas = nullptr;
  Handle<GameObject> pointer;
  EnemyPointer* registry = nullptr;
  GameObject* camera = nullptr;
  std::shared_ptr<Sprite> icon = OpponentPrefabs::RivalIcon(1);
};

TEST_F(EnemyPointerTest, ARivalRegisteredBeforeThePlayerExistsGetsAWorkingPointerTwoSecondsLater) {
  ASSERT_TRUE(registry);
  EnemyController* r = PointedRival();
  app.frames(1);
  ASSERT_TRUE(r->WayPointer) << "made on the rival's first frame";
  EXPECT_TRUE(registry->contains(r->WayPointer.get()));
  EXPECT_EQ(r->WayPointer->transform().parent(), &registry->CanvasContainer->transform());
  WaypointMarker* m = MarkerOf(r->WayPointer);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->target.get(), &r->transform());
  EXPECT_EQ(m->icon->sprite, icon) << "the rival's icon";
  EXPECT_FALSE(m->enabled()) << "off until wired";
  EXPECT_TRUE(app.log().contains("SetWayPointRef"));

  xpAnimal* player = MakeFighter("Player", 1);  // appears within the 2 s
  // Still inside the two seconds. The 1.1 s that follow take it to 2.1 s, just past them.
  app.seconds(1.0);
  EXPECT_FALSE(m->enabled());
  app.seconds(1.1);
  EXPECT_TRUE(m->enabled());
  EXPECT_EQ(m->player.get(), &player->transform());
  EXPECT_EQ(m->camera.get(), camera->GetComponent<Camera>());
  app.frames(1);
  EXPECT_TRUE(m->placed()) << "drawn once wired";
  // The distance is cut to whole metres, not rounded, so 24.9 reads 24m.
  EXPECT_EQ(m->distanceText->text, std::to_string(static_cast<int>(m->distance())) + "m");
}

// The shipped template: the rival's icon on its projection above its head, or held inside
// the screen by half the icon and the 64 px margin, pushed to the side edge when behind.
TEST_F(EnemyPointerTest, TheRivalsPointerShowsItOnScreenAtTheEdgeAndBehind) {
  Screen::SetSize(1920, 1080);  // canvas scale 1
  xpAnimal* player = MakeFighter("Player", 1);
  player->transform().SetPosition({0, 0, 5});
  EnemyController* r = PointedRival({3, 0, 40});
  Run(false);  // the rival stands still
  app.seconds(2.1);
  WaypointMarker* m = MarkerOf(r->WayPointer);
  ASSERT_TRUE(m && m->enabled());
  // Without smoothing the icon reaches its place in a single frame, which is all that each case
  // runs.
  m->smoothing = 0;
  auto iconAt = [&] { return m->icon->GetComponent<RectTransform>()->screenCenter(); };
  // Half the icon plus the margin: 44 + 64 = 108. The icon's centre is then held at x = 108 on the
  // left and at 1920 - 108 = 1812 on the right.
  const float inset = 88 * 0.5f + 64;
  struct Case {
    Vector3 at;
    bool edge, behind;
    float x;  // < 0: the projection
  };
  // In turn: in view, far off to the right, behind on the left and behind on the right. A rival
  // behind keeps its own side, so x = -10 goes to the left edge and x = 10 to the right one.
  const Case cases[] = {{{3, 0, 40}, false, false, -1}, {{300, 0, 10}, true, false, 1920 - inset},
                        {{-10, 0, -30}, true, true, inset}, {{10, 0, -30}, true, true, 1920 - inset}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    r->transform().SetPosition(c.at);
    app.frames(1);
    EXPECT_EQ(m->heldAtEdge(), c.edge);
    EXPECT_EQ(m->behind(), c.behind);
    EXPECT_EQ(m->arrow->gameObject()->activeSelf(), c.edge) << "the arrow only at an edge";
    const Vector3 projected = camera->GetComponent<Camera>()->WorldToScreenPoint(c.at + m->targetOffset);
    EXPECT_NEAR(iconAt().x, c.x < 0 ? projected.x : c.x, 0.5f);
    // Measured from the player at z = 5 to the rival's own position, without the offset above its
    // head. The first case is the root of 9 + 1225, about 35.1, and reads 35m.
    EXPECT_EQ(m->distanceText->text, std::to_string(static_cast<int>(Vector3::Distance(c.at, {0, 0, 5}))) + "m");
    EXPECT_EQ(m->icon->sprite, icon);
  }
}

TEST_F(EnemyPointerTest, APointerRegisteredAfterThePlayerIsKnownStaysOffUntilRewired) {
  MakeFighter("Player", 1);
  PointedRival();
  app.seconds(2.2);
  EnemyController* late = PointedRival({20, 0, 0});
  app.seconds(3);
  WaypointMarker* m = MarkerOf(late->WayPointer);
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->enabled());
  // The first wiring has been done and does not pick up later entries by itself. Asking again
  // starts the same process, so the marker comes on after another wait.
  registry->SetWayPointRef();
  app.seconds(2.1);
  EXPECT_TRUE(m->enabled());
}

// Faults mended: a hit volume (tagged "Player") is no creature; a pointer whose rival's
// part of the scene is gone is skipped.
TEST_F(EnemyPointerTest, WithoutACreatureTaggedPlayerTheCurrentCreatureIsUsedAndGoneEntriesAreSkipped) {
  GameObject* volume = GameObject::Create("HitBox");
  volume->setTag("Player");
  GameObject* creature = GameObject::Create("Creature");
  gm->CurrentPlayer = creature;
  EnemyController* gone = PointedRival();
  EnemyController* kept = PointedRival({10, 0, 10});
  app.frames(1);
  // Destroyed after it was registered but before the wiring, so the registry meets an entry that
  // no longer exists. The pointer registered after it must still be wired.
  Destroy(gone->WayPointer.get());
  app.seconds(2.1);
  EXPECT_EQ(registry->_Player.get(), &creature->transform());
  EXPECT_TRUE(MarkerOf(kept->WayPointer)->enabled());
}

TEST_F(EnemyPointerTest, TheRegistryLeavesWithItsScene) {
  ASSERT_EQ(EnemyPointer::_instance, registry);
  Destroy(registry->gameObject());
  // The registry's shared instance is looked at only after a frame, once the destruction has gone
  // through.
  app.frames(1);
  EXPECT_EQ(EnemyPointer::_instance, nullptr);
  EnemyController* r = PointedRival();
  app.frames(1);
  EXPECT_TRUE(r->WayPointer) << "the clone is still made";
  EXPECT_TRUE(app.log().contains("no pointer registry"));
}

TEST_F(EnemyPointerTest, DeathHidesTheRivalsPointer) {
  MakeFighter("Player", 1);
  EnemyController* r = PointedRival();
  app.seconds(2.2);
  ASSERT_TRUE(r->WayPointer->activeSelf());
  r->_xpAnimal->DieFun();
  // No frame runs in between, so the pointer is hidden by the death itself and not by a later
  // update.
  EXPECT_FALSE(r->WayPointer->activeSelf());
}

}  // namespace
}  // namespace gs::test
