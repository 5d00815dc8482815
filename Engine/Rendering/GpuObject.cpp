/*
 * Links each live object into one doubly linked list, so a single walk can empty all the GPU
 * slots. The mutex covers the links and the count; SetGpuResource() and DropGpuResource() take no
 * lock.
 */
#include "Engine/Rendering/GpuObject.h"

#include <mutex>

namespace Engine {
namespace {

// Meshes may be built on worker threads, so the list of live objects is locked.
std::mutex g_mutex;
GpuObject* g_head = nullptr;
std::size_t g_count = 0;

}  // namespace

GpuObject::GpuObject() {
    std::lock_guard lock(g_mutex);
    _next = g_head;
    if (g_head) g_head->_prev = this;
    g_head = this;
    ++g_count;
}

GpuObject::~GpuObject() {
    {
        std::lock_guard lock(g_mutex);
        // Without a predecessor this object is the head, so the head moves on.
        if (_prev) _prev->_next = _next;
        else g_head = _next;
        if (_next) _next->_prev = _prev;
        --g_count;
    }
    _gpu.reset();
}

void GpuObject::SetGpuResource(std::unique_ptr<GpuResource> resource, std::uint64_t version) const {
    _gpu = std::move(resource);
    // Versions start at 1, so 0 marks an empty slot.
    _gpuVersion = _gpu ? version : 0;
}

void GpuObject::DropGpuResource() const {
    _gpu.reset();
    _gpuVersion = 0;
}

void GpuObject::DropAllGpuResources() {
    std::lock_guard lock(g_mutex);
    for (GpuObject* o = g_head; o; o = o->_next) o->DropGpuResource();
}

std::size_t GpuObject::liveCount() {
    std::lock_guard lock(g_mutex);
    return g_count;
}

}  // namespace Engine
