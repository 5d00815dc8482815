// The creative shop screen (the shop key in creative): the boost list, with the
// time-of-day picker beside it; picking a day period closes the panel and the
// player sleeps until then.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine { class GameObject; }

namespace Tolvarin::Game::Shop {

class BoostListUI;
class IShopBoost;
class ShopSystem;
namespace Creative { class CreativeBoostSystem; }

class CreativeBoostScreen : public Engine::Component {
public:
    Engine::GameObject* _boostShopPanel = nullptr;
    // The day-period picker's choice (a day period's number), when the scene has a picker.
    Engine::Event<int>* _dayPeriodSelected = nullptr;
    BoostListUI* _boostListUi = nullptr;

    void Init(Creative::CreativeBoostSystem* boostSystem, ShopSystem* shopSystem);
    void Show();
    void Hide();
    bool IsOpen() const;
    const std::vector<IShopBoost*>& Boosts() const { return _boosts; }

protected:
    void OnEnable() override;
    void OnDisable() override { _dayPeriod.Reset(); }

private:
    void HandleDayPeriodSelected(int dayPeriod);

    Creative::CreativeBoostSystem* _boostSystem = nullptr;
    std::vector<IShopBoost*> _boosts;
    Engine::Subscription _dayPeriod;
};

}  // namespace Tolvarin::Game::Shop
