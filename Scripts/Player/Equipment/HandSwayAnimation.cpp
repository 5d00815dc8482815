/*
 * Rebuilds the hand's local pose every late frame as the rest pose plus a bob plus a swing. Only
 * _bobPhase and _swingTime carry over between frames, so the pose itself cannot drift.
 */
#include "Scripts/Player/Equipment/HandSwayAnimation.h"

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Player/Equipment/PlayerAnimationController.h"

namespace Tolvarin::Player {

void HandSwayAnimation::Awake() {
    if (!_animator) _animator = GetComponentInParent<Engine::Animator>();
}

void HandSwayAnimation::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    bool grounded = true, working = false;
    float run = 0.0f;
    if (_animator) {
        grounded = _animator->GetBool(PlayerAnimationController::GROUNDED_ANIM_PARAM);
        working = _animator->GetBool(PlayerAnimationController::INTERACT_ANIM_PARAM);
        run = glm::length(glm::vec2(_animator->GetFloat(PlayerAnimationController::RUN_X_ANIM_PARAM),
                                    _animator->GetFloat(PlayerAnimationController::RUN_Z_ANIM_PARAM)));
    }
    // Running diagonally at (1, 1) has length 1.41 and is capped at 1; in the air the bob stops.
    run = grounded ? std::min(run, 1.0f) : 0.0f;
    constexpr float TwoPi = 6.2831853f;
    // One step is half a turn, because the dip below uses the absolute cosine.
    _bobPhase = std::fmod(_bobPhase + dt * _bobFrequency * run * TwoPi * 0.5f, TwoPi);
    // A started swing finishes; holding the hand starts the next one.
    if (_swingTime > 0.0f || working) {
        _swingTime += dt;
        // While working, the overshoot carries over to keep the rhythm: 0.57 of 0.56 seconds
        // leaves 0.01. Otherwise the swing ends at rest.
        if (_swingTime >= _swingDuration) _swingTime = working ? _swingTime - _swingDuration : 0.0f;
    }
    const float swing = std::sin(SwingPhase() * TwoPi * 0.5f);  // 0 -> 1 -> 0
    glm::vec3 position = _restPosition;
    position.x += std::sin(_bobPhase) * _bobAmplitude * run;
    position.y -= std::abs(std::cos(_bobPhase)) * _bobAmplitude * run;
    position += glm::vec3(-0.04f, -_swingReach * 0.6f, _swingReach) * swing;
    const glm::vec3 euler = _restEuler + glm::vec3(_swingPitch, 10.0f, -10.0f) * swing;
    transform().SetLocalPosition(position);
    transform().SetLocalEulerAngles(euler);
}

}  // namespace Tolvarin::Player
