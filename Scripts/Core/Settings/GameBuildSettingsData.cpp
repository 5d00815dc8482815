/*
 * Registers the build settings as an asset type and fills them from their file, reading each value
 * as optional.
 */
#include "Scripts/Core/Settings/GameBuildSettingsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Core::Settings {

ENGINE_REGISTER_ASSET(GameBuildSettingsData);

void GameBuildSettingsData::Read(const Engine::AssetReader& reader) {
    // The class starts the flag at false and the identifiers at test placements; the four Creative
    // ones start at the rewarded placement.
    reader.Optional("IsRelease", IsRelease);
    reader.Optional("InterstitialAdId", InterstitialAdId);
    reader.Optional("RewardedAdId", RewardedAdId);
    reader.Optional("AppOpenAdId", AppOpenAdId);
    reader.Optional("CreativeRewardedAdId", CreativeRewardedAdId);
    reader.Optional("CreativeItemsPackAdId", CreativeItemsPackAdId);
    reader.Optional("CreativeFlyBoostAdId", CreativeFlyBoostAdId);
    reader.Optional("CreativeDigBoostAdId", CreativeDigBoostAdId);
}

}  // namespace Tolvarin::Core::Settings
