// The attack as scene 2 wires it: the avatar on its own layer, the attack ray
// testing the attackable layer, and the hand key swinging at what stands ahead.
#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Rendering/Camera.h"
#include "Game/CreativeSceneFixture.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Core/IDamageableEntity.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Player/Dude.h"

namespace {

using Tolvarin::Core::GameLayers;

class Dummy : public Engine::Component, public Tolvarin::Core::IDamageableEntity {
public:
    float Health() const override { return health; }
    float MaxHealth() const override { return 20.0f; }
    void TakeDamage(float damage) override { health -= damage; }
    float health = 10.0f;
};

class CreativeAttackTest : public TestSupport::CreativeSceneFixture {
protected:
    void SetUp() override {
        CreativeSceneFixture::SetUp();
        BootCreativeWorld(60);
        ASSERT_NE(dude, nullptr);
    }
    // An enemy stand-in a unit ahead of the eye.
    Dummy* EntityAhead(int layer) {
        const Engine::Transform& eye = dude->ViewPoint()->transform();
        auto* go = Engine::GameObject::Create("Dummy");
        go->transform().SetPosition(eye.position() + eye.forward() * 1.0f);
        go->AddComponent<Engine::BoxCollider>()->SetSize(glm::vec3(0.6f));
        go->SetLayer(layer);
        return go->AddComponent<Dummy>();
    }

};

TEST_F(CreativeAttackTest, TheHandKeyHitsAnAttackableEntityAhead) {
    EXPECT_EQ(Engine::LayerMask::LayerToName(dude->gameObject()->layer()), "Player");

    Dummy* ignored = EntityAhead(GameLayers::Default);
    Frames(1);
    EXPECT_EQ(dude->Hit().AttackProgress, 0.0f) << "the attack tests the attackable layer only";
    Engine::DestroyImmediate(ignored->gameObject());

    Dummy* entity = EntityAhead(GameLayers::Attackable);
    Frames(1);
    EXPECT_EQ(dude->Hit().AttackProgress, 0.5f);
    EXPECT_FALSE(dude->Hit().Success) << "the entity takes the frame from the aim";
    KeyDown("f");
    Frames(60);
    KeyUp("f");
    Frames(1);
    // Creative attacks deal the default damage of 1, at most once per 0.56 s.
    EXPECT_GE(entity->health, 8.0f);
    EXPECT_LT(entity->health, 10.0f);
    EXPECT_FLOAT_EQ(dude->Hit().AttackProgress, entity->health / 20.0f);
}

}  // namespace
