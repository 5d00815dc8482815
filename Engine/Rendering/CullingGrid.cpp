#include "Engine/Rendering/CullingGrid.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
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
    : _space(space), _origin(origin), _cellSize(cellSize), _cells(glm::max(cells, glm::ivec3(0))) {
    _blockCounts = (_cells + BlockCells - 1) / BlockCells;
    _blocks.resize(static_cast<std::size_t>(_blockCounts.x) * static_cast<std::size_t>(_blockCounts.y) *
                   static_cast<std::size_t>(_blockCounts.z));
    for (int z = 0; z < _blockCounts.z; ++z) {
        for (int y = 0; y < _blockCounts.y; ++y) {
            for (int x = 0; x < _blockCounts.x; ++x) {
                const glm::ivec3 first = glm::ivec3(x, y, z) * BlockCells;
                const glm::ivec3 last = glm::min(first + BlockCells, _cells);
                const glm::vec3 lo = origin + glm::vec3(first) * cellSize - margin;
                const glm::vec3 hi = origin + glm::vec3(last) * cellSize + margin;
                _blocks[static_cast<std::size_t>((z * _blockCounts.y + y) * _blockCounts.x + x)].box = Bounds::FromMinMax(lo, hi);
            }
        }
    }
    Grids().push_back(this);
}

CullingGrid::~CullingGrid() {
    // Renderers hold their grid, so none is listed any more.
    std::erase(Grids(), this);
}

const std::vector<CullingGrid*>& CullingGrid::all() { return Grids(); }

const Transform* CullingGrid::space() const {
    GameObject* go = _space.Get();
    return go ? &go->transform() : nullptr;
}

bool CullingGrid::Place(MeshRenderer& renderer, const std::shared_ptr<CullingGrid>& grid, const glm::ivec3& cell) {
    const bool inside = grid && glm::all(glm::greaterThanEqual(cell, glm::ivec3(0))) && glm::all(glm::lessThan(cell, grid->_cells));
    const bool listed = renderer._listIndex != MeshRenderer::Unlisted;
    // Moved between lists while listed, so it stays drawn.
    if (listed) renderer.Unlist();
    if (inside) {
        const glm::ivec3 b = cell / BlockCells;
        renderer._grid = grid;
        renderer._gridBlock = (b.z * grid->_blockCounts.y + b.y) * grid->_blockCounts.x + b.x;
    } else {
        renderer._grid.reset();
        renderer._gridBlock = -1;
    }
    if (listed) renderer.List();
    return inside;
}

void CullingGrid::Enlist(MeshRenderer& r) {
    auto& list = _blocks[static_cast<std::size_t>(r._gridBlock)].renderers;
    r._listIndex = list.size();
    list.push_back(&r);
    ++_listed;
}

void CullingGrid::Delist(MeshRenderer& r) {
    auto& list = _blocks[static_cast<std::size_t>(r._gridBlock)].renderers;
    list[r._listIndex] = list.back();
    list[r._listIndex]->_listIndex = r._listIndex;
    list.pop_back();
    --_listed;
}

}  // namespace Engine
