// Renderers that each stay inside a known cell of a regular grid (the world's
// chunks): the render pipeline tests a block of cells against the camera once, and
// passes over every renderer in a block out of sight without looking at it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Math/Bounds.h"

namespace Engine {

class GameObject;
class MeshRenderer;
class Transform;
struct Frustum;

class CullingGrid {
public:
    // Cells of cellSize from origin, in the space of the space object's transform; each
    // cell's box is grown by margin on every side for meshes that reach past their cell.
    CullingGrid(GameObject* space, const glm::vec3& origin, const glm::vec3& cellSize, const glm::ivec3& cells,
                float margin);
    ~CullingGrid();
    CullingGrid(const CullingGrid&) = delete;
    CullingGrid& operator=(const CullingGrid&) = delete;

    // Cells are taken in blocks of this many per axis, each tested as one box.
    static constexpr int BlockCells = 4;

    // The renderer's mesh stays, in the grid's space, inside that cell's box for as long
    // as it is in the grid. A cell outside the grid is refused (false): the renderer is
    // then culled on its own, as any other.
    static bool Place(MeshRenderer& renderer, const std::shared_ptr<CullingGrid>& grid, const glm::ivec3& cell);

    int blockCount() const { return static_cast<int>(_boxes.size()); }
    // Marks the blocks the frustum may see (once per camera, before the renderers).
    void Look(const Frustum& frustum) const;
    bool InSight(int block) const { return _inSight[static_cast<std::size_t>(block)] != 0; }

    // Every live grid, for the render pipeline.
    static const std::vector<CullingGrid*>& all();

private:
    int BlockOf(const glm::ivec3& cell) const;

    Ref<GameObject> _space;
    glm::ivec3 _cells{0}, _blockCounts{0};
    std::vector<Bounds> _boxes;  // by block, in the grid's space
    mutable std::vector<std::uint8_t> _inSight;
};

}  // namespace Engine
