/*
 * Measures what a physics step costs through the engine's own layer, and what trigger events,
 * sphere casts and mass activation cost on a large grid of buildings. The first two benchmarks
 * take start positions and spins from the same helpers, so their times compare only while a change
 * to one set-up is mirrored in the other. The trigger and cast benchmarks share one world builder,
 * whose walkers sweep trigger spheres past buildings that add to a single static counter. The last
 * benchmark builds its own grid, because it times activation rather than steady stepping.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace gs {
namespace {

constexpr int kBodies = 2000;
constexpr float kStep = 0.02f;

// Two scenes of 2,000 unit boxes that never fall asleep, stepped by our wrapper and by a
// bare Bullet world built the same way:
//  - Resting: on a ground box, one contact manifold each (solver and narrowphase busy).
//  - Flying: no gravity, spread out and spinning, no contacts (Bullet does the least work,
//    so the wrapper's per-body sync and write-back weigh the most).
enum Scene { Resting = 0, Flying = 1 };

// Lays the boxes on a grid 45 wide. For i = 100, column 10 and row 2 give x = -25 and z = -41;
// Flying doubles both and lifts the box to y = 10 + 100 % 7 = 12. A resting box at y = 1 has its
// underside at 0.5, exactly the top of the ground box.
Vector3 StartOf(int i, Scene scene) {
  const float x = static_cast<float>(i % 45) * 2.0f - 45.0f;
  const float z = static_cast<float>(i / 45) * 2.0f - 45.0f;
  return scene == Resting ? Vector3{x, 1.0f, z} : Vector3{x * 2, 10.0f + static_cast<float>(i % 7), z * 2};
}

Vector3 SpinOf(int i) { return {0.1f * static_cast<float>(i % 5), 0.5f, 0.2f}; }

void BM_PhysicsStep2000_Wrapper(benchmark::State& state) {
  const Scene scene = static_cast<Scene>(state.range(0));
  TestApp app;
  PhysicsSystem& physics = InstallPhysics(app);
  if (scene == Resting) GameObject::Create("ground")->AddComponent<BoxCollider>(Vector3{200, 1, 200});
  for (int i = 0; i < kBodies; ++i) {
    GameObject* go = GameObject::Create("box", nullptr, false);
    go->transform().SetPosition(StartOf(i, scene));
    auto* rb = go->AddComponent<Rigidbody>();
    // Zero threshold and zero drag mirror DISABLE_DEACTIVATION and setDamping(0, 0) in the bare
    // Bullet version; change them in both or the two worlds do different work.
    rb->setSleepThreshold(0);
    rb->setDrag(0);
    rb->setAngularDrag(0);
    if (scene == Flying) rb->setUseGravity(false);
    go->AddComponent<BoxCollider>();
    go->SetActive(true);
    if (scene == Flying) {
      rb->setVelocity({0, 0, 0.1f});
      rb->setAngularVelocity(SpinOf(i));
    }
  }
  // One simulated second (50 steps of 0.02 s) runs untimed, so the landing and first contacts stay
  // out of the measurement.
  for (int i = 0; i < 50; ++i) physics.FixedStep(kStep);
  for (auto _ : state) physics.FixedStep(kStep);
  state.counters["pairs"] = static_cast<double>(physics.contactPairCount());
}
BENCHMARK(BM_PhysicsStep2000_Wrapper)->Arg(Resting)->Arg(Flying)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep2000_RawBullet(benchmark::State& state) {
  const Scene scene = static_cast<Scene>(state.range(0));
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.setForceUpdateAllAabbs(false);
  // Bullet takes half extents, so this is the same 200 x 1 x 200 ground the wrapper scene makes
  // from full sizes.
  btBoxShape groundShape(btVector3(100, 0.5f, 100));
  groundShape.setMargin(0.04f);
  btCollisionObject ground;
  ground.setCollisionShape(&groundShape);
  if (scene == Resting) world.addCollisionObject(&ground);
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < kBodies; ++i) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    btVector3 inertia;
    shapes.back()->calculateLocalInertia(1.0f, inertia);
    // With a null motion state the body starts from m_startWorldTransform, and Bullet has no
    // transform to write back after a step.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shapes.back().get(), inertia);
    const Vector3 p = StartOf(i, scene);
    info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody* b = bodies.back().get();
    b->setDamping(0, 0);
    world.addRigidBody(b);
    b->forceActivationState(DISABLE_DEACTIVATION);
    if (scene == Flying) {
      // Must follow addRigidBody, which gives the body the world's gravity; the flag then stops
      // the world from setting it again.
      b->setGravity(btVector3(0, 0, 0));
      b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      b->setLinearVelocity(btVector3(0, 0, 0.1f));
      const Vector3 w = SpinOf(i);
      b->setAngularVelocity(btVector3(w.x, w.y, w.z));
    }
  }
  // Zero substeps makes Bullet advance by exactly the time passed in, one step per call, with no
  // accumulator or interpolation.
  for (int i = 0; i < 50; ++i) world.stepSimulation(kStep, 0, kStep);
  for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
  // The bodies and shapes are declared after the world and so are destroyed before it; without
  // this removal the world's destructor would reach freed bodies.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  if (scene == Resting) world.removeCollisionObject(&ground);
}
BENCHMARK(BM_PhysicsStep2000_RawBullet)->Arg(Resting)->Arg(Flying)->Unit(benchmark::kMicrosecond);

// --- the city: 2,000 static boxes, 500 kinematic bodies with trigger volumes -------------

class EnterCounter : public Component {
 public:
  void OnTriggerEnter(Collider&) override { ++count; }
  static inline long count = 0;
};

// Walks its body around a circle with MovePosition, like a creature steered every step.
class CircleWalker : public Component {
 public:
  // The phase is in radians. At 0.02 s a step the angle grows by 0.012, which at radius 4 moves
  // the body about 0.048 units. The object needs a Rigidbody, since the lookup result is used
  // unchecked.
  CircleWalker(Vector3 c, float r, float phase) : centre(c), radius(r), angle(phase) {}
  void FixedUpdate() override {
    angle += 0.6f * Time::deltaTime();
    GetComponent<Rigidbody>()->MovePosition(centre + Vector3{std::cos(angle), 0, std::sin(angle)} * radius);
  }
  Vector3 centre;
  float radius, angle;
};

// The app must stay declared above the physics reference, because members are initialised in
// declaration order and InstallPhysics needs a finished app.
struct City {
  TestApp app;
  PhysicsSystem& physics = InstallPhysics(app);
  // Buildings are static boxes, or kinematic bodies (the kind that can collapse).
  City(bool walkers, bool kinematicBuildings = false) {
    // Buildings 3 wide stand 6 apart, leaving gaps of 3, and a centre at y = 3 puts the base of a
    // 6 high box at y = 0.
    for (int i = 0; i < 2000; ++i) {
      GameObject* b = GameObject::Create("building");
      b->transform().SetPosition({static_cast<float>(i % 45) * 6.0f, 3.0f, static_cast<float>(i / 45) * 6.0f});
      if (kinematicBuildings) b->AddComponent<Rigidbody>()->setIsKinematic(true);
      b->AddComponent<BoxCollider>(Vector3{3, 6, 3});
      b->AddComponent<EnterCounter>();
    }
    if (!walkers) return;
    for (int i = 0; i < 500; ++i) {
      GameObject* w = GameObject::Create("walker", nullptr, false);
      const Vector3 c{static_cast<float>(i % 25) * 10.8f + 3, 1.0f, static_cast<float>(i / 25) * 13.0f + 3};
      // The offset of 4 is the circle's point at phase 0, so the first MovePosition continues from
      // here instead of jumping. Walker 30 circles (57, 1, 16) and starts at x = 61.
      w->transform().SetPosition(c + Vector3{4, 0, 0});
      w->AddComponent<Rigidbody>()->setIsKinematic(true);
      w->AddComponent<SphereCollider>(1.0f)->setIsTrigger(true);
      w->AddComponent<CircleWalker>(c, 4.0f, 0.0f);
      w->SetActive(true);
    }
  }
};

// One frame of 0.02 s: the walkers' FixedUpdate, the physics step and the enter events.
void BM_TriggerDispatch500In2000(benchmark::State& state) {
  City city(true, state.range(0) != 0);
  city.app.frames(1);
  // The counter is static and outlives a run, so it is cleared here, which also drops the enters
  // raised by the first frame.
  EnterCounter::count = 0;
  long steps = 0;
  for (auto _ : state) {
    city.app.Frame(kStep);
    ++steps;
  }
  state.counters["enters/step"] = static_cast<double>(EnterCounter::count) / static_cast<double>(steps);
  state.counters["pairs"] = static_cast<double>(city.physics.contactPairCount());
}
BENCHMARK(BM_TriggerDispatch500In2000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SphereCastAllCity(benchmark::State& state) {
  City city(true);
  city.app.frames(5);
  long hits = 0, casts = 0;
  int i = 0;
  for (auto _ : state) {
    const float a = 0.37f * static_cast<float>(i);
    // The factor 7 shares no divisor with 40, so 40 casts visit 40 different columns and rows
    // before the origins repeat, while the angle keeps turning.
    const Vector3 origin{static_cast<float>(i % 40) * 6.5f, 20.0f, static_cast<float>((i * 7) % 40) * 6.5f};
    // Normalising gives a downward part of about 0.447, so 40 units of travel drop the sphere from
    // y = 20 to about 2. With radius 3 it gets down to the roofs at y = 6 after roughly 25 units.
    const Vector3 dir = Vector3{std::cos(a), -0.5f, std::sin(a)}.normalized();
    hits += static_cast<long>(Physics::SphereCastAll(origin, 3.0f, dir, 40.0f).size());
    ++casts;
    ++i;
  }
  state.counters["hits/cast"] = static_cast<double>(hits) / static_cast<double>(casts);
}
BENCHMARK(BM_SphereCastAllCity)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// Switching on 2,000 static buildings (a scene's activation) and the first step after it.
void BM_EnableCity2000(benchmark::State& state) {
  for (auto _ : state) {
    TestApp app;
    PhysicsSystem& physics = InstallPhysics(app);
    // The parent starts inactive so that the children's activation falls inside the timed part
    // below, not in this loop.
    GameObject* city = GameObject::Create("city", nullptr, false);
    for (int i = 0; i < 2000; ++i) {
      GameObject* b = GameObject::Create("building", &city->transform());
      b->transform().SetPosition({static_cast<float>(i % 45) * 6.0f, 3.0f, static_cast<float>(i / 45) * 6.0f});
      b->AddComponent<BoxCollider>(Vector3{3, 6, 3});
    }
    const auto start = std::chrono::steady_clock::now();
    city->SetActive(true);
    physics.FixedStep(kStep);
    // Only activation and the first step are reported; building the world and tearing it down in
    // each iteration are left out, which is why the registration asks for manual time.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_EnableCity2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gs
