// The screen flash of one stat: its colour and how long it fades.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Rendering/Color.h"
#include "Scripts/Core/Players/Stats/PlayerStatType.h"

namespace Tolvarin::Core::Players::Stats {

struct PlayerStatEffectSetting {
    PlayerStatType StatType = PlayerStatType::Health;
    float EffectDuration = 0.5f;
    Engine::Color EffectColor;

    void Read(const Engine::AssetReader& reader) {
        reader.Optional("StatType", StatType);
        reader.Optional("EffectDuration", EffectDuration);
        glm::vec4 colour = EffectColor.ToVec4();
        reader.Optional("EffectColor", colour);
        EffectColor = Engine::Color::FromVec4(colour);
    }
};

}  // namespace Tolvarin::Core::Players::Stats
