#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Support/RuntimeFixture.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void(Recorder*)> onUpdate;

private:
    void Note(const char* hook) { g_log->push_back(_tag + "." + hook); }
    std::string _tag;
};

class LifecycleTest : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartWaitsForTheFirstFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                             "a.Update", "a.LateUpdate"}));
    log.clear();
    Destroy(go);
    EXPECT_TRUE(log.empty()) << "Destroy is deferred to the end of the frame";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>("s");
    Frames(1);
    spawner->onUpdate = [](Recorder* self) {
        GameObject::Create("child")->AddComponent<Recorder>("c");
        self->onUpdate = nullptr;
    };
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"s.Update", "c.Awake", "c.OnEnable", "s.LateUpdate"}));
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "s.Update", "c.Update", "s.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheVictim) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
    auto* bObject = GameObject::Create("b");
    bObject->AddComponent<Recorder>("b");
    Ref<GameObject> bRef(bObject);
    Frames(1);
    a->onUpdate = [bObject](Recorder* self) {
        DestroyImmediate(bObject);
        self->onUpdate = nullptr;
    };
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
    EXPECT_FALSE(bRef) << "a reference to a destroyed object reads as null";
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivated) {
    auto* go = GameObject::Create("a", nullptr, false);
    auto* child = GameObject::Create("child", &go->transform());
    child->AddComponent<Recorder>("c");
    go->AddComponent<Recorder>("a");
    Frames(1);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}));
    log.clear();
    go->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "c.OnDisable"}));
    log.clear();
    Frames(1);
    EXPECT_TRUE(log.empty()) << "inactive objects get no Start or Update";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    log.clear();
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenFirst) {
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>("p");
    GameObject::Create("c", &parent->transform())->AddComponent<Recorder>("c");
    log.clear();
    DestroyImmediate(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(runtime->objects().empty());
}

TEST_F(LifecycleTest, FindsComponentsOnObjectsChildrenAndScene) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* r = child->AddComponent<Recorder>("c");
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    child->SetActive(false);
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
    EXPECT_EQ(std::count(log.begin(), log.end(), "k.OnDestroy"), 0);
}

TEST_F(LifecycleTest, ShutdownDestroysPersistentObjectsToo) {
    auto* keep = GameObject::Create("keep");
    keep->AddComponent<Recorder>("k");
    DontDestroyOnLoad(keep);
    runtime->Shutdown();
    EXPECT_EQ(log.back(), "k.OnDestroy");
}

TEST(TransformTest, WorldAndLocalPosesCompose) {
    Runtime rt(1.0 / 60.0);
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    child->transform().SetLocalPosition({0, 0, 1});
    glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-5f) << "positive yaw turns +Z towards +X";
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-5f);
    glm::vec3 e = parent->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90.0f, 1e-3f);
}

TEST(TransformTest, EulerRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 0}, {10, 200, 30}, {80, 10, 5}, {350, 90, 0}};
    for (auto c : cases) {
        glm::vec3 back = QuatToEuler(EulerToQuat(c));
        glm::quat a = EulerToQuat(c), b = EulerToQuat(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << c.x << "," << c.y << "," << c.z;
    }
}

}  // namespace
