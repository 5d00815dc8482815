// Templates: named factories that build scene objects.
#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Checks that a factory registered by name builds its object tree on request. The Lantern
// component records that Awake ran, which shows that an instance is live when Instantiate returns.
// Each call runs the factory again, so instances share no objects.
class Lantern : public Component {
public:
    bool awake = false;
    void Awake() override { awake = true; }
};

// Registration happens while this global is constructed, so the template is known before the first
// test body runs. The factory passes its parent on to Create and returns the root of what it
// built.
const PrefabRegistration kLantern("TestLantern", [](Transform* parent) {
    auto* go = GameObject::Create("Lantern", parent);
    go->AddComponent<Lantern>();
    GameObject::Create("Flame", &go->transform());
    return go;
});

class PrefabTest : public TestSupport::RuntimeFixture {};

TEST_F(PrefabTest, InstantiateBuildsTheTemplateUnderItsParent) {
    ASSERT_TRUE(Prefabs::Has("TestLantern"));
    auto* room = GameObject::Create("Room");
    auto* lantern = Prefabs::Instantiate("TestLantern", &room->transform());
    ASSERT_NE(lantern, nullptr);
    EXPECT_EQ(lantern->transform().parent(), &room->transform());
    EXPECT_NE(lantern->transform().Find("Flame"), nullptr);
    EXPECT_TRUE(lantern->GetComponent<Lantern>()->awake);
    auto* second = Prefabs::Instantiate("TestLantern");
    EXPECT_NE(second, lantern) << "every instance is a new object";
    auto names = Prefabs::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "TestLantern"), names.end());
}

TEST_F(PrefabTest, AnUnknownTemplateIsLoggedAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(Prefabs::Instantiate("NoSuchThing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchThing"));
    // A failed call must not leave a half-built object in the runtime.
    EXPECT_TRUE(runtime->objects().empty());
}

}  // namespace
