// A boost of the creative scene: its authored data; boosts are always on.
#pragma once

namespace Tolvarin::Core::Shop { struct ShopBoostData; }

namespace Tolvarin::Game::Shop::Creative {

class BoostModel {
public:
    explicit BoostModel(const Core::Shop::ShopBoostData& data) : _data(&data) {}
    const Core::Shop::ShopBoostData& Data() const { return *_data; }
    bool IsActive() const { return true; }

private:
    const Core::Shop::ShopBoostData* _data;
};

}  // namespace Tolvarin::Game::Shop::Creative
