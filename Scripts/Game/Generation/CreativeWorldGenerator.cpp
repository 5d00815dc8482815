/*
 * Builds a world's chunks from a seed and a biome, one column at a time: a noise height, then
 * bedrock, sub-surface with ore lodes and surface, then at most one plant. Settings, chunks,
 * lodes, random generator and spawn are members that GenerateWorldChunks resets before the helpers
 * use them. Random draws follow the order of the columns, so changing the loops or adding a draw
 * changes the world a seed gives. The spawn rises as cells are placed and is settled after the
 * last column. A saved world is generated the same way, then overlaid with its stored chunks.
 */
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Math/Noise.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Generation/GenerationNoise.h"

namespace Tolvarin::Game::Generation {

using Core::Worlds::ChunkArray;
using Core::Worlds::WorldGrid;
using Core::Worlds::WorldModel;
using Engine::Noise::Perlin;

ChunkArray CreativeWorldGenerator::GenerateDefault(const WorldGrid& settings) {
    return GenerateWorldChunks(settings, _defaultSeed, static_cast<int>(_defaultBiome));
}

ChunkArray CreativeWorldGenerator::GenerateSavedWorld(const WorldGrid& settings, WorldModel& worldModel) {
    ChunkArray chunks = GenerateWorldChunks(settings, worldModel.Seed, worldModel.BiomeTypeNumber);
    // Stored chunks replace generated ones whole; the replaced chunk takes its object with it.
    for (const auto& record : worldModel.Chunks) {
        // A record whose index lies beyond this grid is skipped, since there is no slot for it.
        if (record.Index >= chunks.size()) continue;
        chunks[record.Index] = _world->CreateChunk(record.Index, record.Blocks);
    }
    // This spawn was worked out from the generated terrain, before the stored chunks went in.
    worldModel.SetDudePosition(_playerSpawnPosition);
    return chunks;
}

ChunkArray CreativeWorldGenerator::GenerateWorldChunks(const WorldGrid& settings, int seed, int biomeNumber) {
    _worldSettings = settings;
    // Floor and not a plain cast, which rounds towards zero: a centre of -0.5 belongs to cell -1,
    // not 0. The height starts at 0 and is raised later.
    _playerSpawnPosition = glm::ivec3(static_cast<int>(std::floor(settings.RespawnBounds.center.x)), 0,
                                      static_cast<int>(std::floor(settings.RespawnBounds.center.z)));
    // Going through 32 bits first stops a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    _random.Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    _chunks.clear();
    // Clearing first matters, as resizing alone would keep old chunks. The slots start empty, and
    // a chunk is created when a cell in it is first written.
    _chunks.resize(static_cast<std::size_t>(settings.ChunkCount()));
    if (!_biomes || !_world) {
        Engine::Log::Error("Creative world generator: no biome catalogue or no world to build for");
        return std::move(_chunks);
    }
    const WorldBiomeData& biome = _biomes->FindBiomeByType(biomeNumber);
    const int extent = std::max({settings.WorldSize.x, settings.WorldSize.y, settings.WorldSize.z});
    _lodes.clear();
    // A lode holds the heights strictly inside its range (read from data: kept in 64 bits).
    const long long worldTop = settings.WorldSize.y - 1;
    for (const OreLodeData& lode : biome.Lodes) {
        // A range of 10 to 20 gives heights 11 to 19. With a world height of 64, a minimum of 100
        // gives first 64 and last 63, an empty range. Adding 1 in 64 bits cannot overflow even for
        // the largest int.
        const long long first = std::clamp(static_cast<long long>(lode.HeightRange.Min) + 1, 0ll, worldTop + 1);
        const long long last = std::clamp(static_cast<long long>(lode.HeightRange.Max) - 1, -1ll, worldTop);
        _lodes.emplace_back(seed, lode.NoiseOffset, lode.Scale, lode.Threshold, extent, static_cast<int>(first),
                            static_cast<int>(last));
    }

    for (int x = 0; x < settings.WorldSize.x; ++x) {
        for (int z = 0; z < settings.WorldSize.z; ++z) {
            int topY = 0;
            const BlockData* surface = GenerateColumn(x, z, seed, biome, topY);
            const glm::ivec3 top(x, topY, z);
            if (surface && IsInGenerationBounds(top)) AddVegetation(top, seed, biome);
        }
    }
    // Waits for all the columns, because a plant rooted in a neighbouring column can reach over
    // the spawn.
    RaiseSpawnAboveColumn();
    const glm::ivec3 s = _playerSpawnPosition;
    Engine::Log::Info("Player Spawn Position: (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ", " +
                      std::to_string(s.z) + ")");
    // A member isn't moved on return by itself; without the move the whole array would have to be
    // copied.
    return std::move(_chunks);
}

const BlockData* CreativeWorldGenerator::GenerateColumn(int x, int z, int seed, const WorldBiomeData& biome, int& topY) {
    const float n = Noise::OctavePerlin(static_cast<float>(x), static_cast<float>(z), seed, biome.NoiseSettings);
    const float r = Noise::Power(n * biome.NoiseSettings.RedistributionModifier, biome.NoiseSettings.Exponent);
    // With a minimum of 20, a terrain height of 60 and r at 0.25, h is 20 + 0.25 * 40 = 30.
    const int h = static_cast<int>(biome.MinGroundHeight + r * (biome.TerrainHeight - biome.MinGroundHeight));
    _columnInBounds = IsInGenerationBounds({x, 0, z});
    // Must come before any LodeBlock call for this column, since Hits takes only y and relies on
    // the x and z set here.
    if (_columnInBounds) LodeNoise::StartColumns(_lodes, x, z);
    // Bedrock, the sub-surface with its lodes, then the surface: cells 0..h, bottom up;
    // cells above the world box would be dropped, so they are not computed.
    const int last = std::min(h, _worldSettings.WorldSize.y - 1);
    // The surface is tested against the lodes too, so ore can show at ground level.
    const BlockData* surface = LodeBlock(h, biome, biome.SurfaceBlockData);
    // At least one cell, so a column gets its bedrock even when h is negative: for h = -3 the size
    // is 1.
    _column.assign(static_cast<std::size_t>(std::max(last, 0) + 1), nullptr);
    _column[0] = biome.BedrockBlockData;
    for (int y = 1; y <= last; ++y)
        _column[static_cast<std::size_t>(y)] = y < h ? LodeBlock(y, biome, biome.SubSurfaceBlockData) : surface;
    PlaceColumn(x, 0, z, _column.data(), static_cast<int>(_column.size()));
    // A surface at or below the bedrock goes over it.
    if (h <= 0) PlaceVoxel({x, h, z}, surface);
    // Not clipped to the world; a top above it fails the caller's bounds check, and nothing is
    // planted there.
    topY = h;
    return surface;
}

const BlockData* CreativeWorldGenerator::LodeBlock(int y, const WorldBiomeData& biome, const BlockData* fallback) {
    if (!_columnInBounds || y < 0 || y >= _worldSettings.WorldSize.y) return fallback;
    // The last lode that holds the cell wins, so test from the last one down.
    for (std::size_t i = biome.Lodes.size(); i-- > 0;) {
        const OreLodeData& lode = biome.Lodes[i];
        // Both ends are excluded, matching the range given to the lode at the same index in
        // _lodes. The two lists must stay in the same order.
        if (y <= lode.HeightRange.Min || y >= lode.HeightRange.Max) continue;
        if (_lodes[i].Hits(y)) return lode.BlockData;
    }
    return fallback;
}

// Entry i of blocks is the cell at y0 + i, and a null entry clears its cell.
void CreativeWorldGenerator::PlaceColumn(int x, int y0, int z, const BlockData* const* blocks, int count) {
    const glm::ivec3 size = _worldSettings.WorldSize, dim = _worldSettings.ChunkDimension;
    if (x < 0 || z < 0 || x >= size.x || z >= size.z) return;
    // Clip to the world box, as PlaceVoxel does cell by cell.
    int first = std::max(y0, 0), last = std::min(y0 + count, size.y);
    // One pass per chunk, so the chunk is looked up once and not for each cell. With chunks 16
    // high, 40 cells from 0 go in as 0 to 15, 16 to 31 and 32 to 39.
    while (first < last) {
        const glm::ivec3 cell(x, first, z);
        const std::size_t index = _worldSettings.ChunkIndex(_worldSettings.ChunkCoordOfCell(cell));
        if (index >= _chunks.size()) return;
        auto& chunk = _chunks[index];
        if (!chunk) chunk = _world->CreateChunk(static_cast<int>(index), {});
        const int top = std::min(last, chunk->GlobalPosition.y + dim.y);
        int at = _worldSettings.CellIndex(cell - chunk->GlobalPosition);
        // Stepping by dim.x relies on CellIndex putting the cell above exactly one row of x
        // further on; a change of that layout must be matched here.
        for (int y = first; y < top; ++y, at += dim.x) {
            const BlockData* block = blocks[y - y0];
            if (block) chunk->SetBlockCell(at, block, Core::Utils::GridOrientationType::Forward);
            else chunk->ClearCell(at);
        }
        first = top;
    }
}

void CreativeWorldGenerator::AddVegetation(glm::ivec3 top, int seed, const WorldBiomeData& biome) {
    // The ground is offered first, so the spawn rises above it even where nothing grows.
    OfferSpawn(top);
    const glm::vec3 size(_worldSettings.WorldSize);
    const float fx = static_cast<float>(top.x), fz = static_cast<float>(top.z);
    const glm::ivec3 above = top + glm::ivec3(0, 1, 0);
    // The zone values of the first four rules at once; they have no side effects.
    Engine::Noise::Axis zx[4], zz[4];
    const Engine::Noise::Axis* const px[4] = {&zx[0], &zx[1], &zx[2], &zx[3]};
    const Engine::Noise::Axis* const pz[4] = {&zz[0], &zz[1], &zz[2], &zz[3]};
    float zones[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const std::size_t batched = std::min<std::size_t>(4, biome.Flora.size());
    if (batched > 0) {
        for (std::size_t i = 0; i < 4; ++i) {
            // Spare lanes repeat the last rule: with two rules, lanes 2 and 3 copy rule 1 and
            // their results are not read.
            const BiomeFloraData& flora = biome.Flora[std::min(i, batched - 1)];
            const float o = flora.Offset + static_cast<float>(seed) + 0.01f;
            zx[i] = Engine::Noise::Split(flora.ZoneScale * ((o + fx) / size.x));
            zz[i] = Engine::Noise::Split(flora.ZoneScale * ((o + fz) / size.z));
        }
        Engine::Noise::Perlin4(px, pz, zones);
    }
    for (std::size_t i = 0; i < biome.Flora.size(); ++i) {
        const BiomeFloraData& flora = biome.Flora[i];
        // Must stay the same formula as in the batch above, or the first four rules would sample
        // different noise from the rest.
        const float o = flora.Offset + static_cast<float>(seed) + 0.01f;
        const float zone = i < batched ? zones[i] : Perlin(flora.ZoneScale * ((o + fx) / size.x), flora.ZoneScale * ((o + fz) / size.z));
        // Rules are tried in order and the first that plants ends the method, so their order in
        // the biome is their priority.
        if (zone <= flora.ZoneThreshold) continue;
        if (!flora.Blocks.empty()) {
            // A single block takes no random draw. Drawing here anyway would shift every later
            // choice in the world.
            const std::size_t pick = flora.Blocks.size() == 1 ? 0 : static_cast<std::size_t>(_random.Range(0, static_cast<int>(flora.Blocks.size())));
            PlaceVoxel(above, flora.Blocks[pick]);
            OfferSpawn(above);
            return;
        }
        const float p = static_cast<float>(seed) + 0.01f;
        // The rule's offset is left out, so rules with equal placement scales share the same
        // placement pattern.
        const float placement = Perlin(flora.PlacementScale * ((p + fx) / size.x), flora.PlacementScale * ((p + fz) / size.z));
        if (placement <= flora.PlacementThreshold) continue;
        const DesignBlockPresetData* preset = flora.Presets[static_cast<std::size_t>(_random.Range(0, static_cast<int>(flora.Presets.size())))];
        const auto orientation = static_cast<Core::Utils::GridOrientationType>(_random.Range(0, _gridOrientationEnumLength));
        for (const DesignBlockModel& block : preset->Blocks) {
            // Presets can spread into neighbouring columns; one generated later writes its terrain
            // over whatever lies at or below its surface.
            const glm::ivec3 cell = above + block.GetOrientedPosition(orientation);
            PlaceVoxel(cell, block.BlockData);
            OfferSpawn(cell);
        }
        return;
    }
}

void CreativeWorldGenerator::OfferSpawn(glm::ivec3 c) {
    // The spawn only rises. An offer at 30 lifts it from 0 to 31, but a following offer at 31
    // changes nothing, which RaiseSpawnAboveColumn settles at the end.
    if (c.x == _playerSpawnPosition.x && c.z == _playerSpawnPosition.z && _playerSpawnPosition.y < c.y)
        _playerSpawnPosition = c + glm::ivec3(0, 1, 0);
}

void CreativeWorldGenerator::RaiseSpawnAboveColumn() {
    // Offers alone can leave the spawn inside a trunk placed at the spawn height, so the
    // spawn goes one cell above the highest occupied cell of its column.
    const glm::ivec3 s = _playerSpawnPosition;
    // Going from the top down, the first occupied cell is the highest; if there is none, the spawn
    // stays as it is.
    for (int y = _worldSettings.WorldSize.y - 1; y >= s.y; --y) {
        const glm::ivec3 cell(s.x, y, s.z);
        // Must precede the chunk lookup, whose index is used unchecked; the spawn column itself
        // may lie outside the world.
        if (!_worldSettings.IsInWorldBox(cell)) continue;
        const glm::ivec3 coord = _worldSettings.ChunkCoordOfCell(cell);
        const auto& chunk = _chunks[_worldSettings.ChunkIndex(coord)];
        if (!chunk) continue;
        if (chunk->CellAt(_worldSettings.CellIndex(cell - chunk->GlobalPosition)).Kind != Core::Worlds::CellKind::Empty) {
            _playerSpawnPosition.y = y + 1;
            return;
        }
    }
}

// The upper edges are excluded, so bounds from 0 to 16 accept cells 0 to 15. Height is tested
// against the world, not the respawn bounds.
bool CreativeWorldGenerator::IsInGenerationBounds(glm::ivec3 v) const {
    const glm::vec3 lo = _worldSettings.RespawnBounds.min(), hi = _worldSettings.RespawnBounds.max();
    const float x = static_cast<float>(v.x), z = static_cast<float>(v.z);
    return x >= lo.x && x < hi.x && z >= lo.z && z < hi.z && v.y >= 0 && v.y < _worldSettings.WorldSize.y;
}

// Cells outside the world are dropped silently, so plants may overhang its edge. A null block
// clears the cell.
void CreativeWorldGenerator::PlaceVoxel(glm::ivec3 v, const BlockData* block) {
    if (!_worldSettings.IsInWorldBox(v)) return;
    const std::size_t index = _worldSettings.ChunkIndex(_worldSettings.ChunkCoordOfCell(v));
    if (index >= _chunks.size()) return;
    auto& chunk = _chunks[index];
    if (!chunk) chunk = _world->CreateChunk(static_cast<int>(index), {});
    const int cell = _worldSettings.CellIndex(v - chunk->GlobalPosition);
    if (block) chunk->SetBlockCell(cell, block, Core::Utils::GridOrientationType::Forward);
    else chunk->ClearCell(cell);
}

}  // namespace Tolvarin::Game::Generation
