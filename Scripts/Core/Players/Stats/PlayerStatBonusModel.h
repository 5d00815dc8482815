// A stat bonus carried by food: which stat and by how much.
#pragma once

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Players/Stats/PlayerStatType.h"

namespace Tolvarin::Core::Players::Stats {

struct PlayerStatBonusModel {
    PlayerStatType StatType = PlayerStatType::Health;
    int Value = 0;

    void Read(const Engine::AssetReader& reader) {
        reader.Optional("StatType", StatType);
        reader.Optional("Value", Value);
    }
};

}  // namespace Tolvarin::Core::Players::Stats
