// The handle of a result that may arrive later (a lookup made before the tables
// were read, a picture being loaded). Copies share one state; a completion handler
// added after the result arrived runs at once.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class AsyncOperation {
public:
    using Handler = std::function<void(const T&)>;

    AsyncOperation() : _state(std::make_shared<State>()) {}
    static AsyncOperation Completed(T value) {
        AsyncOperation op;
        op.Complete(std::move(value));
        return op;
    }

    bool IsDone() const { return _state->done; }
    // The result once done; a default value before.
    const T& Result() const { return _state->value; }

    void OnCompleted(Handler handler) {
        if (_state->done) handler(_state->value);
        else _state->handlers.push_back(std::move(handler));
    }

    // Sets the result and runs the waiting handlers once; later calls are ignored.
    void Complete(T value) {
        if (_state->done) return;
        _state->value = std::move(value);
        _state->done = true;
        auto handlers = std::move(_state->handlers);
        _state->handlers.clear();
        for (auto& h : handlers) h(_state->value);
    }

private:
    struct State {
        bool done = false;
        T value{};
        std::vector<Handler> handlers;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
