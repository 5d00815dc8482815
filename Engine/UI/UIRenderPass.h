// Draws the frame's UI draw list in the render pipeline's UI pass: one mesh with a
// sub-mesh per batch, an orthographic screen projection, and the UI textures turned
// into renderer textures (uploaded again when their version changes).
// NOTE: clip rectangles only drop quads that lie fully outside; the renderer has no
// scissor yet, so partly visible quads are not cut.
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
