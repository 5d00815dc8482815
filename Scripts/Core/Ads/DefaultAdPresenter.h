// The placement of the do-nothing ads service: never has an ad to show.
#pragma once

#include <string>

#include "Scripts/Core/Ads/IAdPresenter.h"

namespace Tolvarin::Core::Ads {

class DefaultAdPresenter final : public IAdPresenter {
public:
    const std::string& AdId() const { return _adId; }

    void RequestAd() override {}
    bool TryShow(std::function<void(bool)>) override { return false; }

private:
    std::string _adId;
};

}  // namespace Tolvarin::Core::Ads
