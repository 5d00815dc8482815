// The headless backend: draws nothing, keeps stand-in GPU meshes and textures so
// their lifetimes are counted, and records every draw of the last frame for tests.
#pragma once

#include <vector>

#include "Engine/Rendering/GpuObject.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

class NullRenderer final : public Renderer {
public:
    struct DrawRecord {
        const Mesh* mesh;
        const Material* material;
        int subMesh;
        int instanceCount;
        int view;  // index of the camera pass within the frame
    };

    NullRenderer() = default;
    ~NullRenderer() override;
    const char* name() const override { return "null"; }
    void BeginView(const ViewSetup& view) override;

    const std::vector<DrawRecord>& draws() const { return _lastDraws; }
    const std::vector<ViewSetup>& views() const { return _lastViews; }
    // Whether the last frame drew this mesh.
    bool Drew(const Mesh* mesh) const;
    int DrawCount(const Mesh* mesh) const;

protected:
    void OnBeginFrame(int width, int height) override;
    void OnEndFrame() override;
    void DrawNow(const DrawCommand& cmd) override;
    int meshesAlive() const override { return _meshes; }
    int texturesAlive() const override { return _textures; }

private:
    friend struct NullMeshResource;
    friend struct NullTextureResource;
    void Prepare(const GpuObject& object, bool isMesh);

    std::vector<DrawRecord> _draws, _lastDraws;
    std::vector<ViewSetup> _views, _lastViews;
    int _meshes = 0;
    int _textures = 0;
};

}  // namespace Engine
