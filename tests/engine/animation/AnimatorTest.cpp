/*
 * Drives Animator with small inline controllers and checks transitions, triggers, exit times,
 * events, layer weights, state behaviours and playback speed. The first group calls Evaluate by
 * hand, so the length of each step is known; the second installs AnimationSystem and lets the
 * app's frames move time. Events and exit times sit on normalised time, which is time divided by
 * the state's length and keeps counting past 1 while a state loops. The default state is entered
 * at the first update, and a transition starts its target at 0.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "support/TestApp.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

using Names = std::vector<std::string>;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// load the caller goes on with whatever the result holds.
std::shared_ptr<const AnimatorController> Controller(const char* text) {
  AnimatorControllerLoad load = ParseAnimatorController(nlohmann::json::parse(text), "test.json");
  EXPECT_TRUE(load.ok()) << (load.errors.empty() ? "" : load.errors[0]);
  return load.controller;
}

// A: looping idle; B and C one-shots; "Go" moves A -> B -> C, one step per trigger.
const char* kChain = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Hits", "type": "int"},
                 {"name": "Rate", "type": "float", "default": 1}],
  "layers": [
    {"name": "Base", "states": [
      {"name": "A", "length": 1, "loop": true, "speedParameter": "Rate",
       "events": [{"time": 0.0, "function": "Wrap"}, {"time": 0.5, "function": "Half"}]},
      {"name": "B", "length": 2, "events": [{"time": 0.5, "function": "Strike", "float": 2.5, "string": "claw"}]},
      {"name": "C", "length": 1}],
     "transitions": [
      {"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "if"}]},
      {"from": "B", "to": "C", "conditions": [{"parameter": "Go", "mode": "if"}]},
      {"from": "B", "to": "A", "exitTime": 0.75},
      {"from": "C", "to": "A", "conditions": [{"parameter": "Hits", "mode": "greater", "threshold": 2}]}]},
    {"name": "Upper", "weight": 0, "states": [
      {"name": "U", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "UpperHalf"}]},
      {"name": "V", "length": 1}],
     "transitions": [{"from": "U", "to": "V", "conditions": [{"parameter": "Go", "mode": "if"}]}]}
  ]
})";

// Members are built in the order they are declared, so the app exists before the object and the
// object before its animator. Cases here move time themselves through Evaluate or Run.
class AnimatorTest : public ::testing::Test {
 protected:
  TestApp app;
  GameObject* go = GameObject::Create("model");
  Animator* anim = go->AddComponent<Animator>(Controller(kChain));
  Names events;

  // All names share one list, so it shows the firing order across different events.
  void Listen(const char* name) {
    anim->AddEventHandler(name, [this](const AnimationEvent& e) { events.push_back(std::string(e.functionName)); });
  }
  std::string State(int layer = 0) { return std::string(anim->GetCurrentAnimatorStateInfo(layer).name); }
  // The margin absorbs rounding: twenty steps of 0.05 can add up to slightly less than 1, and
  // without it a twenty-first step would run.
  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) anim->Evaluate(dt);
  }
};

TEST_F(AnimatorTest, TriggerIsConsumedByExactlyOneTransition) {
  // The first update enters A; the trigger is set only after that.
  anim->Evaluate(0.1f);
  anim->SetTrigger("Go");
  EXPECT_TRUE(anim->GetBool("Go"));
  anim->Evaluate(0.1f);
  EXPECT_EQ(State(), "B");
  EXPECT_FALSE(anim->GetBool("Go"));  // used up by A -> B ...
  EXPECT_EQ(State(1), "U");           // ... so the later layer never saw it
  anim->Evaluate(0.1f);
  EXPECT_EQ(State(), "B");  // and B -> C waits for a new one
  anim->SetTrigger("Go");
  // A trigger that is reset before the next update is as good as never set, so B stays.
  anim->ResetTrigger("Go");
  anim->Evaluate(0.1f);
  EXPECT_EQ(State(), "B");
  anim->SetTrigger("Go");
  anim->Evaluate(0.1f);
  EXPECT_EQ(State(), "C");
  // A trigger no transition tests stays set until one does.
  anim->Play("V", 1);
  // C leaves only on Hits, and V has no way out, so nothing tests Go here and it outlasts a full
  // second of updates.
  anim->SetTrigger("Go");
  Run(1.0f);
  EXPECT_EQ(State(), "C");
  EXPECT_TRUE(anim->GetBool("Go"));
}

TEST_F(AnimatorTest, ExitTimeOfAOneShotState) {
  anim->Play("B", 0);
  anim->Evaluate(1.4f);  // 0.7 of a 2 s state
  EXPECT_EQ(State(), "B");
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.7f, 1e-5f);
  anim->Evaluate(0.2f);  // 0.8: past the exit time
  EXPECT_EQ(State(), "A");
  // Time past the exit point is not carried over: B had reached 0.8, 0.05 beyond its exit time of
  // 0.75, yet A starts at 0.
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ConditionsOnIntegers) {
  anim->Play("C", 0);
  // The mode "greater" is strict: with a threshold of 2, a value of 2 stays in C and 3 leaves it.
  anim->SetInteger("Hits", 2);
  Run(0.5f);
  EXPECT_EQ(State(), "C");
  anim->SetInteger("Hits", 3);
  anim->Evaluate(0.01f);
  EXPECT_EQ(State(), "A");
  // Unlike a trigger, an integer is not used up by the transition it allowed.
  EXPECT_EQ(anim->GetInteger("Hits"), 3);
}

TEST_F(AnimatorTest, EventFiresOncePerPassOfItsTime) {
  Listen("Half");
  Listen("Wrap");
  anim->Evaluate(0.0f);  // enters A at time 0: "Wrap" is at 0
  EXPECT_EQ(events, Names{"Wrap"});
  events.clear();
  Run(3.0f, 0.05f);  // three loops
  // The last "Wrap" belongs to the start of the fourth loop, reached at 3.0.
  EXPECT_EQ(events, (Names{"Half", "Wrap", "Half", "Wrap", "Half", "Wrap"}));
  events.clear();
  // From 3.0 this goes to 5.6 and so passes 3.5, 4.0, 4.5, 5.0 and 5.5: five events from one call.
  anim->Evaluate(2.6f);  // one update spanning several passes, in order
  EXPECT_EQ(events, (Names{"Half", "Wrap", "Half", "Wrap", "Half"}));
  events.clear();
  anim->Evaluate(0.0f);  // no time, no events
  EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorTest, OneShotEventFiresOnceAndCarriesItsParameters) {
  AnimationEvent seen;
  int count = 0;
  anim->AddEventHandler("Strike", [&](const AnimationEvent& e) {
    seen = e;
    ++count;
  });
  anim->Evaluate(0);
  anim->SetTrigger("Go");
  // A step of zero still takes transitions. It moves A to B without adding time, so the 1.2 s
  // below count in full for B: 1.2 / 2 = 0.6.
  anim->Evaluate(0);
  ASSERT_EQ(State(), "B");
  anim->Evaluate(1.2f);  // 0.6 > 0.5
  EXPECT_EQ(count, 1);
  EXPECT_EQ(seen.floatParameter, 2.5f);
  EXPECT_EQ(seen.stringParameter, "claw");
  EXPECT_EQ(seen.stateName, "B");
  EXPECT_EQ(seen.time, 0.5f);
  anim->SetTrigger("Go");  // on to C, then force the clock on: no repeat
  Run(1.0f);
  EXPECT_EQ(count, 1);
}

TEST_F(AnimatorTest, SpeedParameterScalesTime) {
  anim->SetFloat("Rate", 2.0f);
  // 0.25 s at rate 2 in a 1 s state gives 0.5.
  anim->Evaluate(0.25f);
  AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
  EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-6f);
  EXPECT_EQ(info.speed, 2.0f);
  anim->setSpeed(0.5f);
  // The animator's own speed multiplies with the state's: 0.5 s × 0.5 × 2 adds 0.5, which brings
  // the clock from 0.5 to 1.0.
  anim->Evaluate(0.5f);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-6f);
}

TEST_F(AnimatorTest, LayerWeightGatesEvents) {
  Listen("UpperHalf");
  EXPECT_EQ(anim->GetLayerWeight(0), 1.0f);
  EXPECT_EQ(anim->GetLayerWeight(1), 0.0f);  // from the file
  EXPECT_EQ(anim->GetLayerIndex("Upper"), 1);
  Run(1.0f);
  EXPECT_TRUE(events.empty());  // weight 0: the layer runs but stays silent
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f, 1e-4f);
  // A weight of 0.4 is enough for the event to come through. U runs from 1.0 to 2.0 here and
  // passes its event time once, at 1.5.
  anim->SetLayerWeight(1, 0.4f);
  Run(1.0f);
  EXPECT_EQ(events, Names{"UpperHalf"});
  // Weights above 1 are clamped to 1.
  anim->SetLayerWeight(1, 7.0f);
  EXPECT_EQ(anim->GetLayerWeight(1), 1.0f);
  anim->SetLayerWeight(0, 0.0f);  // the base layer always counts fully
  EXPECT_EQ(anim->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnce) {
  anim->Evaluate(0.3f);
  // The third argument is the normalised time to start at. The switch shows at once, with no
  // Evaluate in between.
  anim->Play("C", 0, 0.25f);
  AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "C");
  EXPECT_EQ(info.normalizedTime, 0.25f);
  anim->Play("V");  // found on the second layer
  EXPECT_EQ(State(1), "V");
  // An unknown name leaves the current state as it is and is logged, so State() still gives C.
  anim->Play("Nowhere", 0);
  EXPECT_EQ(State(), "C");
  EXPECT_EQ(app.log().count("Play: state 'Nowhere' could not be found"), 1);
  anim->Play("Nowhere", 0);
  EXPECT_EQ(app.log().count("Nowhere"), 1);  // logged once
}

TEST_F(AnimatorTest, UnknownParametersAreLoggedOnceAndIgnored) {
  anim->SetBool("Walkin", true);
  anim->SetBool("Walkin", true);
  // Go exists but is a trigger, so a float setter is refused and the trigger stays unset.
  anim->SetFloat("Go", 1.0f);
  EXPECT_EQ(app.log().count("parameter 'Walkin' does not exist"), 1);
  EXPECT_TRUE(app.log().contains("SetFloat: parameter 'Go' is a trigger, not a float"));
  EXPECT_FALSE(anim->GetBool("Go"));
  EXPECT_FALSE(anim->HasParameter("Walkin"));
}

TEST_F(AnimatorTest, HandlersAreOptionalAndFollowTheirOwners) {
  GameObject* other = GameObject::Create("listener");
  Component* owner = other->AddComponent<Animator>();
  int owned = 0, plain = 0;
  // Handlers may take the event or no argument. This one is tied to a component of another object
  // and goes when that component is destroyed; the one without an owner is removed by its token.
  anim->AddEventHandler("Half", [&] { ++owned; }, owner);
  const int token = anim->AddEventHandler("Half", [&] { ++plain; });
  Run(1.0f);
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(plain, 1);
  DestroyImmediate(other);
  anim->RemoveEventHandler(token);
  // A second loop passes 0.5 again, so a handler that was still attached would raise its count to
  // 2.
  Run(1.0f);
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(plain, 1);
  EXPECT_FALSE(app.log().contains("ERROR"));  // "Wrap" has no handler: not an error
}

// Records enter and leave calls of the states it is attached to.
class Journal : public AnimatorStateBehaviour {
 public:
  // Writes to a list owned by the case, so entries from several instances come out in one common
  // order; the tag tells the instances apart.
  explicit Journal(Names& out, std::string tag = "") : out_(out), tag_(std::move(tag)) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { out_.push_back(tag_ + "enter " + std::string(s.name)); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { out_.push_back(tag_ + "leave " + std::string(s.name)); }

 private:
  Names& out_;
  std::string tag_;
};

TEST_F(AnimatorTest, StateBehavioursHearEnterAndLeave) {
  Names log;
  // Each state gets its own instance, handed over by unique_ptr, and all of them write to the same
  // log.
  for (const char* s : {"A", "B", "C"}) anim->AddStateBehaviour(0, s, std::make_unique<Journal>(log));
  anim->AddEventHandler("Wrap", [&] { log.push_back("event Wrap"); });
  EXPECT_TRUE(log.empty());  // the default state is entered at the first update
  anim->Evaluate(0.1f);
  // Enter is heard before the state's own events, even for one placed at time 0.
  EXPECT_EQ(log, (Names{"enter A", "event Wrap"}));
  log.clear();
  anim->SetTrigger("Go");
  anim->Evaluate(0.1f);
  // Play reports the leave and the enter during the call itself; no update follows before the log
  // is compared.
  anim->Play("C", 0);
  EXPECT_EQ(log, (Names{"leave A", "enter B", "leave B", "enter C"}));
}

TEST_F(AnimatorTest, BehavioursNamedInTheControllerComeFromRegisteredTypes) {
  Names log;
  // Registered before the animator is built, since the controller names its behaviours by type
  // only. The factory gets the "params" object of each entry, here used for the tag.
  AnimatorStateBehaviour::Register("Journal", [&log](const nlohmann::json& params) {
    return std::make_unique<Journal>(log, params.value("tag", "") + ":");
  });
  GameObject* g = GameObject::Create("roarer");
  auto* a = g->AddComponent<Animator>(Controller(R"({
    "layers": [{"name": "Base", "states": [
      {"name": "Idle", "length": 1, "behaviours": [{"type": "Journal", "params": {"tag": "idle"}}]},
      {"name": "Roar", "length": 1, "behaviours": [{"type": "Journal", "params": {"tag": "roar"}}, {"type": "Missing"}]}],
     "transitions": [{"from": "Idle", "to": "Roar", "exitTime": 1}]}]})"));
  // 0.5 + 0.6 passes the exit time of 1, so Idle is left in the second update.
  a->Evaluate(0.5f);
  a->Evaluate(0.6f);
  EXPECT_EQ(log, (Names{"idle:enter Idle", "idle:leave Idle", "roar:enter Roar"}));
  // The unregistered type is logged and skipped; the Journal on the same state still works, as the
  // roar entry above shows.
  EXPECT_TRUE(app.log().contains("no state behaviour of type 'Missing' is registered"));
}

TEST_F(AnimatorTest, AnyStateTransitionsAndSelfTransitions) {
  auto* a = GameObject::Create("g")->AddComponent<Animator>(Controller(R"({
    "parameters": [{"name": "Dead", "type": "bool"}, {"name": "Hit", "type": "trigger"}],
    "layers": [{"name": "Base", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "Death", "length": 1}, {"name": "Flinch", "length": 1}],
     "transitions": [
      {"from": "*", "to": "Death", "conditions": [{"parameter": "Dead", "mode": "if"}]},
      {"from": "*", "to": "Flinch", "canTransitionToSelf": true, "conditions": [{"parameter": "Hit", "mode": "if"}]}]}]})"));
  a->Evaluate(0.1f);
  a->SetBool("Dead", true);
  a->Evaluate(0.1f);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Death");
  a->Evaluate(0.3f);  // the bool stays true but Death does not restart itself
  // Death was entered at 0 in the update before, so 0.3 means that it ran on without a restart.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-5f);
  // Cleared first, because with Dead still true the any-state transition would take Flinch back to
  // Death at a later update.
  a->SetBool("Dead", false);
  a->SetTrigger("Hit");
  a->Evaluate(0.1f);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Flinch");
  a->Evaluate(0.5f);
  a->SetTrigger("Hit");  // this one may restart itself
  a->Evaluate(0.1f);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Flinch");
  // The name is the same before and after a restart, so the clock gives it away: without one it
  // would stand at 0.6.
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ExitTimeOnALoopingStateWaitsForThatPointOfALoop) {
  auto* a = GameObject::Create("g")->AddComponent<Animator>(Controller(R"({
    "parameters": [{"name": "Stop", "type": "bool"}],
    "layers": [{"name": "Base", "states": [{"name": "Walk", "length": 1, "loop": true}, {"name": "Idle", "length": 1}],
     "transitions": [{"from": "Walk", "to": "Idle", "exitTime": 0.5, "conditions": [{"parameter": "Stop", "mode": "if"}]}]}]})"));
  // In a looping state the exit point comes round at 0.5, 1.5, 2.5 and so on, and the condition
  // has to hold when one is passed. This step passes 0.5 with Stop still false, so the next chance
  // is 1.5: 0.7 + 0.7 = 1.4 stays, and another 0.2 makes 1.6 and leaves.
  a->Evaluate(0.7f);
  a->SetBool("Stop", true);  // just after the half-way point
  a->Evaluate(0.7f);         // 1.4: not yet at 1.5
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Walk");
  a->Evaluate(0.2f);  // passes 1.5
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

// --- in the frame loop ----------------------------------------------------------------

class AnimationSystemTest : public ::testing::Test {
 protected:
  TestApp app;
  // Initialised from app, so it has to be declared after it.
  AnimationSystem& system = InstallAnimation(app);
};

TEST_F(AnimationSystemTest, DisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
  GameObject* g = GameObject::Create("g");
  auto* a = g->AddComponent<Animator>(Controller(kChain));
  // A frame lasts 1/60 s here, so 30 frames bring the 1 s state to 0.5.
  app.frames(30);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
  // Set and then disabled before a frame can use it, so the trigger is still pending when the
  // animator stops.
  a->SetTrigger("Go");
  a->setEnabled(false);
  app.frames(30);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "A");  // nothing evaluated
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
  a->setEnabled(true);  // back to the defaults: the trigger is gone
  EXPECT_FALSE(a->GetBool("Go"));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  // Six frames are 0.1 s. Staying in A also shows that the old trigger did not fire late.
  app.frames(6);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "A");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-4f);

  // With this flag, parameters and clock survive being switched off. This time the whole object is
  // deactivated rather than the component, and the six frames in between add nothing to the 0.1.
  a->setKeepStateOnDisable(true);
  a->SetInteger("Hits", 5);
  g->SetActive(false);
  app.frames(6);
  g->SetActive(true);
  EXPECT_EQ(a->GetInteger("Hits"), 5);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimationSystemTest, AnimatorsRunInCreationOrderAfterLateUpdate) {
  Names order;
  std::vector<Animator*> animators;
  for (const char* n : {"first", "second", "third"}) {
    // Created inactive, so that creation and activation can happen in different orders.
    GameObject* g = GameObject::Create(n, nullptr, false);
    auto* a = g->AddComponent<Animator>(Controller(kChain));
    // n is captured by value because it changes with each round. "Wrap" sits at time 0, so each
    // animator reports in its first frame.
    a->AddEventHandler("Wrap", [&order, n] { order.push_back(n); });
    animators.push_back(a);
  }
  // Switched on in another order.
  animators[2]->gameObject()->SetActive(true);
  animators[0]->gameObject()->SetActive(true);
  animators[1]->gameObject()->SetActive(true);
  app.frames(1);
  EXPECT_EQ(order, (Names{"first", "second", "third"}));
  EXPECT_EQ(system.animatorCount(), 3u);
  // Destroy gets a frame to take effect before the count is read.
  Destroy(animators[1]->gameObject());
  app.frames(1);
  EXPECT_EQ(system.animatorCount(), 2u);
}

TEST_F(AnimationSystemTest, CreatureController) {
  GameObject* g = GameObject::Create("creature");
  auto* a = g->AddComponent<Animator>();
  // The lookup goes by name, and the case stops here if it fails, as nothing below works without a
  // controller.
  ASSERT_TRUE(a->LoadController("creature"));
  Names events;
  for (const char* e : {"GroundImpact", "ClawStrike", "Footstep"})
    a->AddEventHandler(e, [&events, e] { events.push_back(e); });
  app.frames(2);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
  a->SetBool("Walking", true);
  a->SetFloat("WalkMultiplier", 2.0f);
  app.frames(1);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Walk");
  app.frames(60);  // one second at twice the speed: two walk cycles
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 2.0f, 0.05f);
  // Drops the footsteps of the walk cycles, so the list covers the attack alone.
  events.clear();
  a->SetTrigger("FootAttack");
  app.frames(1);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Foot");
  app.seconds(1.0);  // the stomp lands once, then back to walking (a step at its start)
  EXPECT_EQ(events, (Names{"GroundImpact", "Footstep"}));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Walk");

  a->SetBool("Death", true);
  app.frames(1);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Death");
  a->SetTrigger("ClawAtack");  // no attacks while dead
  app.frames(10);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Death");
  EXPECT_TRUE(a->GetBool("ClawAtack"));  // still waiting
  a->SetBool("Death", false);  // revived: the waiting claw goes first
  app.frames(1);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Claw");
  // Walking is still true from before, so the animator returns to Walk and not to Idle once the
  // claw is over.
  app.seconds(1.0);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Walk");
  // The claw trigger has been used up by now and Walking is off, so this second revival has
  // nothing to lead into but Idle.
  a->SetBool("Walking", false);
  a->SetBool("Death", true);
  app.frames(1);
  a->SetBool("Death", false);
  app.frames(1);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(AnimationSystemTest, TimeScaleAndUnscaledTime) {
  auto* scaled = GameObject::Create("s")->AddComponent<Animator>(Controller(kChain));
  auto* unscaled = GameObject::Create("u")->AddComponent<Animator>(Controller(kChain));
  unscaled->setUseUnscaledTime(true);
  // A scale of 0 stops scaled time while frames still run, so only the animator on unscaled time
  // moves: 30 frames, 0.5 s.
  Time::setTimeScale(0);
  app.frames(30);
  EXPECT_EQ(scaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace gs
