// Reward chests stood at random around the player at every load, never saved: at
// most one per chunk, on the ground of a random column of a chunk within range.
#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Component.h"
#include "Scripts/Core/Utils/FloatRange.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Tolvarin::Core::Items { class ThingItemData; }
namespace Tolvarin::Core::Worlds { class World; }

namespace Tolvarin::Core::Things {

class ThingBase;

class SpecialChestSpawnData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Rewarding/SpecialChestSpawn.json";

    const Items::ThingItemData* ChestData = nullptr;
    Vastel::Common::Utils::IntRange CountRange;
    Vastel::Common::Utils::FloatRange SpawnRange{25.0f, 100.0f};
    // One range of the 0..1 roll per chest tier.
    std::vector<Vastel::Common::Utils::FloatRange> ChestStatusChances{{0.0f, 0.6f}, {0.61f, 0.85f}, {0.86f, 1.0f}};

    // The tier of a roll: the last range with Min < r <= Max, else 0.
    int TierOf(float roll) const;
    void Read(const Engine::AssetReader& r) override;
};

class SpecialChestSpawner : public Engine::Component {
public:
    const SpecialChestSpawnData* _spawnData = nullptr;

    struct Placed {
        ThingBase* Chest;
        glm::ivec3 Cell;
    };
    // The cells chosen for this load (no chest made), for the count drawn from the data.
    std::vector<glm::ivec3> FindPositions(Worlds::World& world, glm::vec3 playerPosition, int count) const;
    // Stands the chests; none while the chest's template is not part of the game.
    std::vector<Placed> Generate(Worlds::World& world, glm::vec3 playerPosition);

private:
    static bool TryChunk(Worlds::World& world, glm::ivec3 origin, glm::ivec3& position);
};

}  // namespace Tolvarin::Core::Things
