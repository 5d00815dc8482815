/*
 * Collects draws in one static list: both draw calls append to it, pending() exposes it and
 * ClearPending() empties it. Entries share ownership of mesh, material and properties, so callers
 * may release theirs early, but the camera is a raw pointer that nothing here keeps alive.
 */
#include "Engine/Rendering/Graphics.h"

#include <algorithm>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {
namespace {

std::vector<ImmediateDraw>& Pending() {
    static std::vector<ImmediateDraw> list;
    return list;
}

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix, std::shared_ptr<Material> material, int layer,
                        Camera* camera, int subMesh, std::shared_ptr<const MaterialPropertyBlock> properties) {
    if (!mesh || !material) return;
    ImmediateDraw d;
    d.mesh = std::move(mesh);
    d.material = std::move(material);
    d.subMesh = subMesh;
    d.layer = layer;
    d.camera = camera;
    d.matrices.push_back(matrix);
    d.properties = std::move(properties);
    Pending().push_back(std::move(d));
}

void Graphics::DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                 std::span<const glm::mat4> matrices, int layer, Camera* camera,
                                 std::shared_ptr<const MaterialPropertyBlock> properties) {
    if (!mesh || !material || matrices.empty()) return;
    // Splits the matrices into entries of at most MaxInstances: 2500 become 1023, 1023 and 454.
    for (std::size_t start = 0; start < matrices.size(); start += MaxInstances) {
        std::size_t n = std::min<std::size_t>(MaxInstances, matrices.size() - start);
        ImmediateDraw d;
        // Copied, not moved, because the next batch needs the same mesh and material.
        d.mesh = mesh;
        d.material = material;
        d.subMesh = subMesh;
        d.layer = layer;
        d.camera = camera;
        d.matrices.assign(matrices.begin() + static_cast<std::ptrdiff_t>(start), matrices.begin() + static_cast<std::ptrdiff_t>(start + n));
        d.instanced = true;
        d.properties = properties;
        Pending().push_back(std::move(d));
    }
}

// Returns the live list, not a copy, so queuing or clearing during iteration would invalidate the
// caller's iterators.
const std::vector<ImmediateDraw>& Graphics::pending() { return Pending(); }
void Graphics::ClearPending() { Pending().clear(); }

}  // namespace Engine
