// One ad placement: load an ad, then try to show it.
#pragma once

#include <functional>

namespace Tolvarin::Core::Ads {

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;

    virtual void RequestAd() = 0;
    // True when an ad is now showing; onResult then gets true once the ad completed
    // (reward earned, interstitial closed) or false when showing failed. False when
    // no ad is ready, and onResult is never called.
    virtual bool TryShow(std::function<void(bool)> onResult) = 0;
};

}  // namespace Tolvarin::Core::Ads
