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

// A run of a sub-mesh's triangles that all look one way along an axis (+x, -x, +y,
// -y, +z, -z), or any way: a camera behind every one of them can skip the run.
constexpr std::uint8_t AnyFacing = 6;
constexpr std::size_t FacingGroupCount = 7;
struct FacingGroup {
    std::uint32_t first = 0, count = 0;  // indices within the sub-mesh
    std::uint8_t facing = AnyFacing;
    glm::vec3 lo{3.0e38f}, hi{-3.0e38f};  // the box of its triangles, in the mesh's space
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

    // The facing groups of one sub-mesh (the others have none); dropped with the lists.
    void SetFacingGroups(int subMesh, std::span<const FacingGroup> groups);
    std::span<const FacingGroup> FacingGroups(int subMesh) const {
        return subMesh == _facingSubMesh ? std::span<const FacingGroup>(_facingGroups) : std::span<const FacingGroup>();
    }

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
    int _facingSubMesh = -1;
    std::vector<FacingGroup> _facingGroups;
};

}  // namespace Engine
