/*
 * Runs the game: each Step advances time, runs due hooks and tasks, then carries out the
 * destruction and scene load that were put off during the frame. Components pass through Awake,
 * OnEnable and Start before they enter the update list, and flags on each component record how far
 * it has come so no hook repeats by mistake. Removal is done in two stages, because hooks may
 * destroy things while lists are being walked: entries are nulled or marked first, and compacted
 * or freed once the walk is over.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

Runtime::Runtime(double fixedDelta) {
    if (s_current) throw std::logic_error("only one Runtime may exist at a time");
    s_current = this;
    Time::Reset(fixedDelta);
}

// Shutdown comes first so that OnApplicationQuit and OnDestroy hooks can still reach this runtime
// through Get.
Runtime::~Runtime() {
    Shutdown();
    s_current = nullptr;
}

Runtime& Runtime::Get() {
    if (!s_current) throw std::logic_error("no Runtime is running");
    return *s_current;
}

// Falls back to 1/60 s when no positive fixed delta is set, so Step() without an argument still
// moves time on.
double Runtime::fixedDelta() const {
    double d = Time::fixedDelta();
    return d > 0.0 ? d : 1.0 / 60.0;
}

// ---------------------------------------------------------------- frames

void Runtime::LogHookFailure(Component* c, const char* hook, const char* what) {
    // Produces text such as "Update of a component on Player failed: bad index"; a component
    // without an object is shown as "?".
    std::string owner = c->gameObject() ? c->gameObject()->name() : std::string("?");
    Log::Error(std::string(hook) + " of a component on " + owner + " failed: " + what);
}

void Runtime::Step(double unscaledDelta) {
    if (_shutDown) return;
    _inFrame = true;
    // Real time takes the uncut delta: in variable-step mode a 3 s stall adds 3 s here but only
    // 0.25 s to game time.
    Time::AdvanceRealtime(unscaledDelta);
    // A long stall (debugger, window drag) must not turn into one huge step. A fixed
    // step is taken as given, so game time and real time stay in step.
    Time::Advance(Time::fixedStep() ? unscaledDelta : std::min(unscaledDelta, MaximumDelta));
    onBeginFrame.Invoke();

    RunStarts();

    // RemoveFromUpdate only nulls a slot, so indices hold during the walk. Disabled components
    // keep their slot and are skipped through _onEnableCalled.
    std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _live[i];
        if (c && c->_onEnableCalled && !c->_destroying) Call(c, "Update", [c] { c->Update(); });
    }

    _tasks.ResumeDue();

    count = _live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _live[i];
        if (c && c->_onEnableCalled && !c->_destroying) Call(c, "LateUpdate", [c] { c->LateUpdate(); });
    }

    onRender.Invoke();

    ProcessDeferredDestroys();
    if (_pendingScene >= 0) {
        int index = _pendingScene;
        // Cleared before the load, so a LoadScene call made by the builder or a sceneLoaded
        // handler is kept for the end of the next frame.
        _pendingScene = -1;
        PerformSceneLoad(index);
    }
    CompactLive();
    onEndFrame.Invoke();
    _inFrame = false;
}

void Runtime::Shutdown() {
    if (_shutDown) return;
    std::vector<Ref<Component>> all;
    for (auto& go : _objects) {
        for (auto& c : go->components()) {
            if (c->_awoken) all.emplace_back(c.get());
        }
    }
    // Weak references, since one quit hook may destroy a component that is still to be visited.
    for (auto& ref : all) {
        if (Component* c = ref.Get()) Call(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    // Set before destruction starts, so a Shutdown or Step call from an OnDestroy hook returns at
    // once.
    _shutDown = true;
    // Everything goes now, persistent objects included.
    std::vector<GameObject*> roots;
    for (auto& go : _objects) {
        if (!go->transform().parent()) roots.push_back(go.get());
    }
    // While the depth is above zero EraseDestroyed frees nothing, which keeps the raw root
    // pointers valid even if a hook calls DestroyImmediate. The objects are freed by the clear
    // below.
    ++_destroyDepth;
    for (auto* go : roots) DestroyObjectNow(go);
    --_destroyDepth;
    _tasks.StopAll();
    _objects.clear();
    _live.clear();
    _pendingStart.clear();
    _deferredDestroy.clear();
}

std::vector<Ref<Component>> Runtime::EnabledComponents() const {
    // References, not pointers: a hook may create or destroy objects while we walk.
    std::vector<Ref<Component>> out;
    for (auto& go : _objects) {
        for (auto& c : go->components()) {
            if (c->_onEnableCalled) out.emplace_back(c.get());
        }
    }
    return out;
}

void Runtime::SendApplicationPause(bool paused) {
    for (auto& ref : EnabledComponents()) {
        // Checked again because an earlier hook in this loop may have disabled the component.
        if (Component* c = ref.Get(); c && c->_onEnableCalled)
            Call(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

void Runtime::SendApplicationFocus(bool focused) {
    for (auto& ref : EnabledComponents()) {
        if (Component* c = ref.Get(); c && c->_onEnableCalled)
            Call(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    }
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    _scenes[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

void Runtime::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the scene table");
        return;
    }
    // The last valid request in a frame wins; an unknown index leaves an earlier request in place.
    _pendingScene = buildIndex;
}

void Runtime::LoadSceneNow(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the scene table");
        return;
    }
    PerformSceneLoad(buildIndex);
}

void Runtime::FailScene(std::string message) {
    Log::Error(message);
    // Later failures are logged too, but the first message is kept, as it is the one closest to
    // the cause.
    if (_sceneError.empty()) _sceneError = std::move(message);
}

SceneInfo Runtime::activeScene() const {
    auto it = _scenes.find(_activeScene);
    return SceneInfo{_activeScene, it != _scenes.end() ? it->second.name : std::string()};
}

// Only roots are tested for persistence, so a persistent root keeps its whole subtree. The old
// objects are gone and the active index is changed before the builder runs, so Awake hooks in the
// new scene already see it as active. If the builder throws a std::exception, the error is
// recorded and sceneLoaded still fires.
void Runtime::PerformSceneLoad(int buildIndex) {
    std::vector<GameObject*> roots;
    for (auto& go : _objects) {
        if (!go->transform().parent() && !go->_persistent) roots.push_back(go.get());
    }
    ++_destroyDepth;
    for (auto* go : roots) DestroyObjectNow(go);
    --_destroyDepth;
    EraseDestroyed();
    _activeScene = buildIndex;
    auto& entry = _scenes.at(buildIndex);
    try {
        if (entry.builder) entry.builder();
    } catch (const std::exception& e) {
        FailScene("Scene " + entry.name + " could not be built: " + e.what());
    }
    sceneLoaded.Invoke(SceneInfo{buildIndex, entry.name}, LoadSceneMode::Single);
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::CreateObject(std::string name, GameObject* parent, bool active) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    go->_runtime = this;
    go->_activeSelf = active;
    GameObject* raw = go.get();
    _objects.push_back(std::move(go));
    if (parent) {
        raw->_transform._parent = &parent->transform();
        parent->transform()._children.push_back(&raw->_transform);
    }
    // An object created active under an inactive parent starts out inactive in the hierarchy.
    raw->_activeInHierarchy = active && (!parent || parent->_activeInHierarchy);
    return raw;
}

// With duplicate names the object created first wins.
GameObject* Runtime::Find(const std::string& name) const {
    for (auto& go : _objects) {
        if (!go->destroying() && go->name() == name && go->activeInHierarchy()) return go.get();
    }
    return nullptr;
}

// Marks the root, because that is the object PerformSceneLoad looks at; marking a child therefore
// keeps its whole tree.
void Runtime::MarkPersistent(GameObject* object) {
    if (!object) return;
    Transform* t = &object->transform();
    while (t->parent()) t = t->parent();
    t->gameObject()->_persistent = true;
}

void Runtime::Destroy(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying()) return;
        go->_destroyRequested = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->_destroying) return;
    }
    // Stored as a weak reference, so an object that is freed before the end of the frame is
    // skipped. A component queued twice is harmless for the same reason.
    _deferredDestroy.emplace_back(object);
}

void Runtime::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        ++_destroyDepth;
        DestroyObjectNow(go);
        --_destroyDepth;
        EraseDestroyed();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

void Runtime::ProcessDeferredDestroys() {
    // Destruction may request more destruction (OnDestroy of a parent destroying others).
    while (!_deferredDestroy.empty()) {
        // The batch is moved out, so requests made by its hooks go to the member list and are
        // handled by the next pass of the loop, still in this frame.
        auto batch = std::move(_deferredDestroy);
        _deferredDestroy.clear();
        ++_destroyDepth;
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
        }
        --_destroyDepth;
        EraseDestroyed();
    }
}

void Runtime::EraseDestroyed() {
    // NOTE: an OnDestroy may destroy other objects at once; nothing is freed until the
    // outermost destruction is over, so no hook runs on a freed object.
    if (_destroyDepth > 0) return;
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroying; });
}

// Goes depth first. Within one object every component gets OnDisable before any gets OnDestroy, so
// an OnDestroy hook finds its siblings disabled but still allocated. The memory is released later
// by EraseDestroyed.
void Runtime::DestroyObjectNow(GameObject* go) {
    if (go->_destroying) return;
    // Children first, so a parent's OnDestroy sees its children already gone.
    auto children = go->transform().children();
    for (auto* child : children) DestroyObjectNow(child->gameObject());
    go->_destroying = true;
    std::vector<Component*> comps;
    for (auto& c : go->_components) comps.push_back(c.get());
    for (auto* c : comps) {
        c->_destroying = true;
        _tasks.StopAllOf(c);
        if (c->_onEnableCalled) {
            // Cleared before the hook, so disabling the component again from inside OnDisable does
            // not call it twice.
            c->_onEnableCalled = false;
            Call(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    for (auto* c : comps) {
        // A component whose Awake never ran, for example on an object that was never active, gets
        // no OnDestroy.
        if (c->_awoken) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
        RemoveFromUpdate(c);
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (c->_destroying) return;
    c->_destroying = true;
    _tasks.StopAllOf(c);
    if (c->_onEnableCalled) {
        c->_onEnableCalled = false;
        Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->_awoken) Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    RemoveFromUpdate(c);
    GameObject* go = c->_gameObject;
    // Frees the component, so c must not be used afterwards. If the object itself is being
    // destroyed, the component is freed along with it instead.
    if (go && !go->_destroying) {
        std::erase_if(go->_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
}

void Runtime::RemoveFromUpdate(Component* c) {
    if (c->_updateSlot >= 0 && static_cast<std::size_t>(c->_updateSlot) < _live.size() &&
        _live[static_cast<std::size_t>(c->_updateSlot)] == c) {
        _live[static_cast<std::size_t>(c->_updateSlot)] = nullptr;
        _liveDirty = true;
    }
    c->_updateSlot = -1;
    if (c->_queuedForStart) {
        std::erase(_pendingStart, c);
        // Nulled, not erased, because RunStarts may be walking this list by index.
        std::replace(_starting.begin(), _starting.end(), c, static_cast<Component*>(nullptr));
        c->_queuedForStart = false;
    }
}

void Runtime::CompactLive() {
    if (!_liveDirty) return;
    std::erase(_live, nullptr);
    // Slots must follow the move: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1. A
    // stale slot would make RemoveFromUpdate miss its component.
    for (std::size_t i = 0; i < _live.size(); ++i) _live[i]->_updateSlot = static_cast<std::int64_t>(i);
    _liveDirty = false;
}

// ---------------------------------------------------------------- lifecycle

void Runtime::OnComponentAttached(Component* c) {
    c->_order = ++_componentOrder;
    if (c->_gameObject->activeInHierarchy() && !c->_gameObject->_destroying) ActivateComponent(c);
}

// Awake runs once, even for a disabled component, while OnEnable runs on each activation if the
// component is enabled.
void Runtime::ActivateComponent(Component* c) {
    if (c->_destroying) return;
    if (!c->_awoken) {
        c->_awoken = true;
        Call(c, "Awake", [c] { c->Awake(); });
        if (c->_destroying || !c->_gameObject->activeInHierarchy()) return;
    }
    // If Awake itself switched the component on, OnEnable has already run through
    // OnComponentEnabledChanged, and the flag prevents a second call.
    if (c->_enabled && !c->_onEnableCalled) {
        c->_onEnableCalled = true;
        Call(c, "OnEnable", [c] { c->OnEnable(); });
        QueueStart(c);
    }
}

// Stops the component's tasks for good, but leaves _started and the update slot alone, so enabling
// it again resumes Update without another Start.
void Runtime::DeactivateComponent(Component* c) {
    if (!c->_onEnableCalled) return;
    c->_onEnableCalled = false;
    _tasks.StopAllOf(c);
    Call(c, "OnDisable", [c] { c->OnDisable(); });
}

void Runtime::OnComponentEnabledChanged(Component* c) {
    // Before Awake or on an inactive object the change stays in _enabled, and ActivateComponent
    // acts on it later.
    if (c->_destroying || !c->_awoken || !c->_gameObject->activeInHierarchy()) return;
    if (c->_enabled) {
        if (!c->_onEnableCalled) {
            c->_onEnableCalled = true;
            Call(c, "OnEnable", [c] { c->OnEnable(); });
            QueueStart(c);
        }
    } else {
        DeactivateComponent(c);
    }
}

// Start runs at most once. Switching a component off and on before its Start leaves a single queue
// entry.
void Runtime::QueueStart(Component* c) {
    if (c->_started || c->_queuedForStart) return;
    c->_queuedForStart = true;
    _pendingStart.push_back(c);
}

void Runtime::RunStarts() {
    // Takes the current queue as a batch; components enabled by a Start hook join the emptied
    // queue and start next frame.
    _starting = std::move(_pendingStart);
    _pendingStart.clear();
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* c = _starting[i];
        if (!c || !c->_queuedForStart) continue;  // destroyed meanwhile
        c->_queuedForStart = false;
        if (c->_destroying || !c->_onEnableCalled) continue;  // re-queued when enabled again
        c->_started = true;
        Call(c, "Start", [c] { c->Start(); });
        if (c->_destroying) continue;
        // The slot is the index the push below will use, so update order equals start order.
        c->_updateSlot = static_cast<std::int64_t>(_live.size());
        _live.push_back(c);
    }
    _starting.clear();
}

}  // namespace Engine
