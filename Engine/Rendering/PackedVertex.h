// The compact vertex of world meshes, 16 bytes instead of 48: the position in small
// integers (1/1024 of a unit) from the mesh's origin, the UV in 1/32768ths, normal
// and tangent as two bytes each (octahedral), and the bitangent's sign beside the
// position. Cube corners and tile edges stay exact; a mesh spans at most 32 units
// around its origin.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

struct PackedVertex {
    std::int16_t position[4];  // x, y, z, and the tangent's w (-1 or 1)
    std::uint16_t uv[2];
    std::int8_t normal[2];
    std::int8_t tangent[2];
};
static_assert(sizeof(PackedVertex) == 16);

constexpr float PackedPositionUnit = 1024.0f;
constexpr float PackedUvUnit = 32768.0f;

struct UnpackedVertex {
    glm::vec3 position{0.0f};  // from the mesh's origin
    glm::vec3 normal{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 tangent{0.0f};
};

// A unit direction as two signed bytes (octahedral), and back (normalised).
void PackDirection(glm::vec3 direction, std::int8_t out[2]);
glm::vec3 UnpackDirection(const std::int8_t packed[2]);
// position is taken from the mesh's origin.
PackedVertex PackVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 tangent);
UnpackedVertex UnpackVertex(const PackedVertex& v);

// Lists that a builder sizes once and then writes: growing them leaves the new
// entries unset instead of clearing memory that is written right after.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

using PackedVertexList = std::vector<PackedVertex, UninitializedAllocator<PackedVertex>>;
using PackedIndexList = std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>>;

}  // namespace Engine
