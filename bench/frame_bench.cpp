// The frame cost of a busy scene: 10,000 objects, each with an updating component, a
// running routine and an endless tween. Reports nanoseconds per object and frame, and
// heap allocations per frame once the scene has settled (the aim is none).
#include <benchmark/benchmark.h>

#include "engine/base/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "support/allocation_count.h"

namespace {
struct Spinner : engine::Component {
  float angle = 0;
  long ticks = 0;
  void Update() override { angle += engine::Time::deltaTime(); }
  engine::Routine Tick() {
    for (;;) {
      co_await engine::Wait::Seconds(0.1f);
      ++ticks;
    }
  }
};

void BM_FrameOfTenThousandObjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o = world.CreateObject("o");
    auto* s = o->AddComponent<Spinner>();
    s->StartRoutine(s->Tick());
    engine::Tweens::LocalMoveY(o->transform(), 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);  // starts, first waits
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    world.Step(1.0f / 60);
    ++frames;
  }
  state.counters["ns_per_object_frame"] =
      benchmark::Counter(static_cast<double>(frames) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameOfTenThousandObjects)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
