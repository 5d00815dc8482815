/*
 * Fills meshes with boxes and flat quads and computes atlas UV rectangles. Both shapes list each
 * face's corners in the same UV order, so one index pattern, 0 1 2 and 2 1 3, serves them all. The
 * corner and normal tables share one face order and must be changed together.
 */
#include "Engine/Rendering/Primitives.h"

#include <vector>

#include "Engine/Rendering/Mesh.h"

namespace Engine::Primitives {

const glm::vec3 CubeCorners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
const int CubeFaceCorners[6][4] = {{0, 3, 1, 2}, {5, 6, 4, 7}, {3, 7, 2, 6}, {1, 5, 0, 4}, {4, 7, 0, 3}, {1, 2, 5, 6}};
const glm::ivec3 CubeFaceNormals[6] = {{0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};

void Box(Mesh& mesh, const glm::vec3& min, const glm::vec3& max, const glm::vec4& uvRect) {
    const glm::vec4 faces[6] = {uvRect, uvRect, uvRect, uvRect, uvRect, uvRect};
    Box(mesh, min, max, faces);
}

glm::vec4 AtlasTile(int index, int tilesPerRow) {
    const float s = 1.0f / static_cast<float>(tilesPerRow);
    const float u = s * static_cast<float>(index % tilesPerRow);
    // Rows count down from the top while v grows upward: tile 5 with 4 per row is column 1, row 1,
    // giving (0.25, 0.5, 0.5, 0.75).
    const float v = 1.0f - s * static_cast<float>(index / tilesPerRow) - s;
    return {u, v, u + s, v + s};
}

// Each face gets its own four vertices, 24 in all, because normals and UVs differ at shared
// corners. Keep min at or below max on each axis: the normals are fixed, and a mirrored axis would
// reverse the winding.
void Box(Mesh& mesh, const glm::vec3& min, const glm::vec3& max, const glm::vec4 (&faceUv)[6]) {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> tris;
    for (int f = 0; f < 6; ++f) {
        const glm::vec4& r = faceUv[f];
        const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.w}, {r.z, r.y}, {r.z, r.w}};
        auto base = static_cast<std::uint32_t>(v.size());
        for (int i = 0; i < 4; ++i) {
            v.push_back(min + CubeCorners[CubeFaceCorners[f][i]] * (max - min));
            n.push_back(glm::vec3(CubeFaceNormals[f]));
            uv.push_back(corners[i]);
        }
        for (std::uint32_t k : {0u, 1u, 2u, 2u, 1u, 3u}) tris.push_back(base + k);
    }
    mesh.Clear();
    mesh.SetVertices(v);
    mesh.SetNormals(n);
    mesh.SetUVs(uv);
    mesh.SetTriangles(tris);
    // Tangents depend on the positions, UVs and triangles, so they come last.
    mesh.RecalculateTangents();
}

void PlaneXZ(Mesh& mesh, float size) {
    float h = size * 0.5f;
    std::vector<glm::vec3> v{{-h, 0, -h}, {-h, 0, h}, {h, 0, -h}, {h, 0, h}};
    std::vector<glm::vec3> n(4, glm::vec3(0, 1, 0));
    std::vector<glm::vec2> uv{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    mesh.Clear();
    mesh.SetVertices(v);
    mesh.SetNormals(n);
    mesh.SetUVs(uv);
    mesh.SetTriangles({0, 1, 2, 2, 1, 3});
    mesh.RecalculateTangents();
}

}  // namespace Engine::Primitives
