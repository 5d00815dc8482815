#include "Scripts/Game/Generation/CreativeWorldGenerator.h"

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
        if (record.Index >= chunks.size()) continue;
        chunks[record.Index] = _world->CreateChunk(record.Index, record.Blocks);
    }
    worldModel.SetDudePosition(_playerSpawnPosition);
    return chunks;
}

ChunkArray CreativeWorldGenerator::GenerateWorldChunks(const WorldGrid& settings, int seed, int biomeNumber) {
    _worldSettings = settings;
    _playerSpawnPosition = glm::ivec3(static_cast<int>(std::floor(settings.RespawnBounds.center.x)), 0,
                                      static_cast<int>(std::floor(settings.RespawnBounds.center.z)));
    _random.Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    _chunks.clear();
    _chunks.resize(static_cast<std::size_t>(settings.ChunkCount()));
    if (!_biomes || !_world) {
        Engine::Log::Error("Creative world generator: no biome catalogue or no world to build for");
        return std::move(_chunks);
    }
    const WorldBiomeData& biome = _biomes->FindBiomeByType(biomeNumber);

    for (int x = 0; x < settings.WorldSize.x; ++x) {
        for (int z = 0; z < settings.WorldSize.z; ++z) {
            int topY = 0;
            const BlockData* surface = GenerateColumn(x, z, seed, biome, topY);
            const glm::ivec3 top(x, topY, z);
            if (surface && IsInGenerationBounds(top)) AddVegetation(top, seed, biome);
        }
    }
    RaiseSpawnAboveColumn();
    const glm::ivec3 s = _playerSpawnPosition;
    Engine::Log::Info("Player Spawn Position: (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ", " +
                      std::to_string(s.z) + ")");
    return std::move(_chunks);
}

const BlockData* CreativeWorldGenerator::GenerateColumn(int x, int z, int seed, const WorldBiomeData& biome, int& topY) {
    PlaceVoxel({x, 0, z}, biome.BedrockBlockData);
    const float n = Noise::OctavePerlin(static_cast<float>(x), static_cast<float>(z), seed, biome.NoiseSettings);
    const float r = Noise::Power(n * biome.NoiseSettings.RedistributionModifier, biome.NoiseSettings.Exponent);
    const int h = static_cast<int>(biome.MinGroundHeight + r * (biome.TerrainHeight - biome.MinGroundHeight));
    for (int y = 1; y < h; ++y) PlaceVoxel({x, y, z}, LodeBlock({x, y, z}, seed, biome, biome.SubSurfaceBlockData));
    const BlockData* surface = LodeBlock({x, h, z}, seed, biome, biome.SurfaceBlockData);
    PlaceVoxel({x, h, z}, surface);
    topY = h;
    return surface;
}

const BlockData* CreativeWorldGenerator::LodeBlock(glm::ivec3 v, int seed, const WorldBiomeData& biome,
                                                   const BlockData* fallback) const {
    if (!IsInGenerationBounds(v)) return fallback;
    const BlockData* result = fallback;
    for (const OreLodeData& lode : biome.Lodes) {
        if (v.y <= lode.HeightRange.Min || v.y >= lode.HeightRange.Max) continue;
        if (Noise::Get3DPerlin(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), seed,
                               lode.NoiseOffset, lode.Scale, lode.Threshold)) {
            result = lode.BlockData;
        }
    }
    return result;
}

void CreativeWorldGenerator::AddVegetation(glm::ivec3 top, int seed, const WorldBiomeData& biome) {
    OfferSpawn(top);
    const glm::vec3 size(_worldSettings.WorldSize);
    const float fx = static_cast<float>(top.x), fz = static_cast<float>(top.z);
    const glm::ivec3 above = top + glm::ivec3(0, 1, 0);
    for (const BiomeFloraData& flora : biome.Flora) {
        const float o = flora.Offset + static_cast<float>(seed) + 0.01f;
        const float zone = Perlin(flora.ZoneScale * ((o + fx) / size.x), flora.ZoneScale * ((o + fz) / size.z));
        if (zone <= flora.ZoneThreshold) continue;
        if (!flora.Blocks.empty()) {
            const std::size_t pick = flora.Blocks.size() == 1 ? 0 : static_cast<std::size_t>(_random.Range(0, static_cast<int>(flora.Blocks.size())));
            PlaceVoxel(above, flora.Blocks[pick]);
            OfferSpawn(above);
            return;
        }
        const float p = static_cast<float>(seed) + 0.01f;
        const float placement = Perlin(flora.PlacementScale * ((p + fx) / size.x), flora.PlacementScale * ((p + fz) / size.z));
        if (placement <= flora.PlacementThreshold) continue;
        const DesignBlockPresetData* preset = flora.Presets[static_cast<std::size_t>(_random.Range(0, static_cast<int>(flora.Presets.size())))];
        const auto orientation = static_cast<Core::Utils::GridOrientationType>(_random.Range(0, _gridOrientationEnumLength));
        for (const DesignBlockModel& block : preset->Blocks) {
            const glm::ivec3 cell = above + block.GetOrientedPosition(orientation);
            PlaceVoxel(cell, block.BlockData);
            OfferSpawn(cell);
        }
        return;
    }
}

void CreativeWorldGenerator::OfferSpawn(glm::ivec3 c) {
    if (c.x == _playerSpawnPosition.x && c.z == _playerSpawnPosition.z && _playerSpawnPosition.y < c.y)
        _playerSpawnPosition = c + glm::ivec3(0, 1, 0);
}

void CreativeWorldGenerator::RaiseSpawnAboveColumn() {
    // Offers alone can leave the spawn inside a trunk placed at the spawn height, so the
    // spawn goes one cell above the highest occupied cell of its column.
    const glm::ivec3 s = _playerSpawnPosition;
    for (int y = _worldSettings.WorldSize.y - 1; y >= s.y; --y) {
        const glm::ivec3 cell(s.x, y, s.z);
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

bool CreativeWorldGenerator::IsInGenerationBounds(glm::ivec3 v) const {
    const glm::vec3 lo = _worldSettings.RespawnBounds.min(), hi = _worldSettings.RespawnBounds.max();
    const float x = static_cast<float>(v.x), z = static_cast<float>(v.z);
    return x >= lo.x && x < hi.x && z >= lo.z && z < hi.z && v.y >= 0 && v.y < _worldSettings.WorldSize.y;
}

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
