/*
 * Runs queued jobs on one thread, which starts with the first Enqueue and sleeps on _wake while
 * the queue is empty. One mutex guards the queue and both flags. The destructor sets _stop, and
 * Run still empties the queue before it returns.
 */
#include "Scripts/Core/Persistence/WorldIoWorker.h"

#include <exception>

#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Persistence {

WorldIoWorker::~WorldIoWorker() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void WorldIoWorker::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
}

// Must not be called from inside a job: _busy stays true until that job returns, so the wait would
// never end.
void WorldIoWorker::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

bool WorldIoWorker::IsIdle() {
    std::lock_guard lock(_mutex);
    return _jobs.empty() && !_busy;
}

void WorldIoWorker::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_jobs.empty()) return;  // stopping, and nothing left to write
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        // Set before the lock is released, or WaitIdle could see an empty queue while the job
        // still runs.
        _busy = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("World file writer failed: ") + e.what());
        }
        lock.lock();
        _busy = false;
        if (_jobs.empty()) _idle.notify_all();
    }
}

}  // namespace Tolvarin::Core::Persistence
