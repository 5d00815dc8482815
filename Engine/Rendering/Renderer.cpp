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

void Renderer::Draw(const DrawCommand& cmd) {
    if (!cmd.mesh || !cmd.material || cmd.instanceCount <= 0) return;
    const auto& indices = cmd.mesh->GetTriangles(cmd.subMesh);
    if (indices.empty()) return;
    ++_frame.drawCalls;
    _frame.instances += cmd.instanceCount;
    _frame.triangles += static_cast<long long>(indices.size() / 3) * cmd.instanceCount;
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

void Renderer::OnContextLost() { GpuObject::DropAllGpuResources(); }

}  // namespace Engine
