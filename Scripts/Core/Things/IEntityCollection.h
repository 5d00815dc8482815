// The world's population as collections that quests, markers and spawners watch:
// placed things of one item id, enemies, island characters. Each raises OnChanged
// on every add and removal attempt.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine { class Transform; }

namespace Tolvarin::Core::Things {

template <class T>
class IEntityCollection {
public:
    virtual ~IEntityCollection() = default;
    virtual void Add(T* item) = 0;
    virtual const std::vector<T*>& GetAll() const = 0;
    virtual bool TryRemove(T* item) = 0;
    // A new list of where each element is marked.
    virtual std::vector<Engine::Transform*> GetMarks() const = 0;
};

// The shared behaviour; a kind says where its elements are marked.
template <class T, class Derived>
class EntityCollection : public IEntityCollection<T> {
public:
    Engine::Event<Derived&> OnChanged;

    bool IsEmpty() const { return _items.empty(); }

    void Add(T* item) override {
        if (!item) return;
        _items.push_back(item);
        OnChanged.Invoke(static_cast<Derived&>(*this));
    }
    const std::vector<T*>& GetAll() const override { return _items; }
    bool TryRemove(T* item) override {
        if (!item) return false;
        auto it = std::find(_items.begin(), _items.end(), item);
        const bool removed = it != _items.end();
        if (removed) _items.erase(it);
        OnChanged.Invoke(static_cast<Derived&>(*this));
        return removed;
    }
    std::vector<Engine::Transform*> GetMarks() const override {
        std::vector<Engine::Transform*> marks;
        marks.reserve(_items.size());
        for (T* item : _items) {
            if (Engine::Transform* mark = Derived::MarkOf(*item)) marks.push_back(mark);
        }
        return marks;
    }

protected:
    std::vector<T*> _items;
};

}  // namespace Tolvarin::Core::Things
