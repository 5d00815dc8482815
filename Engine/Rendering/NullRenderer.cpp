/*
 * Records views and draws and counts resource objects that hold no GPU data. A draw first prepares
 * its mesh and textures, then is recorded; ending the frame moves the records to where Drew() and
 * DrawCount() look, so those answer for the last finished frame and not the one in progress.
 */
#include "Engine/Rendering/NullRenderer.h"

#include <algorithm>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

struct NullMeshResource final : GpuResource {
    explicit NullMeshResource(NullRenderer* r) : renderer(r) { ++renderer->_meshes; }
    ~NullMeshResource() override { --renderer->_meshes; }
    NullRenderer* renderer;
};

struct NullTextureResource final : GpuResource {
    explicit NullTextureResource(NullRenderer* r) : renderer(r) { ++renderer->_textures; }
    ~NullTextureResource() override { --renderer->_textures; }
    NullRenderer* renderer;
};

std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

NullRenderer::~NullRenderer() {
    // Stand-ins point back here; none may outlive the renderer.
    GpuObject::DropAllGpuResources();
}

void NullRenderer::OnBeginFrame(int, int) {
    _draws.clear();
    _views.clear();
}

void NullRenderer::OnEndFrame() {
    // Swapping hands the older lists back for reuse; OnBeginFrame() empties them.
    std::swap(_draws, _lastDraws);
    std::swap(_views, _lastViews);
}

void NullRenderer::BeginView(const ViewSetup& view) { _views.push_back(view); }

void NullRenderer::Prepare(const GpuObject& object, bool isMesh) {
    // An object whose resource matches its version is skipped, so an unchanged mesh drawn twice
    // notes one upload.
    if (object.gpuResource() && object.gpuVersion() == object.version()) return;
    if (isMesh) {
        NoteUpload();
        object.SetGpuResource(std::make_unique<NullMeshResource>(this), object.version());
    } else {
        object.SetGpuResource(std::make_unique<NullTextureResource>(this), object.version());
    }
}

void NullRenderer::DrawNow(const DrawCommand& cmd) {
    Prepare(*cmd.mesh, true);
    for (auto& p : cmd.material->properties().all()) {
        if (p.type == PropertyType::Texture && p.texture) Prepare(*p.texture, false);
    }
    // The view is the index of the latest one begun: 0 after the frame's first BeginView(), -1
    // before it.
    _draws.push_back({cmd.mesh, cmd.material, cmd.subMesh, cmd.instanceCount, static_cast<int>(_views.size()) - 1});
}

bool NullRenderer::Drew(const Mesh* mesh) const { return DrawCount(mesh) > 0; }

int NullRenderer::DrawCount(const Mesh* mesh) const {
    // An instanced draw counts once, whatever its instance count.
    return static_cast<int>(std::count_if(_lastDraws.begin(), _lastDraws.end(), [mesh](const DrawRecord& d) { return d.mesh == mesh; }));
}

}  // namespace Engine
