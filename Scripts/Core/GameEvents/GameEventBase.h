// An event channel: a data asset that holds a set of listeners and calls them
// when somebody notifies it. Listeners are keyed (usually by their owner), so
// subscribing twice has no effect; the returned token removes the listener when
// it goes, so a destroyed listener never dangles.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Event.h"

namespace Tolvarin::Core::GameEvents {

template <class T>
class GameEventBase : public Engine::DataAsset {
public:
    using Callback = std::function<void(const T&)>;

    GameEventBase() : _state(std::make_shared<State>()) {}
    ~GameEventBase() override { Clear(); }

    // Adds the listener unless its key is already subscribed; then the token is empty.
    [[nodiscard]] Engine::Subscription Subscribe(const void* key, Callback callback) {
        if (!callback || IsSubscribed(key)) return {};
        auto entry = std::make_shared<Entry>(Entry{key, std::move(callback), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Engine::Subscription([weakState, weakEntry] {
            auto state = weakState.lock();
            auto e = weakEntry.lock();
            if (state && e) Remove(*state, e.get());
        });
    }
    void Unsubscribe(const void* key) {
        for (auto& e : _state->entries) {
            if (e->key == key) {
                Remove(*_state, e.get());
                return;
            }
        }
    }
    bool IsSubscribed(const void* key) const {
        return std::any_of(_state->entries.begin(), _state->entries.end(), [&](auto& e) { return e->key == key; });
    }
    std::size_t listenerCount() const { return _state->entries.size(); }

    // Calls a snapshot of the listeners: one added meanwhile waits for the next
    // notification. NOTE: one removed meanwhile is skipped, since its owner may be gone.
    virtual void Notify(const T& value) {
        Each([&](const Callback& callback) { callback(value); });
    }

    void Read(const Engine::AssetReader&) override {}
    void OnEnable() override { Clear(); }

protected:
    template <class F>
    void Each(F&& call) {
        auto snapshot = _state->entries;
        for (auto& e : snapshot) {
            if (e->alive) call(e->callback);
        }
    }

private:
    struct Entry {
        const void* key;
        Callback callback;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    static void Remove(State& state, Entry* entry) {
        entry->alive = false;
        std::erase_if(state.entries, [&](auto& e) { return e.get() == entry; });
    }
    void Clear() {
        for (auto& e : _state->entries) e->alive = false;
        _state->entries.clear();
    }

    std::shared_ptr<State> _state;
};

}  // namespace Tolvarin::Core::GameEvents
