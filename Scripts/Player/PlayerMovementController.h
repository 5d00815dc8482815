// Moves the avatar through its character controller: asks the motion sources in
// priority order and applies the first active one, walks, jumps and falls as the
// last-resort source, turns the avatar and pitches the camera target from the
// look input, and hands landings to the stats rules.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Scripts/Player/MotionAction.h"

namespace Engine {
class CharacterController;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Player {

class PlayerAnimationController;

class PlayerMovementController : public Engine::Component {
public:
    // Editor-set.
    Engine::Transform* _playerFollowCamera = nullptr;
    Engine::CharacterController* _character = nullptr;
    PlayerAnimationController* _animationController = nullptr;  // may be absent
    int _walkActionPriority = 3;
    float _maxSpeed = 4.0f;
    float _rotationSpeed = 1.0f;
    float _speedChangeRate = 10.0f;
    float _jumpHeight = 1.2f;
    float _gravity = -15.0f;
    float _jumpTimeout = 0.1f;
    float _fallTimeout = 0.15f;
    float _pushBackForce = 1.5f;
    float _groundedOffset = -0.14f;
    float _groundedRadius = 0.5f;
    Engine::LayerMask _groundLayers;
    float _topClamp = 90.0f;
    float _bottomClamp = -90.0f;
    float _terminalVelocity = 53.0f;

    // The avatar; taken from the same object when created unless set before.
    void SetPlayer(Core::Players::IDudePlayer* player) { _player = player; }

    // Appends the source and keeps the list in ascending priority (equal ones in order).
    void InjectMotionAction(MotionAction* action);
    glm::vec3 CharacterVelocity() const;
    void Push(const glm::vec3& direction);
    void ResetJump(float jumpVelocity);
    static float ClampAngle(float angle, float min, float max);

    // While set (respawn and sleep sequences), landings never hurt.
    void SetFallDamageSuppressed(bool suppressed) { _fallDamageSuppressed = suppressed; }

    bool grounded() const { return _grounded; }
    // Flight and swimming move without steps: the hand stops bobbing.
    void StopRunAnimation();
    // The source that moved the avatar this frame (null before the first).
    const MotionAction* activeMotionAction() const { return _activeMotionAction; }
    const MotionAction* walkMotionAction() const { return _walkMotionAction.get(); }
    float speed() const { return _speed; }
    float verticalVelocity() const { return _verticalVelocity; }
    float fallTimer() const { return _fallTimer; }
    float cameraTargetPitch() const { return _cameraTargetPitch; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void WalkMotion();
    glm::vec3 HorizontalMotion(float dt);
    glm::vec3 VerticalMotion(float dt);
    bool TryJump();
    void LandingCheck();
    void GroundCheck();
    void Look();
    // The move, clipped per axis so the avatar never leaves the respawn bounds.
    glm::vec3 ClipToRespawnBounds(const glm::vec3& motion) const;

    static constexpr float _speedOffset = 0.1f;
    static constexpr float _lookThreshold = 0.01f;

    Core::Players::IDudePlayer* _player = nullptr;
    bool _grounded = true;
    float _speed = 0.0f;
    float _rotationVelocity = 0.0f;
    float _verticalVelocity = 0.0f;
    glm::vec3 _impact{0.0f};
    float _cameraTargetPitch = 0.0f;
    float _jumpTimeoutDelta = 0.0f;
    float _fallTimer = 0.0f;
    std::vector<MotionAction*> _motionActions;
    glm::vec3 _currentMotion{0.0f};
    std::unique_ptr<MotionAction> _walkMotionAction;
    const MotionAction* _activeMotionAction = nullptr;
    bool _fallDamageSuppressed = false;
};

}  // namespace Tolvarin::Player
