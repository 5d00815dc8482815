// The streaming half of World: which chunks are shown around the player, in what
// order they are built, and the one-build-per-frame render queue.
#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Core/Worlds/ChunkVisualEntity.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"

namespace Tolvarin::Core::Worlds {

void World::Update() {
    // A lost GL context took the chunk meshes whose CPU copies had gone after upload.
    if (Engine::Renderer::ContextLosses() != _contextLosses) {
        _contextLosses = Engine::Renderer::ContextLosses();
        RebuildReleasedMeshes();
    }
    if (_targetPlayer) {
        _playerCurrentChunkCoord = _worldSettings.ChunkCoordOfCell(WorldGrid::FloorToCell(_targetPlayer->position()));
        if (_playerCurrentChunkCoord != _playerLastChunkCoord) {
            _playerLastChunkCoord = _playerCurrentChunkCoord;
            ShowChunks(_playerCurrentChunkCoord, _worldSettings.ChunksDrawDistance, false);
        }
    }
    RenderQueue();
}

void World::RebuildReleasedMeshes() {
    for (int i = 0; i < _worldSettings.ChunkCount(); ++i) {
        WorldChunk* chunk = ChunkAt(i);
        // A hidden chunk is only marked, and is built when shown again.
        if (chunk && chunk->Visual() && chunk->Visual()->RenderMesh().cpuListsReleased()) chunk->Render();
    }
}

void World::RenderQueue() {
    if (_chunksRenderQueue.empty()) return;
    WorldChunk* chunk = _chunksRenderQueue.front();
    _chunksRenderQueue.pop_front();
    if (chunk->ShouldRender()) chunk->Render();
}

void World::ShowColumn(std::vector<std::uint16_t>& shown, glm::ivec3 p, int column, int row, int dy, bool immediate) {
    for (int y = -dy; y <= dy; ++y) ShowChunk(shown, {p.x + column, p.y + y, p.z + row}, immediate);
}

void World::ShowChunks(glm::ivec3 p, glm::ivec3 d, bool immediate) {
    std::vector<std::uint16_t>& shown = _shownScratch;
    shown.clear();
    _stillInLastShown.resize(static_cast<std::size_t>(_worldSettings.ChunkCount()), 0);
    ShowColumn(shown, p, 0, 0, d.y, immediate);
    for (int r = 1; r <= d.x && r <= d.z; ++r) {
        glm::ivec2 offset(r, r);
        for (const glm::ivec2& direction : _checkDirections) {
            for (int step = 0; step < 2 * r; ++step) {
                ShowColumn(shown, p, offset.x, offset.y, d.y, immediate);
                offset += direction;
            }
        }
    }
    for (std::uint16_t index : _lastShownChunks) {
        if (!_stillInLastShown[index]) continue;
        _stillInLastShown[index] = 0;
        if (WorldChunk* chunk = ChunkAt(index)) chunk->Hide();
    }
    for (std::uint16_t index : shown) _stillInLastShown[index] = 1;
    std::swap(_lastShownChunks, _shownScratch);
}

void World::ShowChunk(std::vector<std::uint16_t>& shown, glm::ivec3 coord, bool immediate) {
    if (!_worldSettings.IsChunkCoordInside(coord)) return;
    const std::uint16_t index = _worldSettings.ChunkIndex(coord);
    WorldChunk* chunk = ChunkAt(index);
    if (!chunk) return;
    // Flags instead of list removal: a pass visits thousands of chunks.
    _stillInLastShown[index] = 0;
    chunk->Show();
    shown.push_back(index);
    if (immediate) {
        chunk->Render();
    } else if (chunk->ShouldRender()) {
        _chunksRenderQueue.push_back(chunk);
    }
}

}  // namespace Tolvarin::Core::Worlds
