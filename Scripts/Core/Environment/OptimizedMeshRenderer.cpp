/*
 * Draws nothing until both a mesh and a material are set. The matrix sits in a one-element array
 * because the instanced call takes an array, while the single draw takes the matrix itself.
 */
#include "Scripts/Core/Environment/OptimizedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Rendering/Graphics.h"

namespace Tolvarin::Core::Environment {

void OptimizedMeshRenderer::DrawMeshAt(const glm::vec3& position) {
    if (!Mesh || !Material) return;
    _matrixArray[0] = glm::translate(glm::mat4(1.0f), position);
    if (DrawInstanced) {
        Engine::Graphics::DrawMeshInstanced(Mesh, SubmeshIndex, Material, _matrixArray, Layer, Camera, MaterialPropertyBlock);
    } else {
        Engine::Graphics::DrawMesh(Mesh, _matrixArray[0], Material, Layer, Camera, SubmeshIndex, MaterialPropertyBlock);
    }
}

}  // namespace Tolvarin::Core::Environment
