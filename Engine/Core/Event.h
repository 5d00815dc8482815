// Multicast callbacks. Invoking runs a snapshot of the handlers, so a handler may
// subscribe or unsubscribe (itself or others) while the event runs. A Subscription
// token removes its handler when it is destroyed, so a destroyed listener never dangles.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _cancel(std::move(other._cancel)) { other._cancel = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _cancel = std::move(other._cancel);
            other._cancel = nullptr;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_cancel) {
            auto cancel = std::move(_cancel);
            _cancel = nullptr;
            cancel();
        }
    }
    bool Active() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The handler stays subscribed as long as the returned token lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        _state->slots.push_back(slot);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto state = weakState.lock();
            auto s = weakSlot.lock();
            if (!state || !s) return;
            s->alive = false;
            std::erase(state->slots, s);
        });
    }

    void Invoke(Args... args) const {
        auto snapshot = _state->slots;  // handlers may change the list while we run
        for (auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return _state->slots.size(); }
    void Clear() {
        for (auto& s : _state->slots) s->alive = false;
        _state->slots.clear();
    }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
