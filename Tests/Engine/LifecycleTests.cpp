/*
 * Checks the life cycle of objects and components by running a live runtime and comparing the
 * exact sequence of hook calls with the expected one. Components append tagged entries to a vector
 * owned by the running test, which they reach through one file-wide pointer that the fixture sets
 * before the test body and clears after teardown. Tests advance time by hand with Frames, so
 * entries logged before a frame runs come from the creating, enabling, activating or destroying
 * call itself. Later tests follow scene loads, quitting and throwing hooks, and compare the stored
 * active flag with a fresh walk up the parents.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Non-null only between the fixture's SetUp and TearDown. Recorder hooks dereference it without a
// check, so a Recorder must not get a hook outside that span.
std::vector<std::string>* g_log = nullptr;

// Turns each hook into one "tag.Hook" entry, so a single vector shows the order across several
// objects. The two callbacks let a test act from inside a hook, while the runtime is in the middle
// of a pass.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The callback runs after the note, so whatever it causes is logged behind this
        // component's own entry.
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(this);
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
    std::function<void(Recorder*)> onUpdate;
    std::function<void(Recorder*)> onDestroy;

private:
    void Note(const char* hook) { g_log->push_back(_tag + "." + hook); }
    std::string _tag;
};

class LifecycleTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The log is a fixture member, and GoogleTest builds a new fixture for each test, so every
        // test starts with an empty one.
        g_log = &log;
    }
    void TearDown() override {
        // The base teardown comes first because Recorder hooks that run during it still need a log
        // to write to.
        RuntimeFixture::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartWaitsForTheFirstFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // No frame has run yet, so both entries were written inside AddComponent.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(2);
    // Start appears once, ahead of the first Update. The second frame adds just an Update and
    // LateUpdate pair.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                             "a.Update", "a.LateUpdate"}));
    log.clear();
    Destroy(go);
    EXPECT_TRUE(log.empty()) << "Destroy is deferred to the end of the frame";
    Frames(1);
    // The doomed object still takes part in the whole frame, and its OnDisable and OnDestroy
    // follow LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>("s");
    Frames(1);
    spawner->onUpdate = [](Recorder* self) {
        GameObject::Create("child")->AddComponent<Recorder>("c");
        // Clearing the callback limits the spawn to one frame; otherwise the next frame would
        // create another child and spoil the second comparison.
        self->onUpdate = nullptr;
    };
    log.clear();
    Frames(1);
    // The child wakes inside the spawner's Update, hence its entries before s.LateUpdate. It joins
    // neither the Update nor the LateUpdate pass already under way.
    EXPECT_EQ(log, (std::vector<std::string>{"s.Update", "c.Awake", "c.OnEnable", "s.LateUpdate"}));
    log.clear();
    Frames(1);
    // Start calls come before the Update pass: c.Start precedes even s.Update, although the
    // spawner is older. All Updates then finish before the first LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "s.Update", "c.Update", "s.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheVictim) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
    auto* bObject = GameObject::Create("b");
    bObject->AddComponent<Recorder>("b");
    Ref<GameObject> bRef(bObject);
    Frames(1);
    // The second object was created later and is updated later, so it is destroyed after the pass
    // has begun but before its own turn.
    a->onUpdate = [bObject](Recorder* self) {
        DestroyImmediate(bObject);
        self->onUpdate = nullptr;
    };
    log.clear();
    Frames(1);
    // The victim's two last hooks run inside DestroyImmediate, in the middle of a's Update, and
    // there is no b.Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
    EXPECT_FALSE(bRef) << "a reference to a destroyed object reads as null";
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivated) {
    auto* go = GameObject::Create("a", nullptr, false);
    // The child is active itself and sleeps only because its parent does.
    auto* child = GameObject::Create("child", &go->transform());
    // The child gets its component before the parent does, so the parent-first order expected
    // below has to come from the hierarchy and not from the order of adding.
    child->AddComponent<Recorder>("c");
    go->AddComponent<Recorder>("a");
    Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}));
    log.clear();
    go->SetActive(false);
    // Deactivation also goes parent first, unlike destruction, which finishes the children before
    // the parent.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "c.OnDisable"}));
    log.clear();
    Frames(1);
    EXPECT_TRUE(log.empty()) << "inactive objects get no Start or Update";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    Frames(1);
    // Awake and OnEnable had already run in AddComponent, so disabling adds an OnDisable. The
    // frame itself adds nothing, and Start stays pending.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    log.clear();
    r->SetEnabled(true);
    Frames(1);
    // Enabling again repeats OnEnable but not Awake, and the pending Start now runs before the
    // first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenFirst) {
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>("p");
    GameObject::Create("c", &parent->transform())->AddComponent<Recorder>("c");
    log.clear();
    DestroyImmediate(parent);
    // The child goes through both of its hooks before the parent gets its first, so a parent's
    // OnDisable already runs without its children.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(runtime->objects().empty());
}

TEST_F(LifecycleTest, FindsComponentsOnObjectsChildrenAndScene) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* r = child->AddComponent<Recorder>("c");
    // GetComponent looks at the object alone, while the search in children goes down the tree.
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    // The upward search begins with the object itself: the component found here sits on the child,
    // not on its parent.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    child->SetActive(false);
    // An inactive object is left out of the scene-wide search unless the caller passes true, as
    // the next line does.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), r);
    EXPECT_EQ(runtime->Find("root"), root);
}

TEST_F(LifecycleTest, SceneLoadReplacesAllButPersistentObjects) {
    int built = 0;
    runtime->RegisterScene(0, "Zero", [&] { GameObject::Create("zero"); ++built; });
    runtime->RegisterScene(1, "One", [&] { GameObject::Create("one"); });
    runtime->LoadSceneNow(0);
    auto* keep = GameObject::Create("keep");
    keep->AddComponent<Recorder>("k");
    DontDestroyOnLoad(keep);
    std::vector<int> loaded;
    // Subscribing after scene 0 was loaded keeps that load out of the list, so exactly one entry,
    // 1, is expected.
    auto sub = runtime->sceneLoaded.Subscribe([&](const SceneInfo& s, LoadSceneMode) {
        loaded.push_back(s.buildIndex);
        EXPECT_NE(runtime->Find("one"), nullptr) << "the event comes after the scene was built";
    });
    runtime->LoadScene(1);
    EXPECT_EQ(runtime->activeSceneIndex(), 0) << "loads happen at the end of the frame";
    Frames(1);
    EXPECT_EQ(runtime->activeSceneIndex(), 1);
    EXPECT_EQ(runtime->activeScene().name, "One");
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_EQ(runtime->Find("zero"), nullptr);
    EXPECT_EQ(runtime->Find("keep"), keep);
    // The log confirms that the kept object never went through destruction, which finding it by
    // name would not show alone.
    EXPECT_EQ(std::count(log.begin(), log.end(), "k.OnDestroy"), 0);
}

TEST_F(LifecycleTest, ShutdownDestroysPersistentObjectsToo) {
    auto* keep = GameObject::Create("keep");
    keep->AddComponent<Recorder>("k");
    DontDestroyOnLoad(keep);
    runtime->Shutdown();
    // AddComponent has already logged entries, so back() is valid even if Shutdown were to add
    // nothing.
    EXPECT_EQ(log.back(), "k.OnDestroy");
}

TEST_F(LifecycleTest, QuitRunsTheQuitHookOnEveryObjectBeforeAnyIsDestroyed) {
    auto* keep = GameObject::Create("keep");
    keep->AddComponent<Recorder>("k");
    DontDestroyOnLoad(keep);
    GameObject::Create("scene")->AddComponent<Recorder>("s");
    Frames(1);
    log.clear();
    runtime->Quit();
    EXPECT_TRUE(runtime->quitRequested());
    runtime->Shutdown();
    // Six entries are two Quit, two OnDisable and two OnDestroy. This is an ASSERT because the
    // next line takes iterators two places into the log.
    ASSERT_EQ(log.size(), 6u);
    // Both Quit entries lead, so no object has been disabled or destroyed when the last quit hook
    // runs.
    EXPECT_EQ((std::vector<std::string>(log.begin(), log.begin() + 2)), (std::vector<std::string>{"k.Quit", "s.Quit"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "k.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "s.OnDestroy"), 1);
    EXPECT_TRUE(runtime->objects().empty());
}

TEST_F(LifecycleTest, PauseAndFocusReachOnlyEnabledComponents) {
    GameObject::Create("on")->AddComponent<Recorder>("on");
    // Two different ways to be left out: here the component is disabled on an active object, and
    // on the next line the component is enabled but its object is inactive.
    GameObject::Create("off")->AddComponent<Recorder>("off")->SetEnabled(false);
    GameObject::Create("asleep", nullptr, false)->AddComponent<Recorder>("asleep");
    log.clear();
    runtime->SendApplicationFocus(false);
    runtime->SendApplicationPause(true);
    runtime->SendApplicationPause(false);
    runtime->SendApplicationFocus(true);
    EXPECT_EQ(log, (std::vector<std::string>{"on.Blur", "on.Pause", "on.Resume", "on.Focus"}));
}

TEST_F(LifecycleTest, APauseHookMayCreateAndDestroyObjects) {
    auto* first = GameObject::Create("first")->AddComponent<Recorder>("a");
    auto* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("v");
    // Changes the set of objects from inside a hook that the runtime is sending to all of them.
    struct Spawner : Component {
        GameObject* victim = nullptr;
        void OnApplicationPause(bool) override {
            // Creating 64 objects at once makes it likely that a growing list moves its storage
            // while the runtime is still going through it.
            for (int i = 0; i < 64; ++i) GameObject::Create("spawned");
            if (victim) DestroyImmediate(victim);
            // Cleared so that another pause would not destroy the same object twice.
            victim = nullptr;
        }
    };
    first->gameObject()->AddComponent<Spawner>()->victim = victim;
    log.clear();
    runtime->SendApplicationPause(true);  // must not touch the destroyed victim
    // There is no v.Pause, because the victim is gone before its turn comes.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Pause", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(LifecycleTest, OnDestroyMayDestroyAnotherObjectAtOnce) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>("b");
    a->GetComponent<Recorder>()->onDestroy = [b](Recorder*) { DestroyImmediate(b); };
    Frames(1);
    log.clear();
    Destroy(a);
    Frames(1);  // ASan sees a use after free if a is freed while its OnDestroy runs
    // Both objects complete the frame before the deferred destroy. The callback follows the note,
    // so b's two entries come after a.OnDestroy, nested inside that hook.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                             "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_TRUE(runtime->objects().empty());
}

TEST_F(LifecycleTest, ComponentsAddedToAnInactiveObjectWaitForActivation) {
    auto* go = GameObject::Create("a", nullptr, false);
    go->AddComponent<Recorder>("a");
    Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    Frames(1);
    // Awake was held back while the object slept and runs on SetActive; Start still waits for the
    // frame after that.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    Destroy(r);
    Frames(2);
    // Destroy was called before any frame, yet the component still gets its Start and one full
    // frame. The second frame adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                             "a.OnDisable", "a.OnDestroy"}))
        << "a deferred destroy lets the frame finish";
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    log.clear();
    auto* r2 = go->AddComponent<Recorder>("b");
    DestroyImmediate(r2);
    Frames(1);
    // Destroyed at once and before a frame, the component never starts, so OnEnable is followed
    // directly by OnDisable.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    // Fails in two places: Awake throws inside AddComponent, Update throws inside the frame. The
    // text of each exception must reach the log.
    struct Faulty : Component {
        void Awake() override { throw std::runtime_error("bad save data"); }
        void Update() override { throw std::out_of_range("slot 99"); }
    };
    auto* go = GameObject::Create("chest");
    // Capturing has to begin before AddComponent, since the Awake error is logged during that
    // call.
    LogCapture capture;
    go->AddComponent<Faulty>();
    go->AddComponent<Recorder>("r");
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Awake of a component on chest failed: bad save data"));
    // A failed Awake or Update does not switch the component off: two frames give two errors.
    EXPECT_EQ(capture.Count("Update of a component on chest failed: slot 99"), 2) << "called again each frame";
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 2) << "the others still run";
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.LateUpdate"), 2);
}

TEST_F(LifecycleTest, SceneLoadedEventComesOnceForEachLoad) {
    runtime->RegisterScene(0, "Zero", [] { GameObject::Create("zero"); });
    runtime->RegisterScene(2, "Two", [] { GameObject::Create("two"); });
    std::vector<std::string> loaded;
    auto sub = runtime->sceneLoaded.Subscribe([&](const SceneInfo& s, LoadSceneMode mode) {
        EXPECT_EQ(mode, LoadSceneMode::Single);
        loaded.push_back(s.name);
    });
    // The immediate load raises the event too, which accounts for the first "Zero" in the expected
    // list.
    runtime->LoadSceneNow(0);
    runtime->LoadScene(2);
    Frames(1);
    runtime->LoadScene(0);
    Frames(1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Zero", "Two", "Zero"}));
    EXPECT_EQ(runtime->Find("two"), nullptr);
    LogCapture capture;
    // No scene has index 7. The error is logged by the call itself, and the frame that follows
    // leaves scene 0 active.
    runtime->LoadScene(7);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "build index 7"));
    Frames(1);
    EXPECT_EQ(runtime->activeSceneIndex(), 0);
}


// The active-in-hierarchy flag is kept, not walked: it must always be what a walk up
// the parents says, and hooks must see it already changed.
bool WalkedActive(const GameObject* go) {
    // The walk starts at the object's own transform, so its own flag counts as well as those of
    // its ancestors.
    for (const Transform* t = &go->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
    }
    return true;
}

// Reads the flag from inside the hook, which shows whether it was changed before the hook was
// called or after.
class ActiveProbe : public Component {
public:
    void OnEnable() override { seenOnEnable.push_back(gameObject()->activeInHierarchy()); }
    void OnDisable() override { seenOnDisable.push_back(gameObject()->activeInHierarchy()); }
    std::vector<bool> seenOnEnable, seenOnDisable;
};

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChange) {
    struct Objects {
        GameObject *root, *middle, *leaf, *other, *off;
    };
    // One change to the tree and whether the leaf should be active afterwards. The change gets the
    // objects by reference, so it may put another object in the leaf's place or set it to null.
    struct Case {
        const char* name;
        std::function<void(Objects&)> change;
        bool leafActive;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Objects&) {}, true},
        {"root off", [](Objects& o) { o.root->SetActive(false); }, false},
        {"root off and on", [](Objects& o) { o.root->SetActive(false); o.root->SetActive(true); }, true},
        {"middle off, then root off and on", [](Objects& o) {
             o.middle->SetActive(false);
             o.root->SetActive(false);
             // Turning root back on restores what root had switched off, but middle's own flag is
             // still false, so the leaf stays inactive.
             o.root->SetActive(true);
         }, false},
        {"leaf moved under an inactive parent", [](Objects& o) { o.leaf->transform().SetParent(&o.off->transform()); }, false},
        {"middle moved under an inactive parent", [](Objects& o) { o.middle->transform().SetParent(&o.off->transform(), false); }, false},
        {"inactive parent turned on", [](Objects& o) {
             o.leaf->transform().SetParent(&o.off->transform());
             o.off->SetActive(true);
         }, true},
        {"leaf taken out of an inactive branch", [](Objects& o) {
             o.middle->SetActive(false);
             // As a root of its own the leaf depends on its own flag alone, which was never turned
             // off.
             o.leaf->transform().SetParent(nullptr);
         }, true},
        {"created under an inactive parent", [](Objects& o) { o.leaf = GameObject::Create("late", &o.off->transform()); }, false},
        {"created inactive under an active parent", [](Objects& o) { o.leaf = GameObject::Create("late", &o.other->transform(), false); }, false},
        {"middle destroyed with its leaf, root off", [](Objects& o) {
             DestroyImmediate(o.middle);
             // The leaf was destroyed along with its parent, so both pointers are cleared and the
             // check of the leaf is skipped.
             o.middle = o.leaf = nullptr;
             o.root->SetActive(false);
         }, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Objects o{};
        // Each case starts from a chain root, middle, leaf, plus two separate roots: one active,
        // one inactive.
        o.root = GameObject::Create("root");
        o.middle = GameObject::Create("middle", &o.root->transform());
        o.leaf = GameObject::Create("leaf", &o.middle->transform());
        o.other = GameObject::Create("other");
        o.off = GameObject::Create("off", nullptr, false);
        k.change(o);
        for (auto& go : runtime->objects()) {
            // An object on its way out may still be listed, and its flag is no longer expected to
            // match the walk.
            if (go->destroying()) continue;
            EXPECT_EQ(go->activeInHierarchy(), WalkedActive(go.get())) << go->name();
        }
        if (o.leaf) {
            EXPECT_EQ(o.leaf->activeInHierarchy(), k.leafActive);
        }
        // The roots are gathered first because destroying objects changes the list being walked.
        // Children are left out: they go with their root, and a pointer to one would dangle.
        std::vector<GameObject*> roots;
        for (auto& go : runtime->objects()) {
            if (!go->transform().parent()) roots.push_back(go.get());
        }
        for (auto* go : roots) DestroyImmediate(go);
    }
}

TEST_F(LifecycleTest, HooksSeeTheActiveFlagAlreadyChangedAndPersistentObjectsKeepIt) {
    runtime->RegisterScene(0, "Zero", [] {});
    runtime->RegisterScene(1, "One", [] {});
    runtime->LoadSceneNow(0);
    auto* keep = GameObject::Create("keep");
    auto* child = GameObject::Create("child", &keep->transform());
    auto* probe = child->AddComponent<ActiveProbe>();
    // Marking the child keeps its root as well: keep is still used after the load below.
    DontDestroyOnLoad(child);
    keep->SetActive(false);
    keep->SetActive(true);
    EXPECT_EQ(probe->seenOnDisable, std::vector<bool>{false});
    // Two enables, one from AddComponent and one from turning the root back on; both saw the flag
    // already true.
    EXPECT_EQ(probe->seenOnEnable, (std::vector<bool>{true, true}));
    runtime->LoadSceneNow(1);
    EXPECT_TRUE(child->activeInHierarchy());
    keep->SetActive(false);
    runtime->LoadSceneNow(0);
    EXPECT_FALSE(child->activeInHierarchy());
    // The second entry comes from turning keep off before the last load. Neither load disables a
    // persistent component.
    EXPECT_EQ(probe->seenOnDisable, (std::vector<bool>{false, false}));
}

}  // namespace
