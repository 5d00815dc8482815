// A control's event with listeners it keeps itself (as a button's click list):
// AddListener needs no token and the listeners go with the control. Subscribe (from
// Event) still works for listeners that must end with their owner.
#pragma once

#include <map>

#include "Engine/Core/Event.h"

namespace Engine {

template <class... Args>
class ListenerEvent : public Event<Args...> {
public:
    using Handler = typename Event<Args...>::Handler;

    // Returns an id for RemoveListener.
    int AddListener(Handler handler) {
        int id = ++_next;
        _owned.emplace(id, this->Subscribe(std::move(handler)));
        return id;
    }
    void RemoveListener(int id) { _owned.erase(id); }
    void RemoveAllListeners() { _owned.clear(); }
    std::size_t ListenerCount() const { return _owned.size(); }

private:
    std::map<int, Subscription> _owned;
    int _next = 0;
};

}  // namespace Engine
