// The catalogue of the game's sounds ("Audio/Tracks.json"): one track per sound,
// each named after its field.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Audio/AudioTrackItem.h"

namespace Tolvarin::Core::Audio {

class AudioTracksData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Audio/Tracks.json";

    AudioTrackItem Music, Ambience, Jump, Movement, TakeDamage, Respawn, UseItem, Hit, DestroyBlock, HitBarrel,
        DestroyBarrel, WaterSplash, ItemPickup, EnemyHit, Thunder, ButtonClick, ButtonSelect, ClickError, RewardEarned;

    // Every track in declaration order.
    std::vector<AudioTrackItem*> All();
    // Null for an unknown name.
    AudioTrackItem* Find(std::string_view name);

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::Audio
