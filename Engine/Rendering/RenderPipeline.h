// What one frame draws, backend-independent: every enabled camera in depth order
// (clear, opaque and alpha-tested queues, the sky, blended queues back to front),
// with frustum culling and per-layer cull distances, then the UI pass on the screen.
// Triangle runs of a mesh that all face away from the camera are not submitted.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Rendering/Color.h"

namespace Engine {

class Camera;
class Renderer;

class RenderPipeline {
public:
    // Draws the frame into the screen of the given size; immediate draws are used
    // up. With no camera drawing to the screen it is cleared to `noCameraColor`.
    static void RenderFrame(Renderer& renderer, int width, int height);
    static void RenderCamera(Renderer& renderer, Camera& camera, int viewIndex);

    // After the cameras, with the screen bound and nothing cleared: the UI toolkit
    // draws its canvases here.
    static Event<Renderer&>& uiPass();

    // Meshes with facing groups (chunks) skip the groups that face away from the
    // camera (on by default; off shows what the GPU would have culled, for measuring).
    static void SetSkipFacingAway(bool on);
    static bool SkipsFacingAway();
    // Renderers in a culling grid (chunks) are passed over a block at a time when the
    // block is out of sight (on by default; off tests each one, for measuring).
    static void SetGridCulling(bool on);
    static bool GridCulling();

    static constexpr Color noCameraColor{0.45f, 0.62f, 0.85f, 1.0f};
};

}  // namespace Engine
