// The build's own settings ("Settings/GameBuildSettings.json"): whether this is a
// release build (the debug screen hides itself then) and the ad unit identifiers.
#pragma once

#include <string>

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Settings {

class GameBuildSettingsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Settings/GameBuildSettings.json";

    // The stand-in ad service's test placements.
    static constexpr const char* TEST_INTERSTITIAL_AD_ID = "test/interstitial";
    static constexpr const char* TEST_REWARDED_AD_ID = "test/rewarded";
    static constexpr const char* TEST_APPOPEN_AD_ID = "test/app-open";

    bool IsRelease = false;
    std::string InterstitialAdId = TEST_INTERSTITIAL_AD_ID;
    std::string RewardedAdId = TEST_REWARDED_AD_ID;
    std::string AppOpenAdId = TEST_APPOPEN_AD_ID;
    std::string CreativeRewardedAdId = TEST_REWARDED_AD_ID;
    std::string CreativeItemsPackAdId = TEST_REWARDED_AD_ID;
    std::string CreativeFlyBoostAdId = TEST_REWARDED_AD_ID;
    std::string CreativeDigBoostAdId = TEST_REWARDED_AD_ID;

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::Settings
