/*
 * Keeps a list of coroutine tasks and drives them frame by frame. Start runs a task to its first
 * wait, and ResumeDue later continues those whose wait IsDue accepts. The stop calls only mark
 * entries; Sweep removes them once _resumeDepth is back at zero, so a task may stop itself or
 * others without a running coroutine frame being destroyed.
 */
#include "Engine/Core/TaskScheduler.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

double TaskClock::ScaledTime() { return Time::timeAsDouble(); }
double TaskClock::RealTime() { return Time::realtimeSinceStartupAsDouble(); }
std::int64_t TaskClock::Frame() { return Time::frameCount(); }

// With a continuation the exception stays stored in the promise; a root logs it and drops it.
void Task::promise_type::unhandled_exception() {
    exception = std::current_exception();
    if (!continuation) {
        // The root of a chain: nobody to rethrow to.
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            Log::Error(std::string("Task failed: ") + e.what());
        } catch (...) {
            Log::Error("Task failed with an unknown exception");
        }
        exception = nullptr;
    }
}

Task CompletedTask() { co_return; }

TaskScheduler::~TaskScheduler() {
    // As in Sweep: a frame's destructor may call back into the scheduler.
    auto dead = std::move(_entries);
    _entries.clear();
    dead.clear();
}

std::uint64_t TaskScheduler::Start(Component* owner, Task task) {
    if (!task.Valid() || task.Done()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->owner = owner;
    entry->task = std::move(task);
    Entry* e = entry.get();
    // The promise keeps a raw pointer to this entry's wait. Entries live behind unique_ptr, so it
    // stays valid when the vector grows.
    e->task._handle.promise().wait = &e->wait;
    _entries.push_back(std::move(entry));
    ++_resumeDepth;
    e->task._handle.resume();
    --_resumeDepth;
    // Ids begin at 1, so 0 can mean that nothing is left to stop or query.
    if (e->wait.done || e->task.Done()) {
        e->stopped = true;
        if (_resumeDepth == 0) Sweep();
        return 0;
    }
    return e->id;
}

void TaskScheduler::Stop(std::uint64_t id) {
    for (auto& e : _entries) {
        if (e->id == id) e->stopped = true;
    }
    if (_resumeDepth == 0) Sweep();
}

void TaskScheduler::StopAllOf(const Component* owner) {
    for (auto& e : _entries) {
        if (e->owner == owner) e->stopped = true;
    }
    if (_resumeDepth == 0) Sweep();
}

void TaskScheduler::StopAll() {
    for (auto& e : _entries) e->stopped = true;
    if (_resumeDepth == 0) Sweep();
}

bool TaskScheduler::IsDue(const Entry& e) const {
    const auto& w = e.wait;
    if (Time::frameCount() <= w.suspendedFrame) return false;  // never twice in one frame
    switch (w.kind) {
        case TaskWait::Kind::None:
        case TaskWait::Kind::NextFrame: return true;
        case TaskWait::Kind::Scaled: return Time::timeAsDouble() >= w.until;
        case TaskWait::Kind::Realtime: return Time::realtimeSinceStartupAsDouble() >= w.until;
        case TaskWait::Kind::Until: return !w.condition || w.condition();
    }
    return true;
}

void TaskScheduler::ResumeDue() {
    ++_resumeDepth;
    // An index and a fixed count, not iterators: a resumed task may start others and so reallocate
    // the vector. New entries land past count, and no sweep moves the old ones while the depth is
    // above zero.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = _entries[i].get();
        if (e->stopped || e->wait.done || !IsDue(*e)) continue;
        auto leaf = e->wait.leaf;
        // Cleared before the resume, so a handle recorded during it is not wiped afterwards.
        e->wait.leaf = {};
        if (leaf) leaf.resume();
        if (e->wait.done || e->task.Done()) e->stopped = true;
    }
    --_resumeDepth;
    if (_resumeDepth == 0) Sweep();
}

void TaskScheduler::Sweep() {
    // Move the finished entries out first: destroying a coroutine frame may run
    // destructors that start or stop other tasks.
    std::vector<std::unique_ptr<Entry>> dead;
    // Stable, so the survivors keep the order they were started in.
    auto it = std::stable_partition(_entries.begin(), _entries.end(), [](auto& e) { return !e->stopped; });
    for (auto d = it; d != _entries.end(); ++d) dead.push_back(std::move(*d));
    _entries.erase(it, _entries.end());
    dead.clear();
}

std::size_t TaskScheduler::RunningCount() const {
    // Stopped entries can stay in the list until the next sweep, so they are filtered out.
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](auto& e) { return !e->stopped; }));
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(_entries.begin(), _entries.end(), [id](auto& e) { return e->id == id && !e->stopped; });
}

}  // namespace Engine
