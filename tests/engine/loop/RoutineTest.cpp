/*
 * Tests when component routines start, resume and stop. StartCoroutine runs a routine up to its
 * first wait, and app.frames() or app.seconds() then carries it on. Each step is written down with
 * its frame number, so comparing the lists checks both the order and the frame. Stepper keeps a
 * list per component, while Ordered components share one to show how they interleave. Many tests
 * also check that the live count returns to 0, so that no suspended routine is left behind.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

// A component whose routines write their steps, with the frame number, to a list.
class Stepper : public Component {
 public:
  std::vector<std::string> steps;
  // Gives entries such as "end@60". Frame 0 is the time before the first frame has run.
  void Mark(const std::string& s) { steps.push_back(s + "@" + std::to_string(Time::frameCount())); }

  // One entry means that it is still waiting, two that the wait is over.
  Routine Seconds(float s, bool realtime = false) {
    Mark("begin");
    if (realtime)
      co_await WaitForSecondsRealtime(s);
    else
      co_await WaitForSeconds(s);
    Mark("end");
  }
  // Waits before it marks, so three rounds started at frame 0 tick in frames 1, 2 and 3.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      Mark("tick");
    }
  }
  Routine Child() {
    Mark("child");
    co_await WaitForSeconds(0.5f);
    Mark("child-end");
  }
  Routine Parent() {
    Mark("parent");
    co_await Child();
    Mark("parent-end");
  }
  Routine Instant() {
    Mark("instant");
    // Makes this a coroutine although it never suspends.
    co_return;
  }
  Routine AwaitsInstant() {
    co_await Instant();
    Mark("after-instant");
  }
  // Keeps the caller's pointer, so the flag must outlive the wait.
  Routine Until(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    Mark("until");
  }
  // Deactivates the object while this very routine is running, inside StartCoroutine. The body
  // goes on to its next wait and must never come back from it.
  Routine DeactivateSelf() {
    Mark("before");
    gameObject()->SetActive(false);
    co_await NextFrame();
    Mark("never");
  }
  Routine EndFrame() {
    co_await EndOfFrame();
    Mark("eof");
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate();
    // Tells a resume inside the physics step from one that merely happens in the same frame.
    Mark(Time::state().inFixedStep ? "fixed-in-step" : "fixed-outside");
  }

  // Sets a flag when the frame holding it is destroyed.
  struct Guard {
    // Points outside the coroutine frame, so the result can still be read once that frame is gone.
    bool* destroyed;
    ~Guard() { *destroyed = true; }
  };
  // A stop does not cut off code that is already running: "ends" is still written, and the frame
  // goes when the body finishes.
  Routine StopsItselfThenEnds(bool* destroyed) {
    Guard g{destroyed};
    co_await NextFrame();
    Mark("stop");
    StopAllCoroutines();
    Mark("ends");
  }
  // Here the stop comes before another wait, so the frame must go at that suspension instead of
  // being parked for the next frame.
  Routine StopsItselfThenWaitsAFrame(bool* destroyed) {
    Guard g{destroyed};
    co_await NextFrame();
    Mark("stop");
    StopAllCoroutines();
    co_await NextFrame();
    Mark("never");
  }
  // The same with timed waits, which follow a different path from the per-frame list. 0.01 s is
  // shorter than a frame, so the first wait ends in frame 1.
  Routine StopsItselfThenWaitsAWhile(bool* destroyed) {
    Guard g{destroyed};
    co_await WaitForSeconds(0.01f);
    Mark("stop");
    StopAllCoroutines();
    co_await WaitForSeconds(0.01f);
    Mark("never");
  }
  Routine UntilThatStopsItsRoutine(bool* destroyed) {
    Guard g{destroyed};
    // Reads its own captures after the stop, while the frame they live in must still exist.
    co_await WaitUntil([self = this, checks = 0]() mutable {
      // On its second check the predicate stops its own routine and then still answers true, as no
      // step has been written. The stop must win over that answer, so "never" is not reached.
      if (++checks == 2) self->gameObject()->SetActive(false);
      return checks >= 2 && self->steps.empty();
    });
    Mark("never");
  }
  Routine WaitsOnSomethingElse(bool* destroyed) {
    Guard g{destroyed};
    co_await NextFrame();
    Mark("waits");
    // This awaitable hands the routine to nobody, so nothing will resume it, and it stays alive
    // until it is stopped from outside.
    co_await std::suspend_always{};
    Mark("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Declared first because members are built in order, and the object and component below are made
  // within this app.
  TestApp app;
  GameObject* go = GameObject::Create("r");
  Stepper* s = go->AddComponent<Stepper>();
};

TEST_F(RoutineTest, FirstStepRunsSynchronously) {
  s->StartCoroutine(s->Seconds(1));
  EXPECT_EQ(s->steps, (std::vector<std::string>{"begin@0"}));
}

TEST_F(RoutineTest, WaitsEndOnTheExpectedFrame) {
  struct Case {
    const char* name;
    float seconds;
    int expectFrame;  // frame on which "end" is written, started at frame 0
  };
  // 1/60 s frames: t reaches 1.0 at frame 60; a wait of 0 or less ends next frame.
  const Case cases[] = {{"one second", 1.0f, 60}, {"zero", 0.0f, 1}, {"negative", -1.0f, 1}, {"half frame", 0.008f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh app for each case starts the frame count at 0 again, which the expected frame
    // numbers rely on.
    TestApp local;
    auto* st = GameObject::Create("x")->AddComponent<Stepper>();
    st->StartCoroutine(st->Seconds(c.seconds));
    local.frames(c.expectFrame + 2);
    ASSERT_EQ(st->steps.size(), 2u);
    EXPECT_EQ(st->steps[1], "end@" + std::to_string(c.expectFrame));
  }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  s->StartCoroutine(s->Seconds(0.5f, false));
  // A second component on the same object, so the kind of wait is the only difference between the
  // two.
  auto* r = go->AddComponent<Stepper>();
  r->StartCoroutine(r->Seconds(0.5f, true));
  Time::setTimeScale(0);
  app.seconds(2);
  EXPECT_EQ(s->steps.size(), 1u) << "scaled wait must not end while paused";
  EXPECT_EQ(r->steps.size(), 2u) << "real-time wait must end while paused";
  Time::setTimeScale(1);
  // The 2 s spent paused count for nothing towards the scaled wait, so its whole 0.5 s has to pass
  // now.
  app.seconds(0.6);
  EXPECT_EQ(s->steps.size(), 2u);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  s->StartCoroutine(s->Frames(3));
  app.frames(5);
  EXPECT_EQ(s->steps, (std::vector<std::string>{"tick@1", "tick@2", "tick@3"}));
  EXPECT_EQ(app.routines().liveCount(), 0u);
}

// Two ticks, then two more while the component is disabled, make 4. The object is switched off and
// straight on again with no frame between, yet the routine must not come back.
TEST_F(RoutineTest, StopsWhenObjectDeactivatedButNotWhenComponentDisabled) {
  s->StartCoroutine(s->Frames(100));
  app.frames(2);
  s->setEnabled(false);
  app.frames(2);
  EXPECT_EQ(s->steps.size(), 4u) << "disabling the component keeps routines running";
  go->SetActive(false);
  go->SetActive(true);
  app.frames(3);
  EXPECT_EQ(s->steps.size(), 4u) << "deactivation stops routines for good";
  EXPECT_EQ(s->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, StopsWhenObjectDestroyed) {
  s->StartCoroutine(s->Frames(100));
  app.frames(1);
  Destroy(go);
  app.frames(3);
  EXPECT_EQ(app.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
  s->StartCoroutine(s->DeactivateSelf());
  app.frames(3);
  EXPECT_EQ(s->steps, (std::vector<std::string>{"before@0"}));
  EXPECT_EQ(app.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  go->SetActive(false);
  // The handle comes back empty and the body never gets to mark a step.
  Coroutine c = s->StartCoroutine(s->Frames(1));
  EXPECT_FALSE(c);
  EXPECT_TRUE(app.log().contains("inactive"));
  EXPECT_TRUE(s->steps.empty());
}

TEST_F(RoutineTest, StopCoroutineStopsOnlyThatRoutine) {
  Coroutine a = s->StartCoroutine(s->Frames(10));
  s->StartCoroutine(s->Seconds(0.1f));
  // Stopped before any frame has run, so there are no ticks. The other routine goes on, and its
  // 0.1 s is 6 frames of 1/60 s.
  s->StopCoroutine(a);
  app.seconds(0.5);
  EXPECT_EQ(s->steps, (std::vector<std::string>{"begin@0", "end@6"}));
}

// The child's 0.5 s is 30 frames. The parent goes on in that same frame, without losing one
// between the child's end and its own next step.
TEST_F(RoutineTest, AwaitingAChildResumesTheParentWhenTheChildEnds) {
  s->StartCoroutine(s->Parent());
  EXPECT_EQ(s->steps, (std::vector<std::string>{"parent@0", "child@0"}));
  app.seconds(1);
  EXPECT_EQ(s->steps, (std::vector<std::string>{"parent@0", "child@0", "child-end@30", "parent-end@30"}));
}

// A child that is already finished must not cost a frame: both entries are written before
// StartCoroutine returns.
TEST_F(RoutineTest, AwaitingAChildThatEndsAtOnceDoesNotSuspend) {
  s->StartCoroutine(s->AwaitsInstant());
  EXPECT_EQ(s->steps, (std::vector<std::string>{"instant@0", "after-instant@0"}));
  EXPECT_EQ(app.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  bool flag = false;
  s->StartCoroutine(s->Until(&flag));
  app.frames(3);
  EXPECT_TRUE(s->steps.empty());
  flag = true;
  app.frames(1);
  EXPECT_EQ(s->steps, (std::vector<std::string>{"until@4"}));
}

// A fixed step is 0.02 s and a frame about 0.0167 s, so the first frame is too short to hold a
// step and the wait ends in frame 2.
TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
  s->StartCoroutine(s->EndFrame());
  s->StartCoroutine(s->Fixed());
  app.frames(2);
  EXPECT_EQ(s->steps, (std::vector<std::string>{"eof@1", "fixed-in-step@2"}));
}

// Routines on several objects writing to one log, to see the order in which a frame
// resumes them: fixed steps, then timed waits, then the frame's list in the order the
// routines parked, then end of frame.
class Ordered : public Component {
 public:
  // Owned by the test and shared by the components, so it must be set before a routine writes.
  std::vector<std::string>* log = nullptr;
  std::string id;
  // Set by the test, so that another component's routine can stop this one.
  Coroutine ticking;
  void Write(const std::string& what) { log->push_back(id + what + "@" + std::to_string(Time::frameCount())); }

  Routine Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      Write("");
    }
  }
  // Wakes in the timed phase, before the frame's list is walked, but its next wait puts it at the
  // end of that list.
  Routine WakeThenTick(float s) {
    co_await WaitForSeconds(s);
    Write("woke");
    for (int i = 0; i < 2; ++i) {
      co_await NextFrame();
      Write("");
    }
  }
  Routine UntilThenTick(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    Write("until");
    co_await NextFrame();
    Write("");
  }
  // Starts the other routine before it waits again itself, so the new one stands ahead of it in
  // the next frame.
  Routine StartsOneStopsOne(Ordered* starts, Ordered* stops) {
    co_await NextFrame();
    Write("");
    starts->StartCoroutine(starts->Ticks(2));
    stops->StopCoroutine(stops->ticking);
    co_await NextFrame();
    Write("");
  }
  Routine EndsFrames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await EndOfFrame();
      Write("eof");
    }
  }
  // Takes the vector by value: a coroutine copies its parameters into its own frame, so the list
  // is still there after the first wait.
  Routine StartsMany(std::vector<Ordered*> kids) {
    co_await NextFrame();
    Write("spawn");
    for (Ordered* k : kids) k->StartCoroutine(k->Ticks(1));
    co_await NextFrame();
    Write("");
  }
  Routine FixedSteps(int n) {
    for (int i = 0; i < n; ++i) {
      co_await WaitForFixedUpdate();
      Write("fixed");
    }
  }
};

// In frame 1 the list is a, c, d, f, and d removes f before its turn, so f never writes. Those
// that wait again are then a, c, e, d, with b joining at the end in frame 2, which is why b comes
// last in frame 3. The fixed steps fall in frames 2 and 3, as 0.033 s and 0.05 s pass 0.02 and
// 0.04.
TEST_F(RoutineTest, ResumeOrderFollowsThePhasesAndTheOrderOfParking) {
  std::vector<std::string> log;
  auto make = [&](const char* id) {
    auto* o = GameObject::Create(id)->AddComponent<Ordered>();
    o->log = &log;
    o->id = id;
    return o;
  };
  Ordered *a = make("a"), *b = make("b"), *c = make("c"), *d = make("d"), *e = make("e"), *f = make("f"),
          *g = make("g"), *h = make("h");
  bool flag = false;
  a->StartCoroutine(a->Ticks(3));
  b->StartCoroutine(b->WakeThenTick(0.02f));  // wakes in frame 2 and parks behind a, c, e, d
  c->StartCoroutine(c->UntilThenTick(&flag));
  d->StartCoroutine(d->StartsOneStopsOne(e, f));  // e then parks before d; f is stopped before its turn
  f->ticking = f->StartCoroutine(f->Ticks(3));
  g->StartCoroutine(g->EndsFrames(2));
  h->StartCoroutine(h->FixedSteps(2));  // 0.02 s steps: the first in frame 2
  flag = true;  // checked from the next frame on, in c's place in the list
  app.frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a@1", "cuntil@1", "d@1", "geof@1",                           //
                                           "hfixed@2", "bwoke@2", "a@2", "c@2", "e@2", "d@2", "geof@2",  //
                                           "hfixed@3", "a@3", "e@3", "b@3",                              //
                                           "b@4"}));
  EXPECT_EQ(app.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, ARoutineStoppedWhileItRunsIsDestroyedOnceItSuspends) {
  using Make = Routine (Stepper::*)(bool*);
  struct Case {
    const char* name;
    // A member function pointer, so that one loop can run each of the routines with its own flag.
    Make make;
    bool stopFromOutside;  // after the frames, for a routine the scheduler never resumes
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"stops itself, then ends", &Stepper::StopsItselfThenEnds, false, {"stop@1", "ends@1"}},
      {"stops itself, then waits a frame", &Stepper::StopsItselfThenWaitsAFrame, false, {"stop@1"}},
      {"stops itself, then waits a while", &Stepper::StopsItselfThenWaitsAWhile, false, {"stop@1"}},
      {"its until predicate stops it", &Stepper::UntilThatStopsItsRoutine, false, {}},
      {"waits on an awaitable of its own", &Stepper::WaitsOnSomethingElse, true, {"waits@1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp local;
    auto* st = GameObject::Create("x")->AddComponent<Stepper>();
    bool destroyed = false;
    st->StartCoroutine((st->*c.make)(&destroyed));
    local.frames(3);
    // The self-stopped routines must be gone by now, while the one nobody resumes must still
    // exist.
    EXPECT_EQ(destroyed, !c.stopFromOutside);
    if (c.stopFromOutside) st->StopAllCoroutines();
    EXPECT_TRUE(destroyed) << "a stopped routine's frame goes at once";
    EXPECT_EQ(st->steps, c.steps);
    EXPECT_EQ(local.routines().liveCount(), 0u);
    EXPECT_EQ(st->runningRoutineCount(), 0);
    // More frames show that no stale entry in a waiting list tries to resume the destroyed
    // routine.
    local.frames(10);
    EXPECT_EQ(st->steps, c.steps);
  }
}

TEST_F(RoutineTest, RoutinesStartedInAStepRunNextFrameInStartOrderBeforeTheStarter) {
  // More of them than the lists hold before they first grow.
  std::vector<std::string> log;
  auto make = [&](const std::string& id) {
    auto* o = GameObject::Create(id)->AddComponent<Ordered>();
    o->log = &log;
    o->id = id;
    return o;
  };
  // They are started from inside a resumed routine, so the lists grow while the scheduler is in
  // the middle of a frame. Frame 2 must still run b, then k0 to k699, then s and a.
  constexpr int kKids = 700;
  std::vector<Ordered*> kids;
  for (int i = 0; i < kKids; ++i) kids.push_back(make("k" + std::to_string(i)));
  Ordered *before = make("b"), *starter = make("s"), *after = make("a");
  before->StartCoroutine(before->Ticks(2));
  starter->StartCoroutine(starter->StartsMany(kids));
  after->StartCoroutine(after->Ticks(2));
  app.frames(3);
  std::vector<std::string> expected{"b@1", "sspawn@1", "a@1", "b@2"};
  for (int i = 0; i < kKids; ++i) expected.push_back("k" + std::to_string(i) + "@2");
  expected.insert(expected.end(), {"s@2", "a@2"});
  EXPECT_EQ(log, expected);
  EXPECT_EQ(app.routines().liveCount(), 0u);
}

class Invoker : public Component {
 public:
  int calls = 0;
};

// The delay is 0.5 s: nothing has happened after 0.4 s, and by 0.6 s the call has run once. The
// callback on b captures b itself, so it has to be dropped when b's object is destroyed.
TEST_F(RoutineTest, InvokeRunsAfterScaledDelayAndIsCancelledByDestroy) {
  auto* a = GameObject::Create("a")->AddComponent<Invoker>();
  auto* b = GameObject::Create("b")->AddComponent<Invoker>();
  a->Invoke([a] { ++a->calls; }, 0.5f);
  b->Invoke([b] { ++b->calls; }, 0.5f);
  EXPECT_TRUE(a->IsInvoking());
  Destroy(b->gameObject());
  app.seconds(0.4);
  EXPECT_EQ(a->calls, 0);
  app.seconds(0.2);
  EXPECT_EQ(a->calls, 1);
  EXPECT_FALSE(a->IsInvoking());
  a->Invoke([a] { ++a->calls; }, 0.1f);
  // Cancelled before a frame has run, so the count stays at 1.
  a->CancelInvoke();
  app.seconds(0.5);
  EXPECT_EQ(a->calls, 1);
}

}  // namespace
}  // namespace gs
