#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "engine/loop/Event.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/DrawPlanner.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WaypointMarker.h"
#include "engine/io/IoSystems.h"
#include "support/AllocationHook.h"

namespace gs {
namespace {

// Walks its kinematic body round a circle through MovePosition, as a creature is steered.
class Walker : public Component {
 public:
  void FixedUpdate() override {
    angle += 1.5f * Time::deltaTime();
    GetComponent<Rigidbody>()->MovePosition({std::cos(angle) * 6, 0.5f, std::sin(angle) * 6});
  }
  void OnTriggerEnter(Collider&) override { ++enters; }
  float angle = 0;
  int enters = 0;
};

// What game scripts do every frame: look things up by tag, ask for the main camera, switch
// a pooled object off and on, write a number into a label.
class Looker : public Component {
 public:
  void Update() override {
    if (Camera::main()) ++seen;
    if (GameObject::FindWithTag("Cars")) ++seen;
    GameObject::FindGameObjectsWithTag("Cars", found);
    GameObject::ForEachWithTag("Cars", [this](GameObject*) { ++seen; });
    if (Time::frameCount() % 30 == 0) {
      pooled->SetActive(!pooled->activeSelf());
      const int n = static_cast<int>(Time::frameCount() % 1000);
      label->text.assign("Wrecked ");
      label->text.push_back(static_cast<char>('0' + n / 100));
      label->text.push_back(static_cast<char>('0' + n / 10 % 10));
      label->text.push_back(static_cast<char>('0' + n % 10));
    }
  }
  GameObject* pooled = nullptr;
  Text* label = nullptr;
  std::vector<GameObject*> found;
  long seen = 0;
};

// Listens to a game-wide event while its object is on, as HUD counters listen to the
// balances; its object is the pooled one, switched off and on all through the frames.
Event<int> scoreChanged;
class Listener : public Component {
 public:
  void OnEnable() override {
    token = scoreChanged.Subscribe([this](int v) { last = v; });
  }
  void OnDisable() override { scoreChanged.Unsubscribe(token); }
  EventToken token;
  int last = 0;
};

// A looping clip with an event twice a loop, as a creature's footsteps.
std::shared_ptr<const AnimatorController> Steps() {
  AnimatorControllerLoad load = ParseAnimatorController(nlohmann::json::parse(R"({
    "layers": [{"name": "Base", "states": [{"name": "Walk", "length": 0.5, "loop": true,
      "events": [{"time": 0.25, "function": "Step"}, {"time": 0.75, "function": "Step"}]}]}]})"),
                                                         "steps.json");
  EXPECT_TRUE(load.ok());
  return load.controller;
}

// Every kind of wait, round and round, and now and then a short child routine.
class Waiter : public Component {
 public:
  Routine Blink() {
    co_await WaitForSeconds(0.05f);
    ++blinks;
  }
  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds(0.1f);
      co_await NextFrame();
      co_await WaitForFixedUpdate();
      co_await EndOfFrame();
      co_await WaitForSecondsRealtime(0.05f);
      co_await Blink();
      StartCoroutine(Blink());
      ++rounds;
    }
  }
  void Start() override { StartCoroutine(Loop()); }
  int rounds = 0, blinks = 0;
};

// Delayed calls now and then, and wreckage made up front cleared away one piece at a time
// (a play frame destroys what breaks without building anything).
class Sweeper : public Component {
 public:
  void Update() override {
    if (++frames % 7 == 0) Invoke([this] { ++calls; }, 0.05f);
    if (frames % 5 == 0 && next < debris.size()) Destroy(debris[next++]);
  }
  std::vector<GameObject*> debris;
  size_t next = 0;
  int frames = 0, calls = 0;
};

// A small scene with a bit of everything a play frame runs: physics with a moving trigger
// and a body at rest, routines, tag lookups, a camera rig, an animation with events, an
// event listener switched off and on, drawn meshes and a HUD with images, text, outlines, a
// group and a marker. After warming up, its frames (and the window's collection of what to
// draw) must not allocate at all.
TEST(SteadyFrameTest, AFrameOfASmallSceneAllocatesNothing) {
  TestApp app;
  IoSystems io = InstallIoSystems(app);
  InstallPhysics(app);
  InstallAnimation(app);
  Screen::SetSize(1280, 720);

  GameObject* cam = GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<Camera>();
  auto box = Mesh::Primitive(PrimitiveType::Box);
  for (int i = 0; i < 12; ++i) {
    GameObject* car = GameObject::Create("car");
    car->setTag("Cars");
    car->transform().SetPosition({static_cast<float>(i % 4) * 4 - 6, 0.5f, static_cast<float>(i / 4) * 4 - 4});
    car->AddComponent<BoxCollider>(Vector3{1, 1, 2});
    car->AddComponent<MeshRenderer>(box, Material::Create(Color::red()));
  }
  GameObject* ground = GameObject::Create("ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>(Vector3{40, 1, 40});
  GameObject* crate = GameObject::Create("crate", nullptr, false);
  crate->transform().SetPosition({10, 3, 10});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>();
  crate->SetActive(true);
  GameObject* walker = GameObject::Create("walker", nullptr, false);
  walker->AddComponent<Rigidbody>()->setIsKinematic(true);
  walker->AddComponent<SphereCollider>(1.5f)->setIsTrigger(true);
  auto* walk = walker->AddComponent<Walker>();
  walker->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Sphere), Material::Create(Color::green()));
  int steps = 0;
  walker->AddComponent<Animator>(Steps())->AddEventHandler("Step", [&steps] { ++steps; });
  walker->SetActive(true);
  auto* rig = GameObject::Create("rig")->AddComponent<VirtualCamera>();
  rig->follow = &walker->transform();
  rig->lookAt = &walker->transform();

  GameObject* hud = ui::CreateCanvas("HUD");
  Image* bar = ui::AddBar(hud, "Time", ui::Place::Top({0, -64}, {900, 40}), Color::green(), Color::black());
  Image* dial = ui::AddPanel(hud, "Dial", ui::Place::TopLeft({100, -100}, {120, 120}), Color::white());
  dial->type = Image::Type::Filled;
  Text* label = ui::AddText(hud, "Count", ui::Place::TopRight({-200, -100}, {300, 60}), "Wrecked 000", 40);
  label->gameObject()->AddComponent<Outline>();
  ui::AddText(hud, "Goal", ui::Place::Centre({0, 200}, {500, 200}),
              "Wreck every car on the street before the countdown ends, then roar", 36);
  ui::AddPanel(hud, "Faded", ui::Place::BottomLeft({0, 0}, {200, 100}), Color::blue())
      ->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  WaypointMarker* marker = ui::AddWaypointMarker(hud, "Pointer", Sprite::Named("rival"));
  marker->target = &crate->transform();
  marker->player = &walker->transform();

  auto* looker = GameObject::Create("scripts")->AddComponent<Looker>();
  looker->pooled = GameObject::Create("pooled");
  looker->pooled->AddComponent<SphereCollider>(0.5f);
  auto* listener = looker->pooled->AddComponent<Listener>();
  looker->label = label;
  auto* waiter = looker->gameObject()->AddComponent<Waiter>();
  auto* sweeper = looker->gameObject()->AddComponent<Sweeper>();
  for (int i = 0; i < 100; ++i) {
    GameObject* piece = GameObject::Create("debris");
    piece->AddComponent<MeshRenderer>(box, Material::Create(Color::white()));
    sweeper->debris.push_back(piece);
  }

  // Made switched off and first switched on in the measured frames, all at once: more
  // drawn things, canvases, shadows and colliders on than ever before must not grow their
  // lists.
  std::vector<GameObject*> spares;
  constexpr int kSpares = 60;
  constexpr size_t kHalf = kSpares / 2;
  for (int i = 0; i < kSpares; ++i) {
    GameObject* s = GameObject::Create("spare", nullptr, false);
    s->transform().SetPosition({static_cast<float>(i % 8) - 4, 1, -2});
    s->AddComponent<MeshRenderer>(box, Material::Create(Color::blue()));
    s->AddComponent<BlobShadow>();
    s->AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
    GameObject* hp = GameObject::Create("hp", &s->transform());
    hp->AddComponent<RectTransform>()->sizeDelta = {2, 0.3f};
    hp->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    spares.push_back(s);
  }
  // Each half is switched on once before (its start-up runs then), never both together.
  for (size_t half = 0; half < 2; ++half) {
    for (size_t k = half * kHalf; k < half * kHalf + kHalf; ++k) spares[k]->SetActive(true);
    app.frames(1);
    for (size_t k = half * kHalf; k < half * kHalf + kHalf; ++k) spares[k]->SetActive(false);
  }

  // A body, built whole and then switched on as a spawned rival is, whose bite volume is
  // switched on for the first time in the measured frames.
  GameObject* biter = GameObject::Create("biter", nullptr, false);
  biter->transform().SetPosition({-12, 0.5f, 8});
  biter->AddComponent<Rigidbody>()->setIsKinematic(true);
  biter->AddComponent<BoxCollider>();
  GameObject* bite = GameObject::Create("bite", &biter->transform(), false);
  bite->AddComponent<SphereCollider>(1.0f)->setIsTrigger(true);
  biter->SetActive(true);

  DrawPlanner planner;
  FramePlan plan;
  UiDrawList list;
  auto frame = [&](int i) {
    bar->setFillAmount(0.5f + 0.5f * std::sin(static_cast<float>(i) * 0.05f));
    if (i == 300 || i == 400)
      for (GameObject* s : spares) s->SetActive(i == 300);
    if (i == 350) bite->SetActive(true);
    dial->setFillAmount(static_cast<float>(i % 100) / 100.0f);
    scoreChanged.Raise(i);
    app.frames(1);
    planner.Build(CameraView::From(*Camera::main()), plan);
    io.ui.CollectDrawList(list);
  };
  for (int i = 0; i < 180; ++i) frame(i);  // warm-up: lists and pools reach their sizes
  const int before = waiter->rounds, enters = walk->enters, stepsBefore = steps, callsBefore = sweeper->calls;
  const size_t sweptBefore = sweeper->next;
  long allocations = 0;
  {
    test::AllocationCount count;
    for (int i = 180; i < 480; ++i) frame(i);
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0) << "heap allocations in 300 steady frames";
  // The frames did their work: routines went round, the trigger met the cars, the HUD drew.
  EXPECT_GT(waiter->rounds, before + 5);
  EXPECT_GT(waiter->blinks, 10);
  EXPECT_GT(walk->enters, enters);
  EXPECT_GE(steps, stepsBefore + 19) << "four steps a second for five seconds";
  EXPECT_GT(listener->last, 180) << "the listener heard the event between its switches";
  EXPECT_GT(looker->seen, 300 * 14);
  EXPECT_NE(list.FindText(label->text), nullptr) << "the label's latest number is drawn";
  EXPECT_GT(plan.visible, 10u);
  EXPECT_GE(sweeper->calls, callsBefore + 40) << "delayed calls ran";
  EXPECT_GE(sweeper->next, sweptBefore + 50) << "wreckage was destroyed";
}

}  // namespace
}  // namespace gs
