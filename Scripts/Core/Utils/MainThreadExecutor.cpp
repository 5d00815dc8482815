#include "Scripts/Core/Utils/MainThreadExecutor.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "Engine/Core/Log.h"

namespace Vastel::Common::Threading {

namespace {

struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> events;
    // Read without the lock as a fast path; a racing producer at worst waits a frame.
    std::atomic<bool> empty{true};
};

Queue& Shared() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadExecutor::ExecuteInUpdate(std::function<void()> action) {
    auto& q = Shared();
    std::lock_guard<std::mutex> guard(q.lock);
    q.events.push_back(std::move(action));
    q.empty.store(false, std::memory_order_release);
}

void MainThreadExecutor::InvokeInUpdate(std::function<void()> method) {
    ExecuteInUpdate([method = std::move(method)] {
        if (method) method();
    });
}

void MainThreadExecutor::Update() { RunQueued(); }

void MainThreadExecutor::RunQueued() {
    auto& q = Shared();
    if (q.empty.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> guard(q.lock);
        batch.swap(q.events);
        q.empty.store(true, std::memory_order_release);
    }
    // Actions queued while this batch runs wait for the next frame. One that throws
    // is logged and the rest of the batch still runs: their results (ad rewards) matter.
    for (auto& action : batch) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("MainThreadExecutor: a queued action failed: ") + e.what());
        } catch (...) {
            Engine::Log::Error("MainThreadExecutor: a queued action failed with an unknown exception");
        }
    }
}

}  // namespace Vastel::Common::Threading
