// Frame-stepped tasks as C++20 coroutines. A Task is lazy: it runs when started on a
// component (Component::StartTask, which runs it at once up to its first wait) or when
// another task awaits it (the awaiting task resumes when it has run to its end).
//
//   Task Blink() { co_await WaitForSeconds{0.5f}; ...; co_await NextFrame{}; co_await Other(); }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

struct NextFrame {};
struct WaitForSeconds { float seconds; };          // scaled time: stands still at time scale 0
struct WaitForSecondsRealtime { float seconds; };  // unscaled real time
struct WaitUntil { std::function<bool()> condition; };

// What the root of a running task chain waits for; owned by the scheduler.
struct TaskWait {
    enum class Kind { None, NextFrame, Scaled, Realtime, Until };
    Kind kind = Kind::None;
    double until = 0.0;
    std::int64_t suspendedFrame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> leaf;
    bool done = false;
};

// Where awaitables read the clock; set up by the runtime.
struct TaskClock {
    static double ScaledTime();
    static double RealTime();
    static std::int64_t Frame();
};

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        TaskWait* wait;
        TaskWait::Kind kind;
        double until;
        std::function<bool()> condition;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) {
            wait->kind = kind;
            wait->until = until;
            wait->condition = std::move(condition);
            wait->suspendedFrame = TaskClock::Frame();
            wait->leaf = h;
        }
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.wait) p.wait->done = true;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskWait* wait = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();

        WaitAwaiter await_transform(NextFrame) { return {wait, TaskWait::Kind::NextFrame, 0.0, {}}; }
        WaitAwaiter await_transform(WaitForSeconds w) {
            return {wait, TaskWait::Kind::Scaled, TaskClock::ScaledTime() + w.seconds, {}};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {wait, TaskWait::Kind::Realtime, TaskClock::RealTime() + w.seconds, {}};
        }
        WaitAwaiter await_transform(WaitUntil w) {
            return {wait, TaskWait::Kind::Until, 0.0, std::move(w.condition)};
        }
        ChildAwaiter await_transform(Task&& child);
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

private:
    friend class TaskScheduler;
    explicit Task(Handle h) : _handle(h) {}
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

struct Task::ChildAwaiter {
    Task child;
    bool await_ready() const noexcept { return !child._handle || child._handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
        auto& p = child._handle.promise();
        p.wait = parent.promise().wait;
        p.continuation = parent;
        return child._handle;
    }
    void await_resume() {
        if (child._handle && child._handle.promise().exception) {
            std::rethrow_exception(child._handle.promise().exception);
        }
    }
};

inline Task::ChildAwaiter Task::promise_type::await_transform(Task&& child) { return ChildAwaiter{std::move(child)}; }

// A task that finishes at once, for do-nothing services.
Task CompletedTask();

}  // namespace Engine
