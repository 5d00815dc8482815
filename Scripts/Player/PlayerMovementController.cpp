/*
 * Moves and turns the avatar. Each Update runs the motion actions in list order, takes the first
 * active result, clips it to the respawn bounds and hands it to the character controller in a
 * single Move. Walking is one of these actions and combines ramped horizontal motion, push-back,
 * gravity and jumping; its ground state is found in one frame and mostly used in the next. Looking
 * follows in LateUpdate, so a frame's motion uses the facing left by the frame before.
 */
#include "Scripts/Player/PlayerMovementController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/Stats/StaminaStat.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/MotionRamp.h"
#include "Scripts/Player/Equipment/PlayerAnimationController.h"

namespace Tolvarin::Player {

void PlayerMovementController::Awake() {
    if (!_player) _player = GetComponent<Core::Players::IDudePlayer>();
    if (!_character) _character = GetComponent<Engine::CharacterController>();
}

void PlayerMovementController::Start() {
    _jumpTimeoutDelta = _jumpTimeout;
    _fallTimer = 0.0f;
    _walkMotionAction = std::make_unique<MotionAction>(
        _walkActionPriority, [this] { WalkMotion(); }, [] { return false; });
    _motionActions.push_back(_walkMotionAction.get());
}

void PlayerMovementController::InjectMotionAction(MotionAction* action) {
    if (!action) return;
    _motionActions.push_back(action);
    // Lower Priority values run first, and the stable sort keeps actions of equal priority in the
    // order they were added.
    std::stable_sort(_motionActions.begin(), _motionActions.end(),
                     [](const MotionAction* a, const MotionAction* b) { return a->Priority < b->Priority; });
}

glm::vec3 PlayerMovementController::CharacterVelocity() const {
    return _character ? _character->velocity() : glm::vec3(0.0f);
}

// Only x and z of the direction count; the lift is always the force itself and replaces the
// current vertical speed. With force 4 and direction (1, 0, 0) the impact is (4, 0, 0) and the
// upward speed 4.
void PlayerMovementController::Push(const glm::vec3& direction) {
    _impact = glm::vec3(direction.x * _pushBackForce, 0.0f, direction.z * _pushBackForce);
    _verticalVelocity = _pushBackForce;
}

void PlayerMovementController::ResetJump(float jumpVelocity) {
    // Clearing the timer makes the next landing count only the fall that follows this launch.
    _fallTimer = 0.0f;
    _verticalVelocity = jumpVelocity;
}

float PlayerMovementController::ClampAngle(float angle, float min, float max) {
    // One turn is folded away before clamping, so 370 becomes 10 instead of being cut to the upper
    // limit. Angles more than two turns out are not fully folded.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void PlayerMovementController::Update() {
    _currentMotion = glm::vec3(0.0f);
    _activeMotionAction = nullptr;
    for (MotionAction* action : _motionActions) {
        glm::vec3 motion;
        if (action->Execute(motion)) {
            _currentMotion = motion;
            _activeMotionAction = action;
            // Later actions are not run at all, so walking's gravity, ground check and stamina
            // recovery pause while a source ahead of it is active.
            break;
        }
    }
    if (_character) _character->Move(ClipToRespawnBounds(_currentMotion));
}

glm::vec3 PlayerMovementController::ClipToRespawnBounds(const glm::vec3& motion) const {
    auto* stats = _player ? _player->Stats() : nullptr;
    if (!stats) return motion;
    glm::vec3 position = transform().position();
    if (stats->IsInRespawnBounds(position + motion)) return motion;
    // Refusing the whole move at the edge would hang a falling avatar in the air:
    // keep each axis that stays inside.
    glm::vec3 clipped(0.0f);
    // Vertical goes first so that falling has precedence; x and z are then tested on top of what
    // was already accepted. If only x leaves the bounds, (0.2, -0.1, 0.05) becomes (0, -0.1,
    // 0.05).
    for (int axis : {1, 0, 2}) {
        glm::vec3 candidate = clipped;
        candidate[axis] = motion[axis];
        if (stats->IsInRespawnBounds(position + candidate)) clipped = candidate;
    }
    return clipped;
}

void PlayerMovementController::WalkMotion() {
    float dt = Engine::Time::deltaTime();
    // Footsteps while walking on the ground (as last frame found it).
    if (auto* hub = Game::GameHub::One()) {
        auto* input = _player ? _player->Input() : nullptr;
        glm::vec2 moveInput = input ? input->GetMoveInput() : glm::vec2(0.0f);
        hub->Audio().PlayContinuous(&Core::Audio::AudioTracksData::Movement, _grounded && glm::dot(moveInput, moveInput) >= 1e-10f);
    }
    glm::vec3 move = HorizontalMotion(dt);
    glm::vec3 jump = VerticalMotion(dt);
    // The impact fades after HorizontalMotion has used it, so a push acts at full strength in its
    // first frame. With force 4 and dt 0.02 each frame removes 0.16 of it: 4 becomes 3.36. The
    // clamp keeps a long frame from reversing the push.
    _impact += (glm::vec3(0.0f) - _impact) * std::clamp(2.0f * _pushBackForce * dt, 0.0f, 1.0f);
    auto* stats = _player ? _player->Stats() : nullptr;
    // _grounded is already this frame's value here, since VerticalMotion ends with GroundCheck.
    if (_grounded && stats) stats->Stamina().Restore(dt);
    // Walking reports itself active every time it runs, so no action after it in the list is
    // reached.
    _walkMotionAction->UpdateResult(true, move + jump);
}

glm::vec3 PlayerMovementController::HorizontalMotion(float dt) {
    auto* input = _player ? _player->Input() : nullptr;
    const glm::vec2 moveInput = input ? input->GetMoveInput() : glm::vec2(0.0f);
    if (_animationController) {
        const float magnitude = glm::length(moveInput);
        _animationController->UpdateRunAnim(magnitude > 1e-5f ? glm::vec3(moveInput.x, 0.0f, moveInput.y) / magnitude : glm::vec3(0.0f));
    }
    const glm::vec3 move = RampedHorizontalMotion(transform(), moveInput, CharacterVelocity(), _maxSpeed, _speedChangeRate, dt, _speed);
    return move + _impact * (_pushBackForce * dt);
}

void PlayerMovementController::StopRunAnimation() {
    if (_animationController) _animationController->UpdateRunAnim(glm::vec3(0.0f));
}

glm::vec3 PlayerMovementController::VerticalMotion(float dt) {
    if (_grounded) {
        // The landing check has to read _fallTimer before the next line clears it.
        LandingCheck();
        _fallTimer = 0.0f;
        if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;  // keeps the capsule pressed to the ground
        // This is the launch speed that just reaches _jumpHeight: a height of 1.2 under a gravity
        // of -15 gives the square root of 36, or 6. Gravity has to be negative for the root to
        // exist.
        if (_jumpTimeoutDelta <= 0.0f && TryJump()) _verticalVelocity = std::sqrt(_jumpHeight * -2.0f * _gravity);
        // The timeout runs down only on the ground and is refilled in the air, so it sets the
        // pause between landing and the next jump.
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= dt;
    } else {
        _jumpTimeoutDelta = _jumpTimeout;
        // Rising does not count as falling, so the timer starts at the top of a jump.
        if (_verticalVelocity <= 0.0f) _fallTimer += dt;
    }
    // Falls are capped at the terminal speed (a signed test would never cap a fall).
    if (_verticalVelocity > -_terminalVelocity) {
        // At -52.9 with gravity -15, dt 0.02 and a terminal speed of 53, the sum of -53.2 is held
        // at -53.
        _verticalVelocity = std::max(_verticalVelocity + _gravity * dt, -_terminalVelocity);
    }
    GroundCheck();
    return glm::vec3(0.0f, _verticalVelocity * dt, 0.0f);
}

bool PlayerMovementController::TryJump() {
    auto* input = _player ? _player->Input() : nullptr;
    auto* stats = _player ? _player->Stats() : nullptr;
    // Stamina comes last in the chain, so it is not asked for unless the avatar is grounded and
    // jump is pressed.
    if (!(_grounded && input && input->Jump() && stats && stats->Stamina().TrySpendJumpStamina())) return false;
    if (auto* hub = Game::GameHub::One()) hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::Jump);
    return true;
}

void PlayerMovementController::LandingCheck() {
    for (const MotionAction* action : _motionActions) {
        if (action->SkipFallDamage()) return;
    }
    if (_fallTimer <= _fallTimeout) return;
    Engine::Log::Info(Engine::Format("Fall Time: {0}", _fallTimer));
    auto* stats = _player ? _player->Stats() : nullptr;
    if (stats && !_fallDamageSuppressed) stats->ApplyFallDamage(_fallTimer);
}

void PlayerMovementController::GroundCheck() {
    glm::vec3 p = transform().position();
    // A positive offset lowers the sphere below the avatar's origin. The position is the one
    // before this frame's Move.
    glm::vec3 centre(p.x, p.y - _groundedOffset, p.z);
    _grounded = Engine::Physics::CheckSphere(centre, _groundedRadius, _groundLayers, Engine::QueryTriggerInteraction::Ignore);
    if (_animationController) _animationController->UpdateGroundedAnim(_grounded);
}

void PlayerMovementController::LateUpdate() { Look(); }

void PlayerMovementController::Look() {
    auto* input = _player ? _player->Input() : nullptr;
    if (!input) return;
    glm::vec2 look = input->Look();
    // The threshold is compared with the squared length, so it has to be given as a square.
    if (glm::dot(look, look) < _lookThreshold) return;
    _rotationVelocity = look.x * _rotationSpeed;
    _cameraTargetPitch = ClampAngle(_cameraTargetPitch + look.y * _rotationSpeed, _bottomClamp, _topClamp);
    if (_playerFollowCamera) _playerFollowCamera->SetLocalRotation(Engine::EulerToQuat({_cameraTargetPitch, 0.0f, 0.0f}));
    // Yaw turns the whole avatar while pitch goes to the camera root alone, so looking up or down
    // does not tilt the walking direction. Multiplying from the left turns about the world's
    // vertical axis.
    transform().SetRotation(Engine::EulerToQuat({0.0f, _rotationVelocity, 0.0f}) * transform().rotation());
}

}  // namespace Tolvarin::Player
