// A scene object: a name, an active flag, a layer, a Transform and components.
// Objects belong to the runtime; destroy them with Destroy (end of frame) or
// DestroyImmediate.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class Runtime;

class GameObject : public Object {
public:
    // Creates an object in the running scene. An inactive object gets no Awake
    // until it is activated, so its components can be set up first.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool active = true);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool activeSelf() const { return _activeSelf; }
    // Kept up to date by SetActive and every hierarchy change, so asking is free.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool persistent() const { return _persistent; }
    // True from a Destroy request (deferred or not) on.
    bool destroying() const { return _destroying || _destroyRequested; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (c->_destroying) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (c->_destroying) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : _transform.children()) {
            if (auto* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent()) {
            if (auto* c = t->gameObject()->template GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (auto* child : _transform.children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    void PropagateActivation(bool wasActive);
    // Recomputes the active-in-hierarchy flag of this object and its descendants.
    void RefreshActiveInHierarchy();

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _destroying = false;
    bool _destroyRequested = false;
    int _layer = 0;
    Transform _transform{this};
    std::vector<std::unique_ptr<Component>> _components;
    Runtime* _runtime = nullptr;
};

// Deferred to the end of the frame. Accepts a GameObject or a Component.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
// The root of this object survives scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

}  // namespace Engine
