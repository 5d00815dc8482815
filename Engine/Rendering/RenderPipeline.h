// What one frame draws, backend-independent: every enabled camera in depth order
// (clear, opaque and alpha-tested queues, the sky, blended queues back to front),
// with frustum culling and per-layer cull distances, then the UI pass on the screen.
// What cannot show is not submitted: runs of a chunk mesh that face away from the
// camera or lie out of view, and meshes the fog covers wholly.
#pragma once

#include <cstddef>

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

    // What cannot show is not submitted: the facing groups and steps (chunks) that face
    // away from the camera or lie out of view, and meshes the fog covers wholly. On by
    // default; off submits what the GPU would cull or fog over, for measuring.
    static void SetSkipUnseen(bool on);
    static bool SkipsUnseen();
    // Runs of a sub-mesh this many indices apart or closer are drawn as one: a draw
    // call costs more than a hundred triangles the GPU culls.
    static constexpr std::size_t DefaultMergeGap = 384;
    static void SetMergeGap(std::size_t indices);
    // Renderers in a culling grid (chunks) are passed over a block at a time when the
    // block is out of sight (on by default; off tests each one, for measuring).
    static void SetGridCulling(bool on);
    static bool GridCulling();

    static constexpr Color noCameraColor{0.45f, 0.62f, 0.85f, 1.0f};
};

}  // namespace Engine
