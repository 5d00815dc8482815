// Draws one mesh at a position without a scene object per copy: instanced from a
// one-matrix array, or as a single draw.
#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "Engine/Rendering/ShaderProperties.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
}  // namespace Engine

namespace Tolvarin::Core::Environment {

struct OptimizedMeshRenderer {
    bool DrawInstanced = false;
    std::shared_ptr<Engine::Mesh> Mesh;
    std::shared_ptr<Engine::Material> Material;
    int Layer = 0;
    Engine::Camera* Camera = nullptr;  // null: every camera
    int SubmeshIndex = 0;
    std::shared_ptr<const Engine::MaterialPropertyBlock> MaterialPropertyBlock;

    // Translation to position, no rotation, unit scale.
    void DrawMeshAt(const glm::vec3& position);

private:
    std::array<glm::mat4, 1> _matrixArray{glm::mat4(1.0f)};
};

}  // namespace Tolvarin::Core::Environment
