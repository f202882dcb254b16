#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

class Counter : public Component {
 public:
  void Update() override { ++ticks; }
  long ticks = 0;
};

// Engine dispatch of Update to 10,000 live components, one frame per iteration
// (time scale 0, so no fixed steps).
void BM_UpdateDispatch10k(benchmark::State& state) {
  TestApp app;
  for (int i = 0; i < 10000; ++i) GameObject::Create("c")->AddComponent<Counter>();
  app.frames(1);
  Time::setTimeScale(0);
  for (auto _ : state) app.world().RunUpdate();
}
BENCHMARK(BM_UpdateDispatch10k);

struct Base {
  virtual ~Base() = default;
  virtual void Update() = 0;
};
struct Impl : Base {
  long ticks = 0;
  void Update() override { ++ticks; }
};

// The reference: a plain loop of 10,000 virtual calls on separately allocated objects.
void BM_PlainVirtualLoop10k(benchmark::State& state) {
  std::vector<std::unique_ptr<Base>> objs;
  for (int i = 0; i < 10000; ++i) objs.push_back(std::make_unique<Impl>());
  for (auto _ : state)
    for (auto& o : objs) o->Update();
  benchmark::DoNotOptimize(objs.data());
}
BENCHMARK(BM_PlainVirtualLoop10k);

// The same loop over objects as large as a Counter component, allocated the same way, to
// separate the engine's dispatch overhead from the cache cost of the objects' size.
struct Padded : Base {
  long ticks = 0;
  char pad[sizeof(Counter) - sizeof(Base) - sizeof(long)];
  void Update() override { ++ticks; }
};
void BM_PlainVirtualLoop10kComponentSized(benchmark::State& state) {
  std::vector<std::unique_ptr<Base>> objs;
  for (int i = 0; i < 10000; ++i) objs.push_back(std::make_unique<Padded>());
  for (auto _ : state)
    for (auto& o : objs) o->Update();
  benchmark::DoNotOptimize(objs.data());
}
BENCHMARK(BM_PlainVirtualLoop10kComponentSized);

class Waiter : public Component {
 public:
  Routine Loop() {
    for (;;) co_await NextFrame();
  }
  void Start() override { StartCoroutine(Loop()); }
};

// Resuming 10,000 routines that each wait one frame.
void BM_Resume10kRoutines(benchmark::State& state) {
  TestApp app;
  for (int i = 0; i < 10000; ++i) GameObject::Create("w")->AddComponent<Waiter>();
  app.frames(1);
  for (auto _ : state) {
    Time::state().frameCount++;
    app.routines().RunFrame();
  }
}
BENCHMARK(BM_Resume10kRoutines);

// The same wait two ways, 10,000 times over: every component waits a quarter second, counts
// and waits again, the components' waits spread evenly over the quarter (as a scene's are),
// so some end in every frame. A routine does it with WaitForSeconds; the hand-written state
// machine counts its timer down in Update. One 1/60 s frame per iteration, only the phase
// that does the work (routines or Update), so the two figures compare like for like.
constexpr float kWait = 0.25f;
constexpr int kPhases = 15;  // frames in a quarter second

class RoutineWaiter : public Component {
 public:
  Routine Loop() {
    co_await WaitForSeconds(kWait * static_cast<float>(phase) / kPhases);
    for (;;) {
      co_await WaitForSeconds(kWait);
      ++ticks;
    }
  }
  void Start() override { StartCoroutine(Loop()); }
  int phase = 0;
  long ticks = 0;
};

class TimerWaiter : public Component {
 public:
  void Start() override { timer = kWait + kWait * static_cast<float>(phase) / kPhases; }
  void Update() override {
    timer -= Time::deltaTime();
    if (timer <= 0) {
      timer += kWait;
      ++ticks;
    }
  }
  int phase = 0;
  float timer = 0;
  long ticks = 0;
};

void AdvanceOneFrame() {
  TimeState& t = Time::state();
  ++t.frameCount;
  t.deltaTime = t.unscaledDeltaTime = 1.0f / 60.0f;
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
}

template <class T>
std::vector<T*> MakeWaiters(TestApp& app) {
  std::vector<T*> all;
  for (int i = 0; i < 10000; ++i) {
    all.push_back(GameObject::Create("w")->AddComponent<T>());
    all.back()->phase = i % kPhases;
  }
  app.frames(1);
  return all;
}

template <class T>
void CountTicks(benchmark::State& state, const std::vector<T*>& all) {
  long ticks = 0;
  for (T* w : all) ticks += w->ticks;
  state.counters["ticks/frame"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
}

// The state machines run first. A benchmark's objects take the pool blocks the one before
// freed, last freed first; after the routine version those are its components and its
// routine frames (of one size class) interleaved, which spreads the timers over twice the
// memory and slows their Update by about a third: the pair would no longer compare like
// with like.
void BM_WaitingStateMachines10k(benchmark::State& state) {
  TestApp app;
  auto all = MakeWaiters<TimerWaiter>(app);
  for (auto _ : state) {
    AdvanceOneFrame();
    app.world().RunUpdate();
  }
  CountTicks(state, all);
}
BENCHMARK(BM_WaitingStateMachines10k);

void BM_WaitingRoutines10k(benchmark::State& state) {
  TestApp app;
  auto all = MakeWaiters<RoutineWaiter>(app);
  for (auto _ : state) {
    AdvanceOneFrame();
    app.routines().RunFrame();
  }
  CountTicks(state, all);
}
BENCHMARK(BM_WaitingRoutines10k);

}  // namespace
}  // namespace gs
