/*
 * Turns the lid each frame at a fixed rate toward the angle the animator's state asks for.
 */
#include "Scripts/Game/Things/Chests/ChestLid.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Tolvarin::Game::Things {

void ChestLid::Update() {
    if (!_animator || !_lid) return;
    // Reading the trigger uses it up, so the latch has to remember it.
    if (_animator->ConsumeTrigger("Open")) _latched = true;
    const float target = _latched || _animator->GetBool("isOpened") ? _openAngle : 0.0f;
    if (_angle == target) return;
    const float step = _degreesPerSecond * Engine::Time::deltaTime();
    // The clamp lands exactly on the target, which the equality test above relies on. At 36
    // degrees a frame, opening goes 36, 72, 100.
    _angle = _angle < target ? std::min(target, _angle + step) : std::max(target, _angle - step);
    // Negative pitch lifts the lid's front edge (+z) up.
    _lid->SetLocalEulerAngles({-_angle, 0.0f, 0.0f});
}

}  // namespace Tolvarin::Game::Things
