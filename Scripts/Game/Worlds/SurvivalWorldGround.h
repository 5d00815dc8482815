// The ground of a survival world: everything below the world box is solid, and
// the ocean follows the player every few seconds so the sea never ends.
#pragma once

#include "Engine/Core/Component.h"
#include "Scripts/Core/Worlds/IWorldGround.h"

namespace Engine { class Transform; }

namespace Tolvarin::Game::Worlds {

class SurvivalWorldGround : public Engine::Component, public Core::Worlds::IWorldGround {
public:
    // Editor-set.
    Engine::Transform* _oceanTransform = nullptr;
    float _floorUpdateWaitSeconds = 4.0f;

    // NOTE: the world's load calls this with no player; the one the scene gave is kept.
    void Init(Core::Players::IDudePlayer* targetPlayer) override {
        if (targetPlayer) _targetPlayer = targetPlayer;
    }
    bool HasBlockAt(glm::ivec3 cell) const override { return cell.y < 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    Core::Players::IDudePlayer* _targetPlayer = nullptr;
    // Starts a whole wait back, so the first frame already moves the ocean.
    float _floorUpdateTimer = -4.0f;
    float _loadTime = 0.0f;
};

}  // namespace Tolvarin::Game::Worlds
