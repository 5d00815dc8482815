// Draws the frame's UI draw list in the render pipeline's UI pass: one mesh with a
// sub-mesh per batch, an orthographic screen projection, and the UI textures turned
// into renderer textures (uploaded again when their version changes).
// NOTE: the renderer has no scissor yet; the draw list cuts upright quads to their
// clip rectangle itself, so only turned quads crossing a clip edge show outside it.
#pragma once

#include <memory>

namespace Engine {

class Mesh;
class Renderer;

class UIRenderPass {
public:
    // Subscribes to the pipeline's UI pass once (idempotent).
    static void Install();
    // Draws the current draw list with the renderer (the pipeline calls this).
    static void Draw(Renderer& renderer, int width, int height);
    // The mesh of the last drawn frame (tests read its sub-meshes).
    static const Mesh* lastMesh();
    static int lastDrawCalls();
};

}  // namespace Engine
