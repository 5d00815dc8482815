/*
 * Loads a world's dimensions from an asset, refuses values the 16-bit indices or int arithmetic
 * can't hold, and derives the boxes and distances that the getters return. Read must come before
 * OnEnable: the first fills and checks the chunk settings, the second only computes from them.
 * Changing a chunk count or dimension afterwards would leave the derived values stale until
 * OnEnable runs again.
 */
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"

#include <limits>

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"

namespace Tolvarin::Core::Worlds::Data {

ENGINE_REGISTER_ASSET(WorldSettingsData);

namespace {

// Widens each factor before multiplying, so a product past the int range still compares correctly:
// 2048 x 2048 x 1024 is 2^32, which 32-bit arithmetic would wrap to 0 and let through the limit.
long long Volume(const glm::ivec3& v) {
    return static_cast<long long>(v.x) * static_cast<long long>(v.y) * static_cast<long long>(v.z);
}

bool AllPositive(const glm::ivec3& v) { return v.x > 0 && v.y > 0 && v.z > 0; }

}  // namespace

void WorldSettingsData::Read(const Engine::AssetReader& reader) {
    reader.Optional("GameMode", _gameMode);
    if (_gameMode != Data::GameMode::Survival && _gameMode != Data::GameMode::Creative) reader.Fail("GameMode", "must be 0 or 1");
    reader.Optional("AllBiomes", _allBiomes);
    reader.Optional("DayNightCycleData", DayNightCycleData);
    reader.Optional("ChunksCount", _chunksCount);
    reader.Optional("ChunkDimension", _chunkDimension);
    reader.Optional("ChunksDrawDistance", _chunksDrawDistance);
    reader.Optional("InitialDrawDistance", _initialDrawDistance);
    reader.Optional("WaterHeight", _waterHeight);
    reader.Optional("_boundsOffset", _boundsOffset);
    reader.Optional("MaxSaveSlotsCount", MaxSaveSlotsCount);
    reader.Optional("SaveSlotFileNameFormat", SaveSlotFileNameFormat);

    // Cell and chunk indices are 16-bit (chunk files name chunks by them): larger
    // settings would alias cells, so they are refused here rather than corrupt a save.
    if (!AllPositive(_chunksCount)) reader.Fail("ChunksCount", "must be at least 1 on every axis");
    if (!AllPositive(_chunkDimension)) reader.Fail("ChunkDimension", "must be at least 1 on every axis");
    if (Volume(_chunkDimension) > MaxIndexedCount) {
        reader.Fail("ChunkDimension", "holds " + std::to_string(Volume(_chunkDimension)) +
                                          " cells per chunk; 16-bit cell indices address at most 65536");
    }
    if (Volume(_chunksCount) > MaxIndexedCount) {
        reader.Fail("ChunksCount", "holds " + std::to_string(Volume(_chunksCount)) +
                                       " chunks; 16-bit chunk indices address at most 65536");
    }
    // Protects the plain int product in OnEnable: the volume limits alone don't state that cells
    // along one axis fit an int.
    for (int axis = 0; axis < 3; ++axis) {
        if (static_cast<long long>(_chunksCount[axis]) * _chunkDimension[axis] > std::numeric_limits<int>::max()) {
            reader.Fail("ChunksCount", "times ChunkDimension is too large a world");
        }
    }
    if (_chunksDrawDistance.x < 0 || _chunksDrawDistance.y < 0 || _chunksDrawDistance.z < 0) {
        reader.Fail("ChunksDrawDistance", "must not be negative");
    }
    if (MaxSaveSlotsCount < 0) reader.Fail("MaxSaveSlotsCount", "must not be negative");
}

// With the default settings the world is 416 x 100 x 416 cells, centred on (208, 50, 208). The
// respawn box is 406 x 100 x 406 and sits 5 lower, at y 45.
void WorldSettingsData::OnEnable() {
    _worldSize = _chunksCount * _chunkDimension;
    _worldCentre = _worldSize / 2;
    _worldBounds = Engine::Bounds(glm::vec3(_worldCentre), glm::vec3(_worldSize));

    glm::ivec3 respawnCentre(_worldCentre.x, _worldCentre.y - _boundsOffset.y, _worldCentre.z);
    glm::ivec3 respawnSize(_worldSize.x - _boundsOffset.x, _worldSize.y, _worldSize.z - _boundsOffset.z);
    _respawnBounds = Engine::Bounds(glm::vec3(respawnCentre), glm::vec3(respawnSize));

    // Lowers the centre by the y offset a second time and trims x and z further. The halves are
    // integer divisions, so an offset of 5 trims 2. The defaults give 401 x 100 x 401 around y 40.
    glm::vec3 nearCentre = _respawnBounds.center - glm::vec3(0.0f, static_cast<float>(_boundsOffset.y), 0.0f);
    glm::vec3 nearSize = _respawnBounds.size() -
                         glm::vec3(static_cast<float>(_boundsOffset.x / 2), 0.0f, static_cast<float>(_boundsOffset.z / 2));
    _nearEdgeBounds = Engine::Bounds(nearCentre, nearSize);

    for (int axis = 0; axis < 3; ++axis) {
        // Counts the chunk itself once and its neighbours on both sides less one: 16 * (2 * 10 -
        // 1) = 304 cells for x by default, and 10 * (2 * 5 - 1) = 90 for y.
        long long fog = static_cast<long long>(_chunkDimension[axis]) * (2LL * _chunksDrawDistance[axis] - 1);
        _fogDistance[axis] = static_cast<float>(fog);
    }
}

}  // namespace Tolvarin::Core::Worlds::Data
