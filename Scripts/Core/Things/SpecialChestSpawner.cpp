/*
 * Picks random ground cells in the chunks around a position and stands a chest in each, with its
 * tier drawn by a weighted roll. Generate draws the count, FindPositions narrows the chunks by
 * distance and feeds them one at a time to TryChunk, and each cell found gets an instance of the
 * chest's template whose status is the result of TierOf. Without spawn data or chest data nothing
 * is placed.
 */
#include "Scripts/Core/Things/SpecialChestSpawner.h"

#include <glm/gtx/norm.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Utils/MorlRandom.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Worlds/World.h"

namespace Tolvarin::Core::Things {

using Vastel::Common::Utils::MorlRandom;

ENGINE_REGISTER_ASSET(SpecialChestSpawnData);

// Ranges are open below and closed above. With the default table a roll of 0.7 gives tier 1, while
// 0.605 lies between two ranges and 0 is above no Min, so both keep the initial tier 0.
int SpecialChestSpawnData::TierOf(float roll) const {
    int tier = 0;
    for (std::size_t i = 0; i < ChestStatusChances.size(); ++i) {
        if (ChestStatusChances[i].Min < roll && roll <= ChestStatusChances[i].Max) tier = static_cast<int>(i);
    }
    return tier;
}

void SpecialChestSpawnData::Read(const Engine::AssetReader& r) {
    r.Optional("ChestData", ChestData);
    r.Optional("CountRange", CountRange);
    r.Optional("SpawnRange", SpawnRange);
    r.Optional("ChestStatusChances", ChestStatusChances);
    if (CountRange.Min > CountRange.Max) r.Fail("CountRange", "Min is above Max");
}

// Draws one column of the chunk and climbs it to the first cell that holds nothing; position is
// written only on success.
bool SpecialChestSpawner::TryChunk(Worlds::World& world, glm::ivec3 origin, glm::ivec3& position) {
    const glm::ivec3 size = world.WorldSettings().ChunkDimension;
    const int x = MorlRandom::Int(0, size.x);
    const int z = MorlRandom::Int(0, size.z);
    auto at = [&](int y, Worlds::IHittableItem*& item) { return world.TryGetBlockInPosition(origin + glm::ivec3(x, y, z), item); };
    Worlds::IHittableItem* item = nullptr;
    // An empty lowest cell means the column has no ground inside this chunk, so it is given up at
    // once.
    if (!at(0, item)) return false;
    for (int y = 1; y < size.y; ++y) {
        if (at(y, item)) continue;
        int place = y;
        Worlds::IHittableItem* below = nullptr;
        Worlds::BlockModel* block = nullptr;
        // A non-solid block on top of the ground gives its own cell to the chest. With cells 0 to
        // 4 filled the chest goes to 5, or to 4 when the block there is not solid.
        if (at(y - 1, below) && below && below->IsBlock(block) && block && !block->Data->IsSolid) place = y - 1;
        position = origin + glm::ivec3(x, place, z);
        return true;
    }
    // The column is filled to the chunk's top, which leaves no cell to stand in.
    return false;
}

std::vector<glm::ivec3> SpecialChestSpawner::FindPositions(Worlds::World& world, glm::vec3 playerPosition, int count) const {
    std::vector<glm::ivec3> out;
    if (!_spawnData) return out;
    // Limits are squared to compare with distance2: the default 25 to 100 becomes 625 to 10000,
    // both ends excluded. The distance is taken from the chunk's origin, not from the column
    // chosen later.
    const float minSq = _spawnData->SpawnRange.Min * _spawnData->SpawnRange.Min;
    const float maxSq = _spawnData->SpawnRange.Max * _spawnData->SpawnRange.Max;
    std::vector<glm::ivec3> candidates;
    for (const glm::ivec3& origin : world.FindAvailableChunks()) {
        const float d = glm::distance2(glm::vec3(origin), playerPosition);
        if (origin.y > 0 && minSq < d && d < maxSq) candidates.push_back(origin);
    }
    for (int i = 0; i < count; ++i) {
        // A chunk leaves the candidates whether or not its column worked, so none is tried twice.
        // When they run out the list is simply shorter than count.
        while (!candidates.empty()) {
            const int pick = MorlRandom::Index(static_cast<int>(candidates.size()));
            const glm::ivec3 origin = candidates[static_cast<std::size_t>(pick)];
            candidates.erase(candidates.begin() + pick);
            glm::ivec3 position;
            if (TryChunk(world, origin, position)) {
                out.push_back(position);
                break;
            }
        }
    }
    return out;
}

std::vector<SpecialChestSpawner::Placed> SpecialChestSpawner::Generate(Worlds::World& world, glm::vec3 playerPosition) {
    std::vector<Placed> out;
    if (!_spawnData || !_spawnData->ChestData) return out;
    const Items::ThingItemData& chest = *_spawnData->ChestData;
    if (!Engine::Prefabs::Has(chest.ThingTemplate)) {
        Engine::Log::Info("Special chests: no " + chest.ThingTemplate + " template in this game; none placed");
        return out;
    }
    for (const glm::ivec3& cell : FindPositions(world, playerPosition, MorlRandom::IntRange(_spawnData->CountRange))) {
        Engine::GameObject* go = Engine::Prefabs::Instantiate(chest.ThingTemplate, &transform());
        auto* thing = go ? go->GetComponent<ThingBase>() : nullptr;
        if (!thing) {
            Engine::Log::Error("Special chests: the " + chest.ThingTemplate + " template has no thing; none placed");
            if (go) Engine::Destroy(go);
            return out;
        }
        // Position and _data must be set before Init, which builds the object's name from both and
        // looks up the upgrade level through _data.
        go->transform().SetPosition(glm::vec3(cell));
        thing->_data = &chest;
        thing->Init(static_cast<std::uint8_t>(_spawnData->TierOf(MorlRandom::Float(0.0f, 1.0f))), {});
        out.push_back({thing, cell});
    }
    return out;
}

}  // namespace Tolvarin::Core::Things
