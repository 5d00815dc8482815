// The cost of the frame loop itself: one frame over many components that override Update.
#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace {

class Ticker : public Engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(++_ticks); }

private:
    long _ticks = 0;
};

class Idle : public Engine::Component {};

// Arg: the number of components with an Update, one per object.
void BM_FrameLoopUpdate(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::Runtime runtime(1.0 / 60.0);
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    runtime.Step();  // Start them
    for (auto _ : state) runtime.Step();
    state.counters["per_update"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoopUpdate)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Components without an Update still sit in the loop; this is what they cost.
void BM_FrameLoopIdle(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::Runtime runtime(1.0 / 60.0);
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("idle")->AddComponent<Idle>();
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoopIdle)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
