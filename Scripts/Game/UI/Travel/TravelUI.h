// The survival travel screen opened at the boat: the travel map with the boat's
// upgrade view beside it (or the upgrade view alone for a boat that cannot sail),
// and "travel" in the state snapshot.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeModel.h"

namespace Tolvarin::Core::Things {
class IUpgradable;
class UpgradeItemSystem;
}  // namespace Tolvarin::Core::Things

namespace Tolvarin::Game::UI {

class BoatUpgradeUI;
class TravelMapUI;

class TravelUI : public Engine::Component {
public:
    // Editor-set; the upgrade system is handed over by the UI controller.
    TravelMapUI* _travelMapUi = nullptr;
    BoatUpgradeUI* _boatUpgradeUi = nullptr;
    Core::Things::UpgradeItemSystem* _upgradeSystem = nullptr;

    void Init(Core::Things::UpgradeItemSystem* upgradeSystem) { _upgradeSystem = upgradeSystem; }
    void Show(Core::Things::IUpgradable* boat);
    void Hide();

    bool IsShown() const;
    Core::Things::IUpgradable* Boat() const { return _boat; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleShowBoatUpgradeViewEvent();
    void HandleBoatUpgrade(const Core::Things::ThingUpgradeModel& model);

    Core::Things::IUpgradable* _boat = nullptr;
    Engine::Subscription _showUpgrade, _upgrade, _stateReport;
};

}  // namespace Tolvarin::Game::UI
