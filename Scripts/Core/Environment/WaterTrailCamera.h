// Hands the water shader the top-down trail camera's view (its orthographic size
// and position), so the sea can show the wakes that camera sees.
#pragma once

#include <memory>

#include "Engine/Core/Component.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace Tolvarin::Core::Environment {

class WaterTrailCamera : public Engine::Component {
public:
    Engine::Camera* _camera = nullptr;
    std::shared_ptr<Engine::Material> _material;

protected:
    void Update() override;
};

}  // namespace Tolvarin::Core::Environment
