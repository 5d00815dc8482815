// The two creative boosts: flight (the player's flight allowed) and
// fast digging (the creative stats' fast dig). Each switches its ability on once,
// when it is made.
#pragma once

#include "Scripts/Game/Shop/Creative/BoostModel.h"
#include "Scripts/Game/Shop/IShopBoost.h"

namespace Tolvarin::Core::Players {
class IDudePlayer;
class IPlayerStatsController;
}  // namespace Tolvarin::Core::Players
namespace Tolvarin::Player { class PlayerFlyController; }

namespace Tolvarin::Game::Shop::Creative {

class FlyCreativeBoost final : public IShopBoost {
public:
    FlyCreativeBoost(BoostModel model, Core::Players::IDudePlayer* dude);
    const BoostModel& Model() const override { return _model; }
    bool IsActive() const override { return true; }

private:
    BoostModel _model;
    Core::Players::IDudePlayer* _dude;
    Player::PlayerFlyController* _fly = nullptr;
};

class DigFastCreativeBoost final : public IShopBoost {
public:
    DigFastCreativeBoost(BoostModel model, Core::Players::IDudePlayer* dude);
    const BoostModel& Model() const override { return _model; }
    bool IsActive() const override { return true; }

private:
    BoostModel _model;
    Core::Players::IDudePlayer* _dude;
    Core::Players::IPlayerStatsController* _stats = nullptr;
};

}  // namespace Tolvarin::Game::Shop::Creative
