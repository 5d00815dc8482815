/*
 * Finds the grid cells whose corner lies inside a triangle mesh. Generate walks a box of cells and
 * asks IsInsideMesh about each corner, which compares the nearest hits of two calls to Cast. The
 * answer relies on triangles wound so that their normals point outward. Each cast walks the whole
 * triangle list, so the cost grows with cells times triangles.
 */
#include "Scripts/Game/Generation/MeshVoxelizator.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tolvarin::Game::Generation {

using Core::Worlds::GeneratedMeshModel;

namespace {

// Distance along the ray to the nearest triangle it crosses; frontOnly skips faces
// whose outward side looks along the ray.
std::optional<float> Cast(const GeneratedMeshModel& mesh, glm::vec3 origin, glm::vec3 dir, bool frontOnly) {
    std::optional<float> nearest;
    const auto& v = mesh.Vertices;
    for (std::size_t t = 0; t + 2 < mesh.Triangles.size(); t += 3) {
        const int i0 = mesh.Triangles[t], i1 = mesh.Triangles[t + 1], i2 = mesh.Triangles[t + 2];
        // A triangle with an index outside the vertex list is skipped, so it can't read out of
        // bounds.
        if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<std::size_t>(std::max({i0, i1, i2})) >= v.size()) continue;
        const glm::vec3 a = v[static_cast<std::size_t>(i0)], e1 = v[static_cast<std::size_t>(i1)] - a, e2 = v[static_cast<std::size_t>(i2)] - a;
        const glm::vec3 normal = glm::cross(e1, e2);
        if (frontOnly && glm::dot(normal, dir) >= 0.0f) continue;
        // Möller-Trumbore.
        const glm::vec3 p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        if (std::fabs(det) < 1e-8f) continue;
        const float inv = 1.0f / det;
        const glm::vec3 s = origin - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, e1);
        const float w = glm::dot(dir, q) * inv;
        if (w < 0.0f || u + w > 1.0f) continue;
        const float distance = glm::dot(e2, q) * inv;
        if (distance < 0.0f || distance > MeshVoxelizator::RayLength) continue;
        if (!nearest || distance < *nearest) nearest = distance;
    }
    return nearest;
}

}  // namespace

bool MeshVoxelizator::IsInsideMesh(const GeneratedMeshModel& mesh, glm::vec3 point) {
    const glm::vec3 dir(0.0f, 0.0f, -1.0f);
    const auto first = Cast(mesh, point, dir, false);
    if (!first) return false;
    // For a cube from z 0 to 1, a point at 0.5 meets only the bottom from behind, so front is
    // empty and the point is inside. From z 3 both casts give 2, and 2 > 2 is false: outside.
    const auto front = Cast(mesh, point, dir, true);
    if (!front) return true;
    return *front > *first;
}

std::vector<glm::ivec3> MeshVoxelizator::Generate(const GeneratedMeshModel& mesh, glm::vec3 offset, glm::ivec3 min, glm::ivec3 max) {
    std::vector<glm::ivec3> cells;
    // A max below min on any axis gives no cells. Subtracting offset takes the corner into mesh
    // space: with offset x 10, cell x 12 tests mesh x 2.
    for (int x = min.x; x <= max.x; ++x)
        for (int y = min.y; y <= max.y; ++y)
            for (int z = min.z; z <= max.z; ++z)
                if (IsInsideMesh(mesh, glm::vec3(x, y, z) - offset)) cells.emplace_back(x, y, z);
    return cells;
}

}  // namespace Tolvarin::Game::Generation
