// A component on a scene object. Override only the hooks a component needs; the
// runtime calls them in the usual order: Awake, OnEnable, Start (the frame after
// creation), Update, LateUpdate, OnDisable, OnDestroy.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Task;

struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Frame-stepped tasks owned by this component; stopped when it is disabled or destroyed.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;  // between OnEnable and OnDisable
    bool _destroying = false;
    bool _queuedForStart = false;
    std::int64_t _updateSlot = -1;
    std::uint64_t _order = 0;
};

}  // namespace Engine
