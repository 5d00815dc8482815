// Renderers that each stay inside a known cell of a regular grid (the world's
// chunks): the render pipeline tests a block of cells against the camera before it
// looks at any renderer in it, so the many that are out of sight cost nothing each.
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

    struct Block {
        Bounds box;                           // in the grid's space
        std::vector<MeshRenderer*> renderers;  // the enabled ones on active objects
    };
    const std::vector<Block>& blocks() const { return _blocks; }
    std::size_t listedCount() const { return _listed; }
    // The transform boxes are in, or null once its object is gone (and the grid's renderers with it).
    const Transform* space() const;

    // Every live grid, for the render pipeline.
    static const std::vector<CullingGrid*>& all();

private:
    friend class MeshRenderer;
    void Enlist(MeshRenderer& r);
    void Delist(MeshRenderer& r);

    Ref<GameObject> _space;
    glm::ivec3 _blockCounts{0};
    std::vector<Block> _blocks;
    glm::vec3 _origin{0.0f}, _cellSize{1.0f};
    glm::ivec3 _cells{0};
    std::size_t _listed = 0;
};

}  // namespace Engine
