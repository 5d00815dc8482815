// Whether the player's eye is under water: set by the swimming avatar's underwater
// effect, read by the sky for its underwater fog. Shared, so it outlives scenes.
#pragma once

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Player {

class PlayerUnderwaterEffectData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Player/UnderwaterEffect.json";

    bool IsUnderwater = false;
    void ResetEffect() { IsUnderwater = false; }

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Player
