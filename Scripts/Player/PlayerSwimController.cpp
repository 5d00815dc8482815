/*
 * Supplies the avatar's swimming as a motion source that the movement controller can choose. Awake
 * fixes the two water lines, and Start registers the action, so the movement component must be
 * looked up before that. Each SwimAction call handles entering or leaving the water, then lets
 * SwimMotion compute the move and hands it back through UpdateResult. The jump speed is shared
 * between both methods and is passed on to the movement controller after each swim step.
 */
#include "Scripts/Player/PlayerSwimController.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/Stats/StaminaStat.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"
#include "Scripts/Player/MotionRamp.h"
#include "Scripts/Player/PlayerMovementController.h"
#include "Scripts/Player/PlayerUnderwaterEffect.h"

namespace Tolvarin::Player {

// The lines are computed once: a water height of 10 with the default offsets gives a swim line at
// 9.55 and an underwater line at 9.37. Without a hub or world settings the water height counts as
// 0.
void PlayerSwimController::Awake() {
    _player = GetComponent<Core::Players::IDudePlayer>();
    _movement = GetComponent<PlayerMovementController>();
    float waterHeight = 0.0f;
    if (auto* hub = Game::GameHub::One(); hub && hub->WorldSettings())
        waterHeight = static_cast<float>(hub->WorldSettings()->WaterHeight());
    _maxSwimHeight = waterHeight + _swimHeightOffset;
    _underwaterHeight = waterHeight + _underwaterHeightOffset;
    _jumpTimeoutDelta = _jumpTimeout;
    if (_waterSplashParticleSystem) _waterSplashParticleSystem->gameObject()->SetActive(false);
}

// The movement controller stores a raw pointer while this component owns the action, and both
// lambdas capture this, so the component has to live as long as the action is in use.
void PlayerSwimController::Start() {
    _swimMotionAction = std::make_unique<MotionAction>(_priority, [this] { SwimAction(); }, [this] { return IsInWater(); });
    if (_movement) _movement->InjectMotionAction(_swimMotionAction.get());
}

bool PlayerSwimController::IsInWater() const { return transform().position().y <= _maxSwimHeight; }
// With a swim line of -0.45, this holds from -0.55 down. The band between the two is the surface,
// where a jump can start.
bool PlayerSwimController::IsBelowWater() const { return transform().position().y <= _maxSwimHeight - _aboveWaterOffset; }

void PlayerSwimController::ShowVignette() const {
    auto* hub = Game::GameHub::One();
    auto* stats = _player ? _player->Stats() : nullptr;
    if (hub && stats) hub->ScreenEffect().ShowVignetteEffect(stats->Stamina().GetExhaustionPercent());
}

void PlayerSwimController::SwimAction() {
    const bool inWater = IsInWater();
    auto* input = _player ? _player->Input() : nullptr;
    // Out of the water the swim state is cleared, so the next entry starts with no jump speed and
    // a full jump timeout.
    if (!inWater) {
        ShowVignette();
        if (_underwaterEffect) _underwaterEffect->View(false);
        _isUnderwater = false;
        _jumpVelocity = 0.0f;
        _jumpTimeoutDelta = _jumpTimeout;
    }
    if (input) input->RefreshSwimScheme(inWater, IsBelowWater());
    const float entrySpeed = _movement ? _movement->CharacterVelocity().y : 0.0f;
    // A splash needs the step from dry to wet and a fall faster than _jumpCheckVelocity: entering
    // at -6 splashes, at -4 it does not.
    if (!_wasInWater && inWater && entrySpeed < -_jumpCheckVelocity) {
        ++_splashCount;
        if (auto* hub = Game::GameHub::One()) hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::WaterSplash);
        if (_waterSplashParticleSystem) {
            _waterSplashParticleSystem->gameObject()->SetActive(true);
            _waterSplashParticleSystem->Play();
        }
    }
    // Must follow the splash test, which compares against the previous call's value.
    _wasInWater = inWater;
    if (!inWater) {
        _swimMotionAction->UpdateResult(false, glm::vec3(0.0f));
        return;
    }
    const glm::vec3 motion = SwimMotion(Engine::Time::deltaTime());
    // Hands the jump-out speed to walking, which carries it once the avatar is out.
    if (_movement) _movement->ResetJump(_jumpVelocity);
    _swimMotionAction->UpdateResult(true, motion);
}

glm::vec3 PlayerSwimController::SwimMotion(float dt) {
    if (_movement) _movement->StopRunAnimation();
    auto* input = _player ? _player->Input() : nullptr;
    auto* stats = _player ? _player->Stats() : nullptr;
    const glm::vec3 velocity = _movement ? _movement->CharacterVelocity() : glm::vec3(0.0f);
    const glm::vec2 moveInput = input ? input->GetMoveInput() : glm::vec2(0.0f);
    const glm::vec3 horizontal = RampedHorizontalMotion(transform(), moveInput, velocity, _maxSpeed, _speedChangeRate, dt, _speed);
    // The squared length is compared, so input shorter than 0.00001 counts as standing still.
    _isMoving = glm::dot(moveInput, moveInput) >= 1e-10f;
    // Strokes sound while swimming along.
    if (auto* hub = Game::GameHub::One()) hub->Audio().PlayContinuous(&Core::Audio::AudioTracksData::Movement, _isMoving);

    const float y = transform().position().y;
    glm::vec3 vertical(0.0f);
    bool jumping = false;
    // Diving below the surface band ends a jump and restarts the timeout, so after coming up the
    // avatar waits 0.1 s before it can jump.
    if (IsBelowWater()) {
        _jumpVelocity = 0.0f;
        // TrySpendJumpStamina stands last because it takes the stamina; the earlier conditions
        // keep it from being called when no jump could start.
        _jumpTimeoutDelta = _jumpTimeout;
    } else {
        // A jump already under way is not paid for again while the key stays down.
        if (_jumpVelocity <= 1.0f && _jumpTimeoutDelta <= 0.0f && input && input->Jump() && stats &&
            stats->Stamina().TrySpendJumpStamina()) {
            _jumpVelocity = _jumpCheckVelocity;
            if (auto* hub = Game::GameHub::One()) hub->Audio().PlayOneShot(&Core::Audio::AudioTracksData::Jump);
        }
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= dt;
    }
    // Nothing here slows the jump: it rises at 5 units per second, about 0.083 per frame at 60
    // frames per second, until the avatar leaves the water or sinks below the band.
    if (_jumpVelocity > 1.0f) {
        vertical = glm::vec3(0.0f, _jumpVelocity * dt, 0.0f);
        jumping = true;
    }
    if (!jumping) {
        float direction = 0.0f;
        if (input && input->AscentInput()) direction = 1.0f;
        else if (input && input->DescentInput()) direction = -1.0f;
        // Without ascent or descent input the direction is 0, so the vertical step is zero at once
        // even while _verticalSpeed is still ramping down.
        const float target = direction != 0.0f ? _maxSpeed : 0.0f;
        _verticalSpeed = RampSpeed(std::fabs(velocity.y), target, target, _speedChangeRate, dt, _speedOffset);
        // For example, at y -0.47 a rising step of 0.067 would reach -0.403, above the line at
        // -0.45, so vertical stays zero.
        const float step = _verticalSpeed * dt;
        // Refused for the frame at the line, never clamped to it.
        if (direction * step + y <= _maxSwimHeight) vertical = glm::vec3(0.0f, direction * step, 0.0f);
    }

    // The height is the one this move aims for, not the current one, so the view changes in the
    // same frame as the crossing.
    const float h = y + horizontal.y + vertical.y;
    _isUnderwater = h < _underwaterHeight;
    if (stats && (_isUnderwater || _isMoving)) stats->Stamina().Drain(dt);
    ShowVignette();
    if (_underwaterEffect) _underwaterEffect->View(_isUnderwater);
    return horizontal + vertical;
}

}  // namespace Tolvarin::Player
