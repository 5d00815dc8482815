// The creative scene's boosts: one per authored boost whose kind it knows, made on
// the first read of Boosts (which switches flight and fast digging on for the
// scene), and the day-period change the boost screen asks for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Shop/ShopBoostData.h"
#include "Scripts/Game/Modes/IModeService.h"
#include "Scripts/Game/Shop/IShopBoost.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Game::Shop::Creative {

class BoostModel;

class CreativeBoostSystem : public Engine::Component, public Modes::IModeService {
public:
    // The catalogue to read; without one, the hub's.
    const Core::Shop::AllBoostsData* _allBoosts = nullptr;

    void Init(Core::Players::IDudePlayer* dude) { _dude = dude; }
    const std::vector<IShopBoost*>& Boosts();
    void ChangeDayPeriod(int dayPeriod);

    // Boosts and what they switched, for the snapshot (builds nothing).
    nlohmann::json Report() const;

    void OnSceneCreated(const Modes::ModeContext& context) override { Init(context.Dude); }

private:
    using Factory = std::function<std::unique_ptr<IShopBoost>(const BoostModel&)>;
    const Core::Shop::AllBoostsData* Catalogue() const;

    Core::Players::IDudePlayer* _dude = nullptr;
    std::map<Core::Shop::ShopBoostType, Factory> _boostFactory;
    std::vector<std::unique_ptr<IShopBoost>> _owned;
    std::vector<IShopBoost*> _boosts;
    bool _built = false;
};

}  // namespace Tolvarin::Game::Shop::Creative
