// An idle bob up and down about where the object was when it was enabled, with an
// amplitude and frequency drawn from their ranges.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Utils/FloatRange.h"

namespace Tolvarin::Core::Environment {

class FloatingEffect : public Engine::Component {
public:
    Vastel::Common::Utils::FloatRange _amplitudeRange{0.1f, 0.1f};
    Vastel::Common::Utils::FloatRange _frequencyRange{0.25f, 0.25f};

protected:
    void OnEnable() override;
    void Update() override;

private:
    glm::vec3 _initialPosition{0.0f};
    float _amplitude = 0.1f;
    float _frequency = 0.25f;
};

}  // namespace Tolvarin::Core::Environment
