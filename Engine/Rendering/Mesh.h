// Triangle mesh data on the CPU: positions, normals, UVs, colours, tangents and
// 32-bit indices in one or more sub-meshes, with bounds. Builders fill it from their
// own lists; the renderer uploads it on the next draw after a change. Clear() keeps
// the storage, so a mesh rebuilt every few frames does not reallocate.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/GpuObject.h"
#include "Engine/Rendering/PackedVertex.h"

namespace Engine {

// A run of a sub-mesh's triangles that all look one way: along an axis (+x, -x, +y,
// -y, +z, -z), along a level diagonal (+x+z, -x-z, +x-z, -x+z; crossed plants), or any
// way. Facings come in opposite pairs (2k, 2k + 1). A camera behind every one of them
// can skip the run.
constexpr std::uint8_t FirstDiagonalFacing = 6;
constexpr std::uint8_t AnyFacing = 10;
constexpr std::size_t FacingGroupCount = 11;
// The direction a facing looks toward, with integer components (zero for AnyFacing).
inline glm::vec3 FacingDirection(std::uint8_t facing) {
    if (facing < FirstDiagonalFacing) {
        glm::vec3 d(0.0f);
        d[facing / 2] = facing % 2 == 0 ? 1.0f : -1.0f;
        return d;
    }
    if (facing >= AnyFacing) return glm::vec3(0.0f);
    const int k = facing - FirstDiagonalFacing;
    return {k % 2 == 0 ? 1.0f : -1.0f, 0.0f, k == 0 || k == 3 ? 1.0f : -1.0f};
}
// A face looking along d faces the eye when dot(d, eye) > dot(d, p) for a point p of
// its plane, its key. A group may keep its faces in steps by key (each step holds the
// faces whose key rounds down to step.key), so the faces a camera can see are one run:
// the first of a pair keeps its steps in falling key order, so what faces the eye is a
// tail; the second in rising order, so it is a head; the two meet in the middle.
// Keys of faces on level diagonals are snapped to whole numbers within this much.
constexpr float FacingSnap = 1e-3f;
struct FacingStep {
    float key = 0.0f;
    std::uint32_t offset = 0;  // its first index, from the group's first
};
struct FacingGroup {
    std::uint32_t first = 0, count = 0;  // indices within the sub-mesh
    std::uint8_t facing = AnyFacing;
    glm::vec3 lo{3.0e38f}, hi{-3.0e38f};  // the box of its triangles, in the mesh's space
    std::uint32_t firstStep = 0, stepCount = 0;  // in the sub-mesh's steps; none: one block
};

class Mesh : public GpuObject {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Empties every list and sub-mesh (keeping their storage) and the bounds.
    void Clear();

    const std::vector<glm::vec3>& vertices() const { return _vertices; }
    const std::vector<glm::vec3>& normals() const { return _normals; }
    const std::vector<glm::vec2>& uv() const { return _uv; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<glm::vec4>& tangents() const { return _tangents; }
    int vertexCount() const { return _packed ? static_cast<int>(_packedCount) : static_cast<int>(_vertices.size()); }

    // Setting the positions also recomputes the bounds. The other lists must match
    // the vertex count to be used (a list of another length is ignored at draw time).
    void SetVertices(std::span<const glm::vec3> v);
    void SetNormals(std::span<const glm::vec3> n);
    void SetUVs(std::span<const glm::vec2> uv);
    void SetColors(std::span<const Color> c);
    void SetTangents(std::span<const glm::vec4> t);

    // Hands a builder's lists over without copying or checking them: the lists swap
    // with the mesh's own (the caller gets the old storage back to build into) and
    // the builder's bounds are taken as they are. For builders that guarantee one
    // length for every list and indices below it; colours are emptied.
    void SwapInLists(std::vector<glm::vec3>& vertices, std::vector<glm::vec3>& normals, std::vector<glm::vec2>& uv,
                     std::vector<glm::vec4>& tangents, std::span<std::vector<std::uint32_t>* const> subMeshes,
                     const Bounds& bounds);

    // A compact mesh (world chunks, see PackedVertex): its vertices from origin and the
    // indices of each sub-mesh swap in as SwapInLists does; the float lists stay empty
    // and GetTriangles answers empty lists (Indices reads both kinds).
    void SwapInPacked(PackedVertexList& vertices, const glm::vec3& origin, std::span<PackedIndexList* const> subMeshes,
                      const Bounds& bounds);
    bool packed() const { return _packed; }
    const PackedVertexList& packedVertices() const { return _packedVertices; }
    const glm::vec3& packedOrigin() const { return _packedOrigin; }
    // The indices of a sub-mesh of either kind.
    std::span<const std::uint32_t> Indices(int subMesh) const;
    // A sub-mesh's index count, kept when the lists are let go after upload.
    std::size_t IndexCount(int subMesh) const;

    // A compact mesh drawn in a window needs no copy on the CPU once the GPU has it:
    // a renderer that keeps its own copy lets the lists go after uploading (the null
    // renderer keeps them). Counts and bounds stay; a later build swaps lists in again.
    void SetReleaseAfterUpload(bool on) { _releaseAfterUpload = on; }
    bool releaseAfterUpload() const { return _releaseAfterUpload; }
    void ReleaseCpuLists() const;
    bool cpuListsReleased() const { return _released; }

    // The facing groups of a sub-mesh (none unless set); a sub-mesh's new indices drop
    // its groups, and new lists drop them all.
    void SetFacingGroups(int subMesh, std::span<const FacingGroup> groups, std::span<const FacingStep> steps = {});
    std::span<const FacingGroup> FacingGroups(int subMesh) const {
        if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= _facing.size()) return {};
        return _facing[static_cast<std::size_t>(subMesh)].groups;
    }
    std::span<const FacingStep> FacingSteps(int subMesh) const {
        if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= _facing.size()) return {};
        return _facing[static_cast<std::size_t>(subMesh)].steps;
    }
    bool HasFacingGroups() const { return _hasFacingGroups; }

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Growing adds empty sub-meshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    // Indices of one sub-mesh, three per triangle. Out-of-range indices are refused
    // (logged) so a bad builder cannot make the GPU read past the vertices.
    bool SetTriangles(std::span<const std::uint32_t> indices, int subMesh = 0);
    bool SetTriangles(std::span<const int> indices, int subMesh = 0);
    bool SetTriangles(std::initializer_list<std::uint32_t> indices, int subMesh = 0) {
        return SetTriangles(std::span<const std::uint32_t>(indices.begin(), indices.size()), subMesh);
    }
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    std::size_t indexCount() const { return _indexCount; }  // over every sub-mesh
    std::size_t triangleCount() const { return indexCount() / 3; }

    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& b) { _bounds = b; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted sum of its triangles' normals.
    void RecalculateNormals();
    // Tangents from positions, normals and UVs; w is the bitangent sign
    // (bitangent = cross(normal, tangent.xyz) * w).
    void RecalculateTangents();
    // Marks the mesh as finished; the data is already laid out for drawing.
    void Optimize() {}

    // Lets a builder that wrote through the span setters without changing positions
    // force a re-upload (used when a list is rewritten in place).
    void MarkModified() { MarkChanged(); }

private:
    void CountIndices();
    void ClearFacingGroups();
    void NoteFacingGroups();
    std::string _name;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uv;
    std::vector<Color> _colors;
    std::vector<glm::vec4> _tangents;
    std::vector<std::vector<std::uint32_t>> _subMeshes{1};
    Bounds _bounds;
    std::size_t _indexCount = 0;
    // Compact meshes. Mutable: a renderer lets the lists go from a mesh it draws.
    mutable PackedVertexList _packedVertices;
    mutable std::vector<PackedIndexList> _packedSubMeshes;
    std::vector<std::size_t> _subMeshCounts{0};  // index count of each sub-mesh, either kind
    glm::vec3 _packedOrigin{0.0f};
    std::size_t _packedCount = 0;
    bool _packed = false;
    bool _releaseAfterUpload = false;
    mutable bool _released = false;
    struct Facing {
        std::vector<FacingGroup> groups;
        std::vector<FacingStep> steps;
    };
    std::vector<Facing> _facing;  // by sub-mesh
    bool _hasFacingGroups = false;
};

}  // namespace Engine
