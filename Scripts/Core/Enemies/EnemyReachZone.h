// A trigger sphere around an enemy that notices the player: the player inside it is
// the zone's target until it leaves. Other colliders are ignored.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/ITriggerListener.h"

namespace Engine { class SphereCollider; }
namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Core::Enemies {

class EnemyReachZone : public Engine::Component, public Engine::ITriggerListener {
public:
    // Editor-set.
    Engine::SphereCollider* _collider = nullptr;

    Players::IDudePlayer* TargetEntity = nullptr;
    bool HasTarget() const { return TargetEntity != nullptr; }

    void Init(float radius);
    float Radius() const;

    void Awake() override;
    // A switched-off zone forgets its target: it will hear no exit.
    void OnDisable() override { TargetEntity = nullptr; }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Tolvarin::Core::Enemies
