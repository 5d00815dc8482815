// The shape of a world for one game mode: chunk counts and size, draw distances,
// water line, creative slot naming. The boxes and sizes every consumer reads are
// derived once when the asset loads.
//
// Grid conventions: a cell spans [x, x+1) on each axis; a world position falls in
// cell floor(v + 0.0001); a chunk coordinate is the cell divided by ChunkDimension,
// truncated toward zero; cell and chunk indices are x + sx * (y + sy * z) in 16
// bits, so a chunk holds at most 65,536 cells and a world at most 65,536 chunks.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Math/Bounds.h"
#include "Scripts/Core/Worlds/Data/GameMode.h"

namespace Tolvarin::Core::Worlds::Data {

class AllBiomesData;
class DayNightCycleData;

class WorldSettingsData : public Engine::DataAsset {
public:
    // The most cells per chunk and chunks per world that 16-bit indices address.
    static constexpr long long MaxIndexedCount = 65536;

    Data::GameMode GameMode() const { return _gameMode; }
    // Null until the biome catalogue is authored.
    AllBiomesData* AllBiomes() const { return _allBiomes; }
    const glm::ivec3& ChunksCount() const { return _chunksCount; }
    const glm::ivec3& ChunkDimension() const { return _chunkDimension; }
    const glm::ivec3& ChunksDrawDistance() const { return _chunksDrawDistance; }
    const glm::ivec3& InitialDrawDistance() const { return _initialDrawDistance; }
    int WaterHeight() const { return _waterHeight; }

    const glm::ivec3& WorldSize() const { return _worldSize; }
    const glm::ivec3& WorldCentre() const { return _worldCentre; }
    const Engine::Bounds& WorldBounds() const { return _worldBounds; }
    const Engine::Bounds& RespawnBounds() const { return _respawnBounds; }
    const Engine::Bounds& NearEdgeBounds() const { return _nearEdgeBounds; }
    const glm::vec3& FogDistance() const { return _fogDistance; }

    int MaxSaveSlotsCount = 10;
    std::string SaveSlotFileNameFormat = "saveslot{0}";
    // Null when the asset names none (the sky then keeps a 3600 s day).
    Data::DayNightCycleData* DayNightCycleData = nullptr;

    void Read(const Engine::AssetReader& reader) override;
    void OnEnable() override;

private:
    Data::GameMode _gameMode = Data::GameMode::Survival;
    AllBiomesData* _allBiomes = nullptr;
    glm::ivec3 _chunksCount{26, 10, 26};
    glm::ivec3 _chunkDimension{16, 10, 16};
    glm::ivec3 _chunksDrawDistance{10, 5, 10};
    glm::ivec3 _initialDrawDistance{4, 4, 4};
    int _waterHeight = 0;
    glm::ivec3 _boundsOffset{10, 5, 10};

    glm::ivec3 _worldSize{0};
    glm::ivec3 _worldCentre{0};
    Engine::Bounds _worldBounds;
    Engine::Bounds _respawnBounds;
    Engine::Bounds _nearEdgeBounds;
    glm::vec3 _fogDistance{0.0f};
};

}  // namespace Tolvarin::Core::Worlds::Data
