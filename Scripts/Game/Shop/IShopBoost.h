// One creative boost in play: its model and whether it is on.
#pragma once

namespace Tolvarin::Game::Shop::Creative { class BoostModel; }

namespace Tolvarin::Game::Shop {

class IShopBoost {
public:
    virtual ~IShopBoost() = default;
    virtual const Creative::BoostModel& Model() const = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace Tolvarin::Game::Shop
