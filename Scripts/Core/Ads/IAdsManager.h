// The hub's ads service: one presenter per placement, started with the build settings.
#pragma once

#include "Scripts/Core/Ads/IAdPresenter.h"

namespace Tolvarin::Core::Settings { class GameBuildSettingsData; }

namespace Tolvarin::Core::Ads {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual IAdPresenter& TravelAd() = 0;
    virtual IAdPresenter& SurvivalRewardedAd() = 0;
    virtual IAdPresenter& ItemPackRewardedAd() = 0;
    virtual IAdPresenter& FlyBoostRewardedAd() = 0;
    virtual IAdPresenter& DigBoostRewardedAd() = 0;

    // buildSettings may be null until the build settings asset exists.
    virtual void Init(const Settings::GameBuildSettingsData* buildSettings) = 0;
};

}  // namespace Tolvarin::Core::Ads
