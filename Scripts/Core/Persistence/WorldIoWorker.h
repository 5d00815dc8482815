// The one thread that writes world files: jobs run one at a time in the order they
// were queued, so two saves never write chunk files at once. Whoever reads or deletes
// world files first waits until the queue is empty. Destruction finishes the queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Tolvarin::Core::Persistence {

class WorldIoWorker {
public:
    WorldIoWorker() = default;
    ~WorldIoWorker();
    WorldIoWorker(const WorldIoWorker&) = delete;
    WorldIoWorker& operator=(const WorldIoWorker&) = delete;

    void Enqueue(std::function<void()> job);
    // Blocks until every queued job has finished.
    void WaitIdle();
    bool IsIdle();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;  // started with the first job
};

}  // namespace Tolvarin::Core::Persistence
