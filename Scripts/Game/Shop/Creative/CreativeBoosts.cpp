#include "Scripts/Game/Shop/Creative/CreativeBoosts.h"

#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Player/PlayerFlyController.h"

namespace Tolvarin::Game::Shop::Creative {

FlyCreativeBoost::FlyCreativeBoost(BoostModel model, Core::Players::IDudePlayer* dude) : _model(model), _dude(dude) {
    // Flight is allowed for good; whether the player is up in the air stays their own
    // stored switch (G), so a world opens as they left it. Without a flight controller
    // nothing is switched.
    if (_dude && _dude->TryFindDudeComponent(_fly)) _fly->AllowFlying(true);
}

DigFastCreativeBoost::DigFastCreativeBoost(BoostModel model, Core::Players::IDudePlayer* dude) : _model(model), _dude(dude) {
    _stats = _dude ? _dude->Stats() : nullptr;
    if (_stats) _stats->SetFastDig(true);
}

}  // namespace Tolvarin::Game::Shop::Creative
