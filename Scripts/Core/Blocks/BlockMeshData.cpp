/*
 * Reads and checks block meshes and works out whether a mesh closes its whole cell. Read and Init
 * both end in MeasureShape, which caches the answer that FillsCell returns, so FacesData changed
 * by any other route leaves that answer out of date.
 */
#include "Scripts/Core/Blocks/BlockMeshData.h"

#include <algorithm>
#include <array>

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Blocks {

ENGINE_REGISTER_ASSET(BlockMeshData);

void VertexData::Read(const Engine::AssetReader& r) {
    r.Field("Position", Position);
    r.Field("UV", UV);
    r.Field("Normal", Normal);
}

void FaceMeshData::Read(const Engine::AssetReader& r) {
    r.Optional("FaceName", FaceName);
    r.Field("Normal", Normal);
    r.Field("VerticesData", VerticesData);
    r.Field("Triangles", Triangles);
    for (int t : Triangles) {
        // With four vertices the valid indices are 0 to 3.
        if (t < 0 || t >= static_cast<int>(VerticesData.size())) r.Fail("Triangles", "refers to a vertex the face does not have");
    }
    if (Triangles.size() % 3 != 0) r.Fail("Triangles", "must hold three indices per triangle");
    if (VerticesData.size() > MaxVertices) r.Fail("VerticesData", "holds more than 16 vertices");
}

// Repeats the vertex and index limits for faces handed to Init, which do not pass through Read. An
// empty triangle list gets past Read's multiple-of-three test but is refused here.
bool FaceMeshData::IsDrawable() const {
    if (VerticesData.size() < 3 || VerticesData.size() > MaxVertices || Triangles.size() < 3) return false;
    for (int t : Triangles)
        if (t < 0 || t >= static_cast<int>(VerticesData.size())) return false;
    return true;
}

void BlockMeshData::Init(std::string meshName, std::vector<FaceMeshData> facesData) {
    MeshName = std::move(meshName);
    FacesData = std::move(facesData);
    MeasureShape();
}

void BlockMeshData::MeasureShape() {
    // Every vertex inside the cube, and each of the six sides covered by a face flat on it.
    std::array<bool, 6> covered{};
    for (const FaceMeshData& face : FacesData) {
        if (face.VerticesData.empty()) continue;
        // Starts inside out, so the first vertex sets both corners of the bounds.
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (const VertexData& v : face.VerticesData) {
            lo = glm::min(lo, v.Position);
            hi = glm::max(hi, v.Position);
        }
        if (glm::any(glm::lessThan(lo, glm::vec3(0.0f))) || glm::any(glm::greaterThan(hi, glm::vec3(1.0f)))) {
            // One vertex outside the cube settles it for the whole mesh, whatever the other faces
            // cover.
            _fillsCell = false;
            return;
        }
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            // The comparisons are exact: a corner at 0.999 does not reach the side.
            const bool spans = lo[u] == 0.0f && hi[u] == 1.0f && lo[w] == 0.0f && hi[w] == 1.0f;
            if (!spans || lo[axis] != hi[axis]) continue;
            // Slots go by axis, low side then high side, not in face order. A top face with bounds
            // (0,1,0) to (1,1,1) is flat on axis 1 at 1, so it sets slot 3.
            if (lo[axis] == 0.0f) covered[static_cast<std::size_t>(axis * 2)] = true;
            if (lo[axis] == 1.0f) covered[static_cast<std::size_t>(axis * 2 + 1)] = true;
        }
    }
    _fillsCell = std::all_of(covered.begin(), covered.end(), [](bool c) { return c; });
}

void BlockMeshData::Read(const Engine::AssetReader& r) {
    r.Optional("MeshName", MeshName);
    r.Field("FacesData", FacesData);
    // The neighbour test knows six directions only.
    if (FacesData.size() > 6) r.Fail("FacesData", "holds more than six faces");
    MeasureShape();
}

}  // namespace Tolvarin::Core::Blocks
