/*
 * Samples two independent noises each frame, one for position and one for rotation, and writes
 * them straight to the transform. The offsets are drawn once in Awake, so each prop keeps its rows
 * and drifts smoothly.
 */
#include "Scripts/Core/Environment/ItemFloatingVisual.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Noise.h"
#include "Scripts/Core/Utils/MorlRandom.h"

namespace Tolvarin::Core::Environment {

using Vastel::Common::Utils::MorlRandom;

void Noise::RandomizeOffsets() {
    _offset = glm::vec3(static_cast<float>(MorlRandom::Int(0, 5)), static_cast<float>(MorlRandom::Int(5, 10)),
                        static_cast<float>(MorlRandom::Int(10, 15)));
}

void Noise::Update(float time) {
    for (int axis = 0; axis < 3; ++axis) {
        // Stretches the sample from 0..1 to -1..1 so the drift goes both ways: a sample of 0.75
        // gives 0.5, and an amplitude of 0.1 makes that 0.05.
        NoiseScroll[axis] = 2.0f * Engine::Noise::Perlin(_offset[axis], time * Frequency[axis]) - 1.0f;
        Value[axis] = NoiseScroll[axis] * Amplitude[axis];
    }
}

void ItemFloatingVisual::Awake() {
    _noisePosition.RandomizeOffsets();
    _noiseRotation.RandomizeOffsets();
}

void ItemFloatingVisual::Update() {
    const float t = Engine::Time::time();
    _noisePosition.Update(t);
    _noiseRotation.Update(t);
    // This replaces the local position instead of adding to it, so the prop's place has to come
    // from its parent.
    transform().SetLocalPosition(_noisePosition.Value);
    transform().SetLocalEulerAngles(_noiseRotation.Value);
}

}  // namespace Tolvarin::Core::Environment
