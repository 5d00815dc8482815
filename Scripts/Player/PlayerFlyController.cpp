/*
 * Supplies flight as a motion action that the movement controller runs through FlyMotion, which
 * stores a displacement or reports itself inactive. Two flags decide which: the permission, set
 * from outside, and the player's switch, kept in the preference store and turned by the input's
 * scheme event. Allowing, activating or toggling flight also passes the new state to the input
 * layer; SetIsFlying alone does not.
 */
#include "Scripts/Player/PlayerFlyController.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/MotionRamp.h"
#include "Scripts/Player/PlayerMovementController.h"

namespace Tolvarin::Player {

void PlayerFlyController::Awake() {
    _movement = GetComponent<PlayerMovementController>();
    _player = GetComponent<Core::Players::IDudePlayer>();
}

void PlayerFlyController::Start() {
    // The movement controller keeps the bare pointer, so this component, the owner, has to live as
    // long as movement still runs its actions.
    _flyAction = std::make_unique<MotionAction>(_priority, [this] { FlyMotion(); }, [] { return true; });
    if (_movement) _movement->InjectMotionAction(_flyAction.get());
    // Any stored value but 0 reads as on.
    _isFlying = Engine::PlayerPrefs::GetInt(PreferenceKey, 0) != 0;
    RefreshScheme();
    if (auto* input = _player ? _player->Input() : nullptr)
        _schemeToggle = input->OnSchemeToogleEvent().Subscribe([this] { OnSchemeToggle(); });
}

void PlayerFlyController::OnDestroy() { _schemeToggle = {}; }

void PlayerFlyController::SetIsFlying(bool value) {
    _isFlying = value;
    Engine::PlayerPrefs::SetInt(PreferenceKey, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

void PlayerFlyController::ActivateFlying(bool canFly) {
    _canFly = canFly;
    // The switch is stored as on even when canFly is false, so a later AllowFlying(true) starts
    // flight at once.
    SetIsFlying(true);
    if (auto* input = _player ? _player->Input() : nullptr) input->RefreshFlyScheme(_canFly && IsFlying(), _canFly);
}

void PlayerFlyController::AllowFlying(bool canFly) {
    _canFly = canFly;
    RefreshScheme();
}

void PlayerFlyController::RefreshScheme() {
    if (auto* input = _player ? _player->Input() : nullptr) input->RefreshFlyScheme(IsFlying(), _canFly);
}

void PlayerFlyController::OnSchemeToggle() {
    // NOTE: without flight allowed the stored switch still turns, to no effect.
    SetIsFlying(!IsFlying());
    RefreshScheme();
    Engine::Log::Info(std::string("Flying: ") + (IsFlying() ? "True" : "False"));
}

void PlayerFlyController::FlyMotion() {
    if (!IsFlying()) {
        // Execute returns the last stored result, so an inactive one has to be written here;
        // otherwise the previous flight motion would repeat and keep later actions from running.
        _flyAction->UpdateResult(false, glm::vec3(0.0f));
        return;
    }
    if (_movement) _movement->StopRunAnimation();
    const float dt = Engine::Time::deltaTime();
    // No footsteps in the air.
    if (auto* hub = Game::GameHub::One()) hub->Audio().PlayContinuous(&Core::Audio::AudioTracksData::Movement, false);
    auto* input = _player ? _player->Input() : nullptr;
    const glm::vec3 velocity = _movement ? _movement->CharacterVelocity() : glm::vec3(0.0f);
    const glm::vec2 moveInput = input ? input->GetMoveInput() : glm::vec2(0.0f);
    const glm::vec3 horizontal = RampedHorizontalMotion(transform(), moveInput, velocity, _flySpeed, _speedChangeRate, dt, _speed);

    float direction = 0.0f;
    if (input && input->AscentInput()) direction = 1.0f;
    else if (input && input->DescentInput()) direction = -1.0f;
    const float target = direction != 0.0f ? _flySpeed : 0.0f;
    // From rest, with speed 10, rate 10 and dt 0.02, the speed becomes 0 + 10 * 0.2 = 2, a rise of
    // 0.04 this frame. Without input the direction of 0 stops vertical motion at once, whatever
    // the ramp still holds.
    _verticalSpeed = RampSpeed(std::fabs(velocity.y), target, target, _speedChangeRate, dt, _speedOffset);
    const glm::vec3 vertical(0.0f, direction * _verticalSpeed * dt, 0.0f);
    _flyAction->UpdateResult(true, horizontal + vertical);
}

}  // namespace Tolvarin::Player
