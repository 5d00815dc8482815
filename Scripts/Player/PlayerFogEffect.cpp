/*
 * Scales the fog volume's transform from a start size to a target computed once in Start, using a
 * task that steps once a frame. _started keeps OnDisable from applying the default target before
 * Start has run.
 */
#include "Scripts/Player/PlayerFogEffect.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Player {

void PlayerFogEffect::Start() {
    auto* hub = Game::GameHub::One();
    auto* settings = hub ? hub->WorldSettings() : nullptr;
    _target = (settings ? settings->FogDistance() : _initialDistance) * _fogDistanceMultiplier;
    _started = true;
    StartTask(Grow());
}

Engine::Task PlayerFogEffect::Grow() {
    transform().SetLocalScale(_initialDistance);
    // With a start of 16 and a target of 64, f0 is 0.25; halfway through, the factor is 0.625 and
    // the size 40.
    const float f0 = _target.x != 0.0f ? _initialDistance.x / _target.x : 1.0f;
    float t = 0.0f;
    while (t < _fogScaleAnimDuration) {
        transform().SetLocalScale(_target * (f0 + std::clamp(t / _fogScaleAnimDuration, 0.0f, 1.0f) * (1.0f - f0)));
        t += Engine::Time::unscaledDeltaTime();
        co_await Engine::NextFrame{};
    }
    transform().SetLocalScale(_target);
}

void PlayerFogEffect::OnDisable() {
    // Tasks stop with their owner; only the size is left to settle.
    if (_started) transform().SetLocalScale(_target);
}

}  // namespace Tolvarin::Player
