/*
 * Wraps a backend's drawing in per-frame counting: BeginFrame zeroes the counts, Draw adds to them
 * before DrawNow, and EndFrame copies them to the finished frame's. Creation falls back to the
 * null renderer, and a lost context advances a run-wide counter.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/GpuObject.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

Renderer::~Renderer() {
    if (s_current == this) s_current = nullptr;
}

void Renderer::BeginFrame(int width, int height) {
    _frame = RenderStats{};
    OnBeginFrame(width, height);
}

void Renderer::EndFrame() {
    OnEndFrame();
    _frame.meshesAlive = meshesAlive();
    _frame.texturesAlive = texturesAlive();
    _last = _frame;
}

// A command that is refused here leaves the counts untouched. Two instances of a 36-index run add
// one draw call, 2 instances and 36 / 3 * 2 = 24 triangles.
void Renderer::Draw(const DrawCommand& cmd) {
    if (!cmd.mesh || !cmd.material || cmd.instanceCount <= 0) return;
    const std::size_t all = cmd.mesh->IndexCount(cmd.subMesh);
    if (cmd.firstIndex + cmd.indexCount > all) return;
    const std::size_t indices = cmd.indexCount ? cmd.indexCount : all;
    if (indices == 0) return;
    ++_frame.drawCalls;
    _frame.instances += cmd.instanceCount;
    _frame.triangles += static_cast<long long>(indices / 3) * cmd.instanceCount;
    DrawNow(cmd);
}

std::unique_ptr<Renderer> CreateRenderer(bool headless) {
    if (headless) return CreateNullRenderer();
    std::string error;
    auto r = CreateGles3Renderer(error);
    if (r) return r;
    Log::Error("The GLES 3 renderer could not start (" + error + "); nothing will be drawn");
    return CreateNullRenderer();
}

void Renderer::OnContextLost() {
    ++s_contextLosses;
    GpuObject::DropAllGpuResources();
}

}  // namespace Engine
