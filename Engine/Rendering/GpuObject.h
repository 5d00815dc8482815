// Base of every CPU-side object a backend mirrors on the GPU (meshes, textures,
// shaders). The backend keeps its copy in the object's slot, created on first use
// and rebuilt when the object's version moves on. Every slot can be dropped at once
// (the GL context was lost, or the renderer is going away): the next use rebuilds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

// One backend object (buffers, a texture, a program). Its destructor releases it.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

class GpuObject {
public:
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    virtual ~GpuObject();

    // Bumped by every change the GPU copy must follow.
    std::uint64_t version() const { return _version; }

    // The backend's copy and the version it was built from; empty until first drawn.
    GpuResource* gpuResource() const { return _gpu.get(); }
    std::uint64_t gpuVersion() const { return _gpuVersion; }
    void SetGpuResource(std::unique_ptr<GpuResource> resource, std::uint64_t version) const;
    // The kept copy was updated in place to this version.
    void SetGpuVersion(std::uint64_t version) const { _gpuVersion = version; }
    void DropGpuResource() const;

    // Drops the GPU copy of every live object (context loss, renderer shutdown).
    static void DropAllGpuResources();
    static std::size_t liveCount();

protected:
    GpuObject();
    void MarkChanged() { ++_version; }

private:
    std::uint64_t _version = 1;
    mutable std::unique_ptr<GpuResource> _gpu;
    mutable std::uint64_t _gpuVersion = 0;
    GpuObject* _prev = nullptr;
    GpuObject* _next = nullptr;
};

}  // namespace Engine
