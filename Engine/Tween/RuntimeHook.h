// Subscribes an engine service to the frame hooks of whichever runtime is running,
// once per runtime. Tests make a new runtime per case; Ensure notices that the old
// one is gone (its events dropped our handlers) and hooks into the new one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

class RuntimeHook {
public:
    using Subscriber = std::function<void(Runtime&, std::vector<Subscription>&)>;

    // Returns true when it hooked into a runtime it had not seen (callers reset state then).
    bool Ensure(const Subscriber& subscribe) {
        Runtime* r = Runtime::Current();
        if (!r) return false;
        if (!_alive.expired() && r == _runtime) return false;
        _subscriptions.clear();
        auto token = std::make_shared<char>(0);
        _alive = token;
        _runtime = r;
        subscribe(*r, _subscriptions);
        // Lives exactly as long as the runtime's event does.
        _subscriptions.push_back(r->onEndFrame.Subscribe([token] {}));
        return true;
    }
    bool hooked() const { return !_alive.expired() && _runtime == Runtime::Current(); }

private:
    std::vector<Subscription> _subscriptions;
    std::weak_ptr<char> _alive;
    Runtime* _runtime = nullptr;
};

}  // namespace Engine
