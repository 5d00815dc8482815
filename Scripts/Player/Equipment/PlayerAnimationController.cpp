/*
 * Passes movement and interaction state to the animator, from which HandSwayAnimation reads it
 * back by the same parameter names; without an animator the updates do nothing.
 */
#include "Scripts/Player/Equipment/PlayerAnimationController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Tolvarin::Player {

void PlayerAnimationController::Awake() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
}

void PlayerAnimationController::UpdateGroundedAnim(bool grounded) {
    if (_animator) _animator->SetBool(GROUNDED_ANIM_PARAM, grounded);
}

void PlayerAnimationController::UpdateRunAnim(const glm::vec3& direction) {
    if (!_animator) return;
    const float dt = Engine::Time::deltaTime();
    // With a damp time the value nears its target over several frames, so a sudden stop eases out.
    _animator->SetFloat(RUN_X_ANIM_PARAM, direction.x, RunDampTime, dt);
    _animator->SetFloat(RUN_Z_ANIM_PARAM, direction.z, RunDampTime, dt);
}

void PlayerAnimationController::UpdateInteractAnim(bool interact) {
    if (_animator) _animator->SetBool(INTERACT_ANIM_PARAM, interact);
}

}  // namespace Tolvarin::Player
