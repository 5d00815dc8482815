// Enemies on a headless runtime: a small world of stone on the ground layer, a
// stand-in player with a body that the enemies' spheres notice, and enemies made
// from their shipped templates and data (or a test kind of their own).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Core/Enemies/BaseEnemyEntity.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Game/Enemies/EnemyController.h"
#include "Support/NullDudePlayer.h"
#include "World/WorldFixture.h"

namespace TestSupport {

// A player the enemies can see, hurt and push: it records when each happened.
class FakePlayer : public Engine::Component, public NullDudePlayer {
public:
    glm::vec3 Position() const override { return transform().position(); }
    void TakeDamage(float damage) override { hits.push_back({Engine::Time::time(), damage}); }
    void PushBackFrom(const Engine::Transform&) override { pushes.push_back(Engine::Time::time()); }

    struct Hit {
        float time;
        float damage;
    };
    std::vector<Hit> hits;
    std::vector<float> pushes;
};

class EnemyFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        controllerObject = Engine::GameObject::Create("Enemies");
        controller = controllerObject->AddComponent<Tolvarin::Game::Enemies::EnemyController>();
        controller->SetWorldShape(waterHeight, worldBounds);
    }

    // A stand-in player at p with a small solid body.
    FakePlayer* AddPlayer(glm::vec3 p) {
        auto* go = Engine::GameObject::Create("Player");
        go->SetLayer(Tolvarin::Core::GameLayers::Player);
        go->transform().SetPosition(p);
        go->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        go->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        return go->AddComponent<FakePlayer>();
    }

    // A floor of stone over the cells [from, to] at height y (tops at y + 1).
    void Floor(glm::ivec2 from, glm::ivec2 to, int y) {
        for (int x = from.x; x <= to.x; ++x)
            for (int z = from.y; z <= to.y; ++z) Put({x, y, z}, stone);
    }

    const Tolvarin::Core::Enemies::EnemyData* Data(const std::string& kind) {
        return assets->Load<Tolvarin::Core::Enemies::EnemyData>("Enemies/" + kind + ".json");
    }

    // An enemy of the shipped template, standing at p, started on the next frame.
    template <class Kind>
    Kind* Spawn(const Tolvarin::Core::Enemies::EnemyData* data, glm::vec3 p) {
        Engine::GameObject* go = Engine::Prefabs::Instantiate(data->EnemyTemplate, &controllerObject->transform());
        EXPECT_NE(go, nullptr);
        auto* enemy = go ? go->GetComponent<Kind>() : nullptr;
        EXPECT_NE(enemy, nullptr);
        if (enemy) enemy->Init(data, p, waterHeight, worldBounds);
        return enemy;
    }

    // Runs until the condition holds or the seconds are over; false when they ran out.
    template <class F>
    bool RunUntil(F condition, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    float waterHeight = -10.0f;
    Engine::Bounds worldBounds{glm::vec3(6.0f, 4.0f, 6.0f), glm::vec3(12.0f, 8.0f, 12.0f)};
    Engine::GameObject* controllerObject = nullptr;
    Tolvarin::Game::Enemies::EnemyController* controller = nullptr;
};

}  // namespace TestSupport
