/*
 * Groups a grid's cells into blocks, keeps one box per block, and marks which boxes a frustum
 * touches. Place gives a renderer its grid and block number; Look then refreshes the marks that
 * InSight reads, so it must run for a camera before its renderers are asked about. Each grid lists
 * itself for all() while it lives.
 */
#include "Engine/Rendering/CullingGrid.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Engine {
namespace {

std::vector<CullingGrid*>& Grids() {
    static std::vector<CullingGrid*> grids;
    return grids;
}

}  // namespace

CullingGrid::CullingGrid(GameObject* space, const glm::vec3& origin, const glm::vec3& cellSize, const glm::ivec3& cells,
                         float margin)
    : _space(space), _cells(glm::max(cells, glm::ivec3(0))) {
    // Rounds up so leftover cells get a block: 10 cells make (10 + 3) / 4 = 3 blocks, the last
    // trimmed to cells 8 and 9 by the min below.
    _blockCounts = (_cells + BlockCells - 1) / BlockCells;
    for (int z = 0; z < _blockCounts.z; ++z) {
        for (int y = 0; y < _blockCounts.y; ++y) {
            for (int x = 0; x < _blockCounts.x; ++x) {
                const glm::ivec3 first = glm::ivec3(x, y, z) * BlockCells;
                const glm::ivec3 last = glm::min(first + BlockCells, _cells);
                // Boxes are pushed with x running fastest, then y, then z; BlockOf must count the
                // same way.
                _boxes.push_back(Bounds::FromMinMax(origin + glm::vec3(first) * cellSize - margin,
                                                    origin + glm::vec3(last) * cellSize + margin));
            }
        }
    }
    // Every block counts as visible until the first Look.
    _inSight.assign(_boxes.size(), 1);
    Grids().push_back(this);
}

// Renderers hold their grid, so none is placed in it any more.
CullingGrid::~CullingGrid() { std::erase(Grids(), this); }

const std::vector<CullingGrid*>& CullingGrid::all() { return Grids(); }

int CullingGrid::BlockOf(const glm::ivec3& cell) const {
    const glm::ivec3 b = cell / BlockCells;
    // With 3 by 2 blocks per layer, cell (5, 4, 0) is in block (1, 1, 0), number (0 * 2 + 1) * 3 +
    // 1 = 4.
    return (b.z * _blockCounts.y + b.y) * _blockCounts.x + b.x;
}

void CullingGrid::Look(const Frustum& frustum) const {
    GameObject* space = _space.Get();
    // Without its space the grid's renderers are gone too; nothing is passed over.
    if (!space) {
        std::fill(_inSight.begin(), _inSight.end(), std::uint8_t{1});
        return;
    }
    const glm::mat4& toWorld = space->transform().localToWorldMatrix();
    for (std::size_t i = 0; i < _boxes.size(); ++i) _inSight[i] = frustum.Intersects(_boxes[i].Transformed(toWorld)) ? 1 : 0;
}

bool CullingGrid::Place(MeshRenderer& renderer, const std::shared_ptr<CullingGrid>& grid, const glm::ivec3& cell) {
    const bool inside = grid && glm::all(glm::greaterThanEqual(cell, glm::ivec3(0))) && glm::all(glm::lessThan(cell, grid->_cells));
    renderer._grid = inside ? grid : nullptr;
    renderer._gridBlock = inside ? grid->BlockOf(cell) : -1;
    renderer.NotePlace();
    return inside;
}

}  // namespace Engine
