/*
 * Builds the boost list lazily from a catalogue and a table of factories keyed by boost type, then
 * returns the same list on later calls. Constructing a boost is what switches its ability on, so
 * the first call to Boosts acts on the player. Init must therefore have supplied the player before
 * that call.
 */
#include "Scripts/Game/Shop/Creative/CreativeBoostSystem.h"

#include "Engine/Core/Log.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Shop/Creative/BoostModel.h"
#include "Scripts/Game/Shop/Creative/CreativeBoosts.h"
#include "Scripts/Player/CreativePlayerStatsController.h"
#include "Scripts/Player/PlayerFlyController.h"

namespace Tolvarin::Game::Shop::Creative {

using Core::Shop::ShopBoostType;

const Core::Shop::AllBoostsData* CreativeBoostSystem::Catalogue() const {
    if (_allBoosts) return _allBoosts;
    auto* hub = GameHub::One();
    return hub ? hub->AllBoostsData : nullptr;
}

const std::vector<IShopBoost*>& CreativeBoostSystem::Boosts() {
    if (_built) return _boosts;
    // Set before the catalogue is looked up, so a missing catalogue is warned about once and the
    // list then stays empty.
    _built = true;
    _boostFactory[ShopBoostType::Fly] = [this](const BoostModel& m) { return std::make_unique<FlyCreativeBoost>(m, _dude); };
    _boostFactory[ShopBoostType::DigFast] = [this](const BoostModel& m) { return std::make_unique<DigFastCreativeBoost>(m, _dude); };
    const Core::Shop::AllBoostsData* all = Catalogue();
    if (!all) {
        Engine::Log::Warning("Boosts: no boost catalogue; flight and fast digging stay as they are");
        return _boosts;
    }
    for (const Core::Shop::ShopBoostData& data : all->Items) {
        auto factory = _boostFactory.find(data.Type);
        // Types without a factory are skipped, so the catalogue may hold boosts that have no
        // counterpart here.
        if (factory == _boostFactory.end()) continue;
        // The model keeps a pointer to the catalogue entry, so the catalogue must outlive the
        // boosts.
        _owned.push_back(factory->second(BoostModel(data)));
        _boosts.push_back(_owned.back().get());
        Engine::Log::Info("Created boost " + data.PrefName());
    }
    return _boosts;
}

void CreativeBoostSystem::ChangeDayPeriod(int dayPeriod) {
    if (_dude) _dude->Sleep(dayPeriod);
}

nlohmann::json CreativeBoostSystem::Report() const {
    nlohmann::json list = nlohmann::json::array();
    for (const IShopBoost* boost : _boosts)
        list.push_back({{"type", Core::Shop::ToString(boost->Model().Data().Type)}, {"active", boost->IsActive()}});
    Player::PlayerFlyController* fly = nullptr;
    const bool canFly = _dude && _dude->TryFindDudeComponent(fly) && fly->CanFly();
    // With any other kind of stats controller the cast gives null and fastDig is reported as
    // false.
    const auto* stats = _dude ? dynamic_cast<const Player::CreativePlayerStatsController*>(_dude->Stats()) : nullptr;
    return {{"built", _built}, {"boosts", list}, {"canFly", canFly}, {"fastDig", stats && stats->isFastDig()}};
}

}  // namespace Tolvarin::Game::Shop::Creative
