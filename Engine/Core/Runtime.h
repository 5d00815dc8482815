// The running game: owns every scene object, drives the frame loop and loads scenes.
// One runtime exists at a time (Runtime::Current); tests create their own.
//
// Frame order: time, platform events and input, Start of components created before
// this frame, Update, task resumption, LateUpdate, render, end of frame (deferred
// destruction, then a requested scene load with its scene-loaded event).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TaskScheduler.h"

namespace Engine {

class GameObject;
class Component;
class Object;

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
};

enum class LoadSceneMode { Single, Additive };

// A hook run at a fixed point of each frame, for engine services (input, renderer).
using FrameHook = std::function<void()>;

class Runtime {
public:
    explicit Runtime(double fixedDelta = 0.0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current() { return s_current; }
    static Runtime& Get();

    // --- Frames
    // One frame of the given unscaled length (the fixed delta in fixed-step mode).
    void Step(double unscaledDelta);
    void Step() { Step(fixedDelta()); }
    // The longest frame a variable step may take; a longer stall is cut to this.
    static constexpr double MaximumDelta = 0.25;
    double fixedDelta() const;
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    // OnApplicationQuit on every component, then every object (persistent ones too) is destroyed.
    void Shutdown();
    bool shutDown() const { return _shutDown; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Engine services hook into the frame here; handlers run in subscription order.
    Event<> onBeginFrame;   // after time advanced: input devices poll here
    Event<> onRender;       // after LateUpdate
    Event<> onEndFrame;     // after destruction and scene loads

    // --- Scenes
    using SceneBuilder = std::function<void()>;
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return _scenes.count(buildIndex) != 0; }
    // Single load at the end of this frame; replaces every object not marked persistent.
    void LoadScene(int buildIndex);
    // Loads at once (used for the boot scene before the first frame).
    void LoadSceneNow(int buildIndex);
    SceneInfo activeScene() const;
    int activeSceneIndex() const { return _activeScene; }
    // A scene builder that cannot build its scene (missing or damaged assets) says why
    // here; the application shows the first such error and the run ends with status 1.
    void FailScene(std::string message);
    const std::string& sceneError() const { return _sceneError; }
    Event<const SceneInfo&, LoadSceneMode> sceneLoaded;

    // --- Objects
    GameObject* CreateObject(std::string name, GameObject* parent, bool active);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void MarkPersistent(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    GameObject* Find(const std::string& name) const;  // active objects only

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    TaskScheduler& tasks() { return _tasks; }

    // --- Lifecycle, called by GameObject and Component
    void OnComponentAttached(Component* c);
    void ActivateComponent(Component* c);    // object became active in the hierarchy
    void DeactivateComponent(Component* c);  // object became inactive
    void OnComponentEnabledChanged(Component* c);
    std::size_t updatableCount() const { return _live.size(); }

private:
    std::vector<Ref<Component>> EnabledComponents() const;
    // Runs one hook; a hook that throws is logged and the game goes on, as with tasks.
    template <class F>
    static void Call(Component* c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogHookFailure(c, hook, e.what());
        } catch (...) {
            LogHookFailure(c, hook, "unknown exception");
        }
    }
    static void LogHookFailure(Component* c, const char* hook, const char* what);
    void QueueStart(Component* c);
    void RunStarts();
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void ProcessDeferredDestroys();
    void EraseDestroyed();
    void PerformSceneLoad(int buildIndex);
    void RemoveFromUpdate(Component* c);
    void CompactLive();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _live;      // started components, in start order (nulls = removed)
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _starting;  // the batch RunStarts is walking
    std::vector<Ref<Object>> _deferredDestroy;
    bool _liveDirty = false;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> _scenes;
    int _activeScene = -1;
    int _pendingScene = -1;
    std::string _sceneError;

    TaskScheduler _tasks;
    bool _quitRequested = false;
    bool _shutDown = false;
    bool _inFrame = false;
    int _destroyDepth = 0;
    std::uint64_t _componentOrder = 0;

    static inline Runtime* s_current = nullptr;
};

}  // namespace Engine

#include "Engine/Core/GameObject.h"

namespace Engine {

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (auto& go : _objects) {
        if (go->destroying()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (auto& c : go->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (includeInactive || c->enabled()) return t;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& go : _objects) {
        if (go->destroying()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (auto& c : go->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (includeInactive || c->enabled()) out.push_back(t);
            }
        }
    }
    return out;
}

// Free-function lookups in the running scene, as game code writes them.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine
