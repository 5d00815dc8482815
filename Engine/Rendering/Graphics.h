// Immediate draws: a mesh with a matrix (or many matrices, instanced) queued for
// this frame's cameras and forgotten after the frame is drawn. For things drawn
// without a scene object each, such as ocean tiles and particles.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Rendering/ShaderProperties.h"

namespace Engine {

class Camera;
class Material;
class Mesh;

struct ImmediateDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int subMesh = 0;
    int layer = 0;
    Camera* camera = nullptr;  // null: every camera
    std::vector<glm::mat4> matrices;
    bool instanced = false;
    std::shared_ptr<const MaterialPropertyBlock> properties;
};

class Graphics {
public:
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& matrix, std::shared_ptr<Material> material,
                         int layer = 0, Camera* camera = nullptr, int subMesh = 0,
                         std::shared_ptr<const MaterialPropertyBlock> properties = nullptr);
    // One draw call for every matrix (up to MaxInstances per call; more are split).
    static void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                  std::span<const glm::mat4> matrices, int layer = 0, Camera* camera = nullptr,
                                  std::shared_ptr<const MaterialPropertyBlock> properties = nullptr);
    static constexpr int MaxInstances = 1023;

    // What the frame's cameras will draw; emptied once the frame has been drawn.
    static const std::vector<ImmediateDraw>& pending();
    static void ClearPending();
};

}  // namespace Engine
