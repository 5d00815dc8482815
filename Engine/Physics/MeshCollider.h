// Solid geometry from a generated mesh: a chunk's collider mesh, a ground plane.
// Switch it off with SetEnabled(false) or by giving it an empty mesh.
// NOTE: moves and overlaps meet each triangle as the box around it, which is exact
// for the axis-aligned faces of block meshes; rays meet the triangles themselves.
// The mesh follows its object's position only (chunk objects sit at the origin).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "Engine/Physics/Collider.h"

namespace Engine {

class Mesh;

class MeshCollider : public Collider {
public:
    // Copies the triangles of every sub-mesh.
    void SetSharedMesh(const std::shared_ptr<const Mesh>& mesh);
    // False (logged, collider emptied) when an index is outside the vertices.
    bool SetTriangles(std::span<const glm::vec3> vertices, std::span<const int> indices);
    void Clear();
    int triangleCount() const { return static_cast<int>(_corners.size() / 3); }

    Bounds bounds() const override;
    void CollectShapes(const glm::vec3& lo, const glm::vec3& hi, std::vector<PhysicsShape>& out) const override;
    bool RaycastLocal(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                      ShapeMath::RayResult& out) const override;

private:
    void Rebuild();
    // Calls visit(triangle) once for each triangle whose box may meet [lo, hi] (local space).
    template <class Visit>
    void ForEachNear(const glm::vec3& lo, const glm::vec3& hi, Visit&& visit) const;

    std::vector<glm::vec3> _corners;  // three per triangle, local space
    std::vector<glm::vec3> _boxLo, _boxHi;
    glm::vec3 _lo{0.0f}, _hi{0.0f};
    // Columns over x and z, each listing the triangles whose box reaches it.
    float _column = 1.0f;
    int _columnsX = 0, _columnsZ = 0;
    std::vector<std::uint32_t> _columnStart, _columnItems;
    mutable std::vector<std::uint32_t> _seen;
    mutable std::uint32_t _visit = 0;
};

}  // namespace Engine
