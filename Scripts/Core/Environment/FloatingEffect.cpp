/*
 * Moves the object along its local Y on a sine of the global time, around the position stored in
 * OnEnable. Objects with equal frequencies bob in step, as they share that clock.
 */
#include "Scripts/Core/Environment/FloatingEffect.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/Utils/MorlRandom.h"

namespace Tolvarin::Core::Environment {

using Vastel::Common::Utils::MorlRandom;

void FloatingEffect::OnEnable() {
    _initialPosition = transform().localPosition();
    _amplitude = MorlRandom::FloatRange(_amplitudeRange);
    _frequency = MorlRandom::FloatRange(_frequencyRange);
}

void FloatingEffect::Update() {
    const float t = Engine::Time::time();
    // The factor is pi and not two pi, so a full cycle takes 2 / frequency seconds: 8 seconds at
    // 0.25.
    const float offset = _amplitude * std::sin(t * glm::pi<float>() * _frequency);
    transform().SetLocalPosition(_initialPosition + glm::vec3(0.0f, offset, 0.0f));
}

}  // namespace Tolvarin::Core::Environment
