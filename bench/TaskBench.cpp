// The cost of resuming frame-stepped tasks: every task waits for the next frame.
#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Task.h"

namespace {

// Fills a runtime with suspended tasks and times Runtime::Step, so one iteration is one frame. In
// one benchmark every task is due each frame, directly or beneath a chain of awaiting tasks; in
// the other none comes due. Host adds nothing to Component and is there to start tasks on.
class Host : public Engine::Component {};

Engine::Task EveryFrame(long& ticks) {
    for (;;) {
        benchmark::DoNotOptimize(++ticks);
        co_await Engine::NextFrame{};
    }
}

// Depth 4 puts five Nested tasks above EveryFrame, and since that never ends, none of them
// completes.
Engine::Task Nested(long& ticks, int depth) {
    if (depth > 0) co_await Nested(ticks, depth - 1);
    else co_await EveryFrame(ticks);
}

// Arg 0: tasks; arg 1: how deep each resumed wait sits in awaited tasks.
void BM_TaskResume(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto depth = static_cast<int>(state.range(1));
    Engine::Runtime runtime(1.0 / 60.0);
    // Sized once, because each task keeps a reference to its element and growth would move them.
    std::vector<long> ticks(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* host = Engine::GameObject::Create("host")->AddComponent<Host>();
        host->StartTask(depth == 0 ? EveryFrame(ticks[static_cast<std::size_t>(i)])
                                   : Nested(ticks[static_cast<std::size_t>(i)], depth));
    }
    runtime.Step();
    for (auto _ : state) runtime.Step();
    // Inverting the rate gives seconds per resume: 100 frames of 10,000 tasks in 0.5 s is 0.5 µs.
    state.counters["per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TaskResume)->Args({10000, 0})->Args({10000, 4})->Unit(benchmark::kMicrosecond);

// Waits that are not due yet are checked every frame too.
void BM_TaskWaitingScaled(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Engine::Runtime runtime(1.0 / 60.0);
    auto sleeper = []() -> Engine::Task { co_await Engine::WaitForSeconds{1e9f}; };
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("host")->AddComponent<Host>()->StartTask(sleeper());
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.counters["per_task"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TaskWaitingScaled)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
