// Creative terrain: column by column from octave Perlin noise (bedrock, sub-surface
// with ore lodes, surface), flora and tree presets above it, and the first spawn
// point. Deterministic for a seed, biome and world shape.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Random.h"
#include "Scripts/Core/Worlds/IWorldGenerator.h"
#include "Scripts/Core/Worlds/WorldGrid.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Game/Generation/GenerationNoise.h"

namespace Tolvarin::Core::Worlds { class World; }

namespace Tolvarin::Game::Generation {

using namespace Core::Worlds::Data;
using Core::Items::BlockData;

class CreativeWorldGenerator : public Engine::Component, public Core::Worlds::IWorldGenerator {
public:
    Core::Worlds::World* _world = nullptr;
    const AllBiomesData* _biomes = nullptr;
    int _defaultSeed = 7;
    WorldBiomeType _defaultBiome = WorldBiomeType::Meadow;

    Core::Worlds::ChunkArray GenerateSavedWorld(const Core::Worlds::WorldGrid& settings,
                                                Core::Worlds::WorldModel& worldModel) override;
    Core::Worlds::ChunkArray GenerateDefault(const Core::Worlds::WorldGrid& settings) override;

    glm::ivec3 PlayerSpawnPosition() const { return _playerSpawnPosition; }

private:
    Core::Worlds::ChunkArray GenerateWorldChunks(const Core::Worlds::WorldGrid& settings, int seed, int biomeNumber);
    // Passes, one column at a time.
    const BlockData* GenerateColumn(int x, int z, int seed, const WorldBiomeData& biome, int& topY);
    void AddVegetation(glm::ivec3 top, int seed, const WorldBiomeData& biome);
    const BlockData* LodeBlock(int y, const WorldBiomeData& biome, const BlockData* fallback);
    // Writes cells y0..y0+count-1 of one column, chunk by chunk.
    void PlaceColumn(int x, int y0, int z, const BlockData* const* blocks, int count);
    void OfferSpawn(glm::ivec3 cell);
    void RaiseSpawnAboveColumn();
    void PlaceVoxel(glm::ivec3 v, const BlockData* block);
    bool IsInGenerationBounds(glm::ivec3 v) const;

    Core::Worlds::WorldGrid _worldSettings;
    Core::Worlds::ChunkArray _chunks;
    std::vector<LodeNoise> _lodes;  // the biome's lodes, in its order
    std::vector<const BlockData*> _column;
    bool _columnInBounds = false;
    glm::ivec3 _playerSpawnPosition{0};
    static constexpr int _gridOrientationEnumLength = 4;
    Engine::RandomGenerator _random;
};

}  // namespace Tolvarin::Game::Generation
