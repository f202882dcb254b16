/*
 * Takes objects and components through creation, activation, frames and destruction, and compares
 * the exact sequence of callbacks with what each step should cause. Recorder components write
 * "name:Callback" entries into the shared Journal; take() hands them over and empties it, so an
 * expectation covers only what came since the previous take. Frames run only when a test asks the
 * app for them, which is how a callback made inside a call is told from one that waits for a
 * frame.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"
#include "support/Recorder.h"

namespace gs {
namespace {

using test::Journal;
using test::Recorder;
using V = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order of declaration, so this has to stay above app.
  Journal j;  // outlives the app, whose teardown still journals
  TestApp app;
};

// The first take comes before any frame has run, so its two entries can only stem from
// AddComponent itself. The recorder leaves out per-frame callbacks unless recordFrames is set,
// hence the empty journal at the end.
TEST_F(LifecycleTest, ActiveObjectAwakesAndEnablesInsideAddComponentAndStartsNextFrame) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>(j, "a");
  EXPECT_EQ(j.take(), (V{"a:Awake", "a:OnEnable"}));
  app.frames(1);
  EXPECT_EQ(j.take(), (V{"a:Start"}));
  app.frames(3);
  EXPECT_TRUE(j.take().empty()) << "Start runs once";
}

TEST_F(LifecycleTest, AwakeIsDeferredToTheFirstActivation) {
  GameObject* go = GameObject::Create("a", nullptr, false);
  go->AddComponent<Recorder>(j, "a");
  app.frames(2);
  EXPECT_TRUE(j.take().empty());
  go->SetActive(true);
  EXPECT_EQ(j.take(), (V{"a:Awake", "a:OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(j.take(), (V{"a:OnDisable", "a:OnEnable"})) << "Awake only once";
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
  struct Case {
    const char* name;
    bool parentActive, childActiveSelf;
    std::function<void(GameObject*, GameObject*)> act;
    V expected;
  };
  // An object is active only if its own flag and those of its ancestors are set. With p off and c
  // on, switching p on wakes both, parent first; with c off as well, only p's two entries appear.
  const std::vector<Case> cases = {
      {"activating parent wakes inactive-parent child", false, true,
       [](GameObject* p, GameObject*) { p->SetActive(true); }, {"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}},
      {"child with activeSelf false stays asleep", false, false,
       [](GameObject* p, GameObject*) { p->SetActive(true); }, {"p:Awake", "p:OnEnable"}},
      {"activating an already active object does nothing", true, true,
       [](GameObject* p, GameObject* c) { p->SetActive(true); c->SetActive(true); }, {}},
      {"deactivating parent disables child", true, true,
       [](GameObject* p, GameObject*) { p->SetActive(false); }, {"p:OnDisable", "c:OnDisable"}},
      {"child activation under inactive parent does nothing", false, false,
       [](GameObject*, GameObject* c) { c->SetActive(true); }, {}},
      {"reparenting under an inactive object disables", true, true,
       [](GameObject*, GameObject* c) {
         GameObject* off = GameObject::Create("off", nullptr, false);
         // From here c no longer hangs under p, so the DestroyImmediate(p) below does not reach
         // it; the app's teardown does.
         c->transform().SetParent(&off->transform());
       },
       {"c:OnDisable"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* p = GameObject::Create("p", nullptr, k.parentActive);
    GameObject* c = GameObject::Create("c", &p->transform(), k.childActiveSelf);
    p->AddComponent<Recorder>(j, "p");
    c->AddComponent<Recorder>(j, "c");
    // Drops the Awake and OnEnable entries of an active pair, so that only the effect of act is
    // compared.
    j.take();
    k.act(p, c);
    EXPECT_EQ(j.take(), k.expected);
    DestroyImmediate(p);
    // Throws away the teardown entries, which would otherwise turn up in the next case.
    j.take();
  }
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
  GameObject* go = GameObject::Create("a", nullptr, false);
  auto* r = go->AddComponent<Recorder>(j, "a");
  r->recordFrames = true;
  // Has to come before the activation: on an active object AddComponent would already have run
  // OnEnable.
  r->setEnabled(false);
  go->SetActive(true);
  app.frames(1);
  EXPECT_EQ(j.take(), (V{"a:Awake"}));
  r->setEnabled(true);
  EXPECT_EQ(j.take(), (V{"a:OnEnable"}));
  app.frames(1);
  V frame = j.take();
  // Guards the frame[0] below, which must not be read from an empty vector.
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame[0], "a:Start") << "no FixedUpdate or Update before Start";
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "a:Update"), 1);
}

TEST_F(LifecycleTest, FrameOrderIsFixedStartUpdateLate) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>(j, "a");
  app.frames(1);  // Start
  // Switched on only after the first frame, so that Start and that frame's updates stay out of the
  // comparison.
  r->recordFrames = true;
  j.take();
  app.Frame(0.04);  // two fixed steps
  EXPECT_EQ(j.take(), (V{"a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  std::vector<GameObject*> objs;
  for (const char* n : {"x", "y", "z"}) {
    objs.push_back(GameObject::Create(n));
    objs.back()->AddComponent<Recorder>(j, n)->recordFrames = true;
  }
  app.frames(1);
  j.take();
  objs[0]->SetActive(false);
  // Order follows creation, not the latest enabling; otherwise x would now run after z.
  objs[0]->SetActive(true);  // re-enabling keeps x first
  j.take();
  Time::setTimeScale(0);  // no fixed steps
  app.frames(1);
  EXPECT_EQ(j.take(), (V{"x:Update", "y:Update", "z:Update", "x:LateUpdate", "y:LateUpdate", "z:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("a");
  GameObject* child = GameObject::Create("c", &go->transform());
  go->AddComponent<Recorder>(j, "a");
  child->AddComponent<Recorder>(j, "c");
  // The raw pointers dangle once the objects are gone; handles can still be asked.
  Handle<GameObject> h = go, hc = child;
  app.frames(1);
  j.take();
  Destroy(go);
  EXPECT_TRUE(h) << "still there until the end of the frame";
  EXPECT_TRUE(j.take().empty());
  app.frames(1);
  EXPECT_FALSE(h);
  EXPECT_FALSE(hc);
  // OnDisable runs through the whole subtree from the parent down, then OnDestroy from the child
  // up.
  EXPECT_EQ(j.take(), (V{"a:OnDisable", "c:OnDisable", "c:OnDestroy", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
  GameObject* go = GameObject::Create("a");
  Handle<GameObject> h = go;
  Destroy(go, 1.0f);
  app.seconds(0.9);
  EXPECT_TRUE(h);
  Time::setTimeScale(0);
  app.seconds(5);
  EXPECT_TRUE(h) << "paused time does not count";
  Time::setTimeScale(1);
  // Scaled time is now 0.9 + 0 + 0.2 = 1.1 s, past the delay of 1 s.
  app.seconds(0.2);
  EXPECT_FALSE(h);
}

// Awake never ran, so neither OnDisable nor OnDestroy may run for it.
TEST_F(LifecycleTest, NeverActivatedObjectIsDestroyedWithoutCallbacks) {
  GameObject* go = GameObject::Create("a", nullptr, false);
  go->AddComponent<Recorder>(j, "a");
  Destroy(go);
  app.frames(1);
  EXPECT_TRUE(j.take().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>(j, "a");
  Handle<Recorder> h = r;
  app.frames(1);
  j.take();
  Destroy(r);
  app.frames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(j.take(), (V{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    Journal* j;
    // Without this flag every Update would add one more Recorder.
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject()->AddComponent<Recorder>(*j, "late")->recordFrames = true;
    }
  };
  GameObject* go = GameObject::Create("a");
  // Setting j after AddComponent is early enough, as only Update reads it and no frame has run
  // yet.
  go->AddComponent<Spawner>()->j = &j;
  app.frames(2);  // frame 1: Spawner starts and adds; Recorder awakes
  V got = j.take();
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[0], "late:Awake");
  EXPECT_EQ(got[1], "late:OnEnable");
  // No Update in the frame it was added: Start comes first, in the next frame.
  auto start = std::find(got.begin(), got.end(), "late:Start");
  auto firstUpdate = std::find(got.begin(), got.end(), "late:Update");
  ASSERT_NE(start, got.end());
  EXPECT_LT(start, firstUpdate);
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestroyEvenWhenSlotsAreReused) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> ha = a;
  DestroyImmediate(a);
  GameObject* b = GameObject::Create("b");  // likely reuses a's slot
  // The new object may sit at the same address, so a handle has to tell apart successive users of
  // a slot, not just look whether it is occupied.
  EXPECT_FALSE(ha);
  EXPECT_EQ(Handle<GameObject>(b).get(), b);
}

}  // namespace
}  // namespace gs
