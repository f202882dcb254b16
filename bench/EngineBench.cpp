#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/TestApp.h"
#include "platform/object/GameObject.h"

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

}  // namespace
}  // namespace gs
