// One kind of enemy an island spawns: how many and how far from the player.
#pragma once

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Utils/FloatRange.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Tolvarin::Core::Worlds::Data {

struct IslandEnemySpawnData {
    // The spawner skips a rule without a kind.
    const Enemies::EnemyData* EnemyData = nullptr;
    Vastel::Common::Utils::IntRange SpawnCountRange;
    Vastel::Common::Utils::FloatRange SpawnRange{25.0f, 100.0f};

    void Read(const Engine::AssetReader& r) {
        r.Optional("EnemyData", EnemyData);
        r.Optional("SpawnCountRange", SpawnCountRange);
        r.Optional("SpawnRange", SpawnRange);
    }
};

}  // namespace Tolvarin::Core::Worlds::Data
