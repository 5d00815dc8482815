// Swimming in the sea, the avatar's second motion source: below the swim line
// (the water height - 0.45) the avatar swims at 4 units per second with no
// gravity, rises and sinks on the ascent and descent inputs but never above the
// line, jumps out at the surface for 30 stamina, loses stamina while it moves or
// is under the surface, and shows the underwater view and the exhaustion vignette.
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Player/MotionAction.h"

namespace Engine { class ParticleSystem; }
namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Player {

class PlayerMovementController;
class PlayerUnderwaterEffect;

class PlayerSwimController : public Engine::Component {
public:
    // Editor-set.
    PlayerUnderwaterEffect* _underwaterEffect = nullptr;
    Engine::ParticleSystem* _waterSplashParticleSystem = nullptr;
    int _priority = 2;
    float _maxSpeed = 4.0f;
    float _speedChangeRate = 2.0f;
    float _swimHeightOffset = -0.45f;
    float _underwaterHeightOffset = -0.63f;
    float _aboveWaterOffset = 0.1f;
    float _jumpCheckVelocity = 5.0f;
    float _jumpTimeout = 0.1f;

    // The avatar's feet at or below the swim line.
    bool IsInWater() const;
    // At least _aboveWaterOffset under the swim line.
    bool IsBelowWater() const;
    // The last swim frame ended with the feet below the underwater line.
    bool IsUnderwater() const { return _isUnderwater; }
    float MaxSwimHeight() const { return _maxSwimHeight; }
    float UnderwaterHeight() const { return _underwaterHeight; }
    const MotionAction* SwimMotionAction() const { return _swimMotionAction.get(); }
    // Splashes since the scene started (the sound comes with the audio service).
    int SplashCount() const { return _splashCount; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SwimAction();
    glm::vec3 SwimMotion(float dt);
    void ShowVignette() const;

    static constexpr float _speedOffset = 0.1f;
    Core::Players::IDudePlayer* _player = nullptr;
    PlayerMovementController* _movement = nullptr;
    float _maxSwimHeight = -0.45f;
    float _underwaterHeight = -0.63f;
    bool _isMoving = false;
    bool _wasInWater = false;
    bool _isUnderwater = false;
    float _jumpTimeoutDelta = 0.1f;
    float _jumpVelocity = 0.0f;
    float _speed = 0.0f;
    float _verticalSpeed = 0.0f;
    int _splashCount = 0;
    std::unique_ptr<MotionAction> _swimMotionAction;
};

}  // namespace Tolvarin::Player
