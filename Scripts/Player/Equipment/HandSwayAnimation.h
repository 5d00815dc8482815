// The first-person hand: poses the hand anchor from the animator's parameters, a
// bob while walking on the ground and a swing, one per dig or attack cooldown,
// while the hand works. There is no body to animate, only this.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine { class Animator; }

namespace Tolvarin::Player {

class HandSwayAnimation : public Engine::Component {
public:
    // Editor-set.
    Engine::Animator* _animator = nullptr;
    glm::vec3 _restPosition{0.34f, -0.32f, 0.56f};
    glm::vec3 _restEuler{12.0f, 160.0f, -10.0f};  // degrees; +x tips the top forward, the yaw turns the working end inward
    float _bobAmplitude = 0.025f;
    float _bobFrequency = 1.6f;        // steps per second at full speed
    float _swingDuration = 0.56f;      // the dig and attack cooldown
    float _swingPitch = 55.0f;         // degrees forward at the bottom of the swing
    float _swingReach = 0.08f;         // forward, then down

    // 0..1 through the current swing, 0 when resting.
    float SwingPhase() const { return _swingTime > 0.0f ? _swingTime / _swingDuration : 0.0f; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float _bobPhase = 0.0f;
    float _swingTime = 0.0f;
};

}  // namespace Tolvarin::Player
