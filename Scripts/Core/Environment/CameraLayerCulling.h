// Gives a camera its cull distance per layer when enabled: near things (the world's
// chunks) end at the fog while the sea and the clouds reach the far plane.
#pragma once

#include <array>

#include "Engine/Core/Component.h"

namespace Engine { class Camera; }

namespace Tolvarin::Core::Environment {

class CameraLayerCulling : public Engine::Component {
public:
    Engine::Camera* _camera = nullptr;
    // One per layer; 0 keeps the camera's far plane.
    std::array<float, 32> _distances{};

    void SetupCullings();

protected:
    void OnEnable() override { SetupCullings(); }
};

}  // namespace Tolvarin::Core::Environment
