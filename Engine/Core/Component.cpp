/*
 * Passes a component's state changes and tasks on to the runtime. The enabled flag, the object's
 * state in the hierarchy and pending destruction together decide whether a task may start.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the runtime is told, so it sees the new state; an unattached component only
    // keeps the flag.
    _enabled = enabled;
    if (_gameObject && _gameObject->_runtime) _gameObject->_runtime->OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroying && _gameObject && _gameObject->activeInHierarchy();
}

TaskHandle Component::StartTask(Task task) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Task not started: its owner " + (_gameObject ? _gameObject->name() : std::string("?")) +
                     " is inactive");
        return {};
    }
    return TaskHandle{Runtime::Get().tasks().Start(this, std::move(task))};
}

void Component::StopTask(TaskHandle handle) {
    // StartTask returns id 0 when it refuses, so stopping that handle does nothing.
    if (handle) Runtime::Get().tasks().Stop(handle.id);
}

void Component::StopAllTasks() {
    if (auto* rt = Runtime::Current()) rt->tasks().StopAllOf(this);
}

}  // namespace Engine
