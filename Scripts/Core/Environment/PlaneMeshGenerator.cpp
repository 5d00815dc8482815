/*
 * Builds a flat grid of vertices row by row along Z, joins them into triangles, and gives the
 * result to the mesh filter and the collider. Build only fills the mesh it is handed, so it works
 * without a component; Generate calls it with the component's fields.
 */
#include "Scripts/Core/Environment/PlaneMeshGenerator.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"

namespace Tolvarin::Core::Environment {

void PlaneMeshGenerator::Build(Engine::Mesh& mesh, float squareSize, int resolution, glm::vec2 pivot) {
    const int n = std::max(resolution, 1);
    const float s = squareSize;
    const float step = s / static_cast<float>(n);
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    vertices.reserve(static_cast<std::size_t>((n + 1) * (n + 1)));
    uvs.reserve(vertices.capacity());
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            // The pivot is a fraction of the side: at 0.5 a square of size 10 runs from -5 to 5,
            // at 0 it starts at the origin.
            vertices.emplace_back(step * static_cast<float>(j) - s * pivot.x, 0.0f, step * static_cast<float>(i) - s * pivot.y);
            uvs.emplace_back(static_cast<float>(j) / static_cast<float>(n), static_cast<float>(i) / static_cast<float>(n));
        }
    }
    std::vector<std::uint32_t> triangles;
    triangles.reserve(static_cast<std::size_t>(n * n * 6));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // A row has one vertex more than it has quads. With n = 2, the quad at i = 1, j = 0
            // has b = 3 and row = 3, giving the triangles 3, 6, 4 and 6, 7, 4.
            const auto b = static_cast<std::uint32_t>(i * (n + 1) + j);
            const auto row = static_cast<std::uint32_t>(n + 1);
            // Both triangles wind the same way, with their edge cross product pointing to +Y;
            // another order would turn the face over.
            triangles.insert(triangles.end(), {b, b + row, b + 1, b + row, b + row + 1, b + 1});
        }
    }
    // Emptied first, so a reused mesh keeps no triangles that point past a smaller vertex set.
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetUVs(uvs);
    mesh.SetTriangles(std::span<const std::uint32_t>(triangles));
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    // Comes last because tangents are derived from the normals and UVs.
    mesh.RecalculateTangents();
}

void PlaneMeshGenerator::Generate() {
    // A new mesh each time, so whoever still holds the previous one doesn't see it change.
    auto mesh = std::make_shared<Engine::Mesh>("PlaneMesh");
    Build(*mesh, _squareSize, _resolution, _pivot);
    if (_meshFilter) _meshFilter->SetSharedMesh(mesh);
    if (_meshCollider) _meshCollider->SetSharedMesh(mesh);
}

void PlaneMeshGenerator::Clear() {
    if (_meshFilter) _meshFilter->SetSharedMesh(nullptr);
}

}  // namespace Tolvarin::Core::Environment
