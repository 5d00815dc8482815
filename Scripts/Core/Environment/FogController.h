// The fog box at the edge of the playable area: sized to the respawn box of the
// running mode when it starts, it keeps its x and z and follows the player's height,
// so the far side of the world fades into the fog colour.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tolvarin::Core::Environment {

class FogController : public Engine::Component {
public:
    // Editor-set.
    Engine::Transform* _syncTransform = nullptr;
    Engine::Transform* _edgeTransform = nullptr;
    Engine::MeshRenderer* _edgeRenderer = nullptr;
    std::shared_ptr<Engine::Material> _farFogMat;
    std::shared_ptr<Engine::Material> _underwaterFogMat;

    // "_FogColor" of the far fog and the edge box, and of the underwater fog.
    void SetColor(const glm::vec4& fogColor, const glm::vec4& underwaterFogColor);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tolvarin::Core::Environment
