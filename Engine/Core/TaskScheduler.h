// Runs the tasks started on components, resuming each once per frame when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Task.h"

namespace Engine {

class Component;

class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task up to its first wait; returns 0 when it finished at once.
    std::uint64_t Start(Component* owner, Task task);
    void Stop(std::uint64_t id);
    void StopAllOf(const Component* owner);
    void StopAll();
    // Resumes every task whose wait is over; tasks started during this call wait for the next frame.
    void ResumeDue();
    std::size_t RunningCount() const;
    bool IsRunning(std::uint64_t id) const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        Task task;
        TaskWait wait;
        bool stopped = false;
    };
    bool IsDue(const Entry& e) const;
    void Sweep();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    int _resumeDepth = 0;
};

}  // namespace Engine
