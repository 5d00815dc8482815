// A prop's idle drift: its local position and rotation wander by smooth noise,
// each axis on its own noise row.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Tolvarin::Core::Environment {

// Per axis: Value = (2 * Perlin(offset, time * Frequency) - 1) * Amplitude.
struct Noise {
    glm::vec3 Frequency{1.0f};
    glm::vec3 Amplitude{0.1f};
    glm::vec3 _offset{0.0f};
    glm::vec3 NoiseScroll{0.0f};
    glm::vec3 Value{0.0f};

    // Offsets x in 0..4, y in 5..9, z in 10..14, so the axes never move together.
    void RandomizeOffsets();
    void Update(float time);
};

class ItemFloatingVisual : public Engine::Component {
public:
    Noise _noisePosition;
    Noise _noiseRotation;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tolvarin::Core::Environment
