// Stands in for the ads service when no ads component sits beside the hub.
#pragma once

#include "Scripts/Core/Ads/DefaultAdPresenter.h"
#include "Scripts/Core/Ads/IAdsManager.h"

namespace Tolvarin::Core::Ads {

// Its presenters refuse each show request and drop the callback, so callers must act on the false
// result and not wait for an answer.
class NullAdsManager final : public IAdsManager {
public:
    IAdPresenter& TravelAd() override { return _travelAd; }
    IAdPresenter& SurvivalRewardedAd() override { return _survivalRewardedAd; }
    IAdPresenter& ItemPackRewardedAd() override { return _itemPackRewardedAd; }
    IAdPresenter& FlyBoostRewardedAd() override { return _flyBoostRewardedAd; }
    IAdPresenter& DigBoostRewardedAd() override { return _digBoostRewardedAd; }

    void Init(const Settings::GameBuildSettingsData* buildSettings) override;

private:
    // One object for each placement, held by value, so the references handed out above stay valid
    // only as long as the manager lives.
    DefaultAdPresenter _travelAd;
    DefaultAdPresenter _survivalRewardedAd;
    DefaultAdPresenter _itemPackRewardedAd;
    DefaultAdPresenter _flyBoostRewardedAd;
    DefaultAdPresenter _digBoostRewardedAd;
};

}  // namespace Tolvarin::Core::Ads
