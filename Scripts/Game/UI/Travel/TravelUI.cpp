/*
 * Joins the travel map, the boat upgrade view and the upgrade system, and reports their state as
 * JSON. Show needs the upgrade system from Init and opens either the map, with the upgrade view
 * filled but hidden, or the upgrade view alone. The map's request leads to
 * HandleShowBoatUpgradeViewEvent, and the view's press leads to HandleBoatUpgrade, which makes the
 * upgrade and hands the new level back to the map. The subscriptions made along the way are
 * released by Hide and OnDestroy.
 */
#include "Scripts/Game/UI/Travel/TravelUI.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"
#include "Scripts/Core/Things/Upgrades/IslandDiscovery.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Core/Things/Upgrades/UpgradeItemSystem.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Travel/BoatUpgradeUI.h"
#include "Scripts/Game/UI/Travel/TravelMapIconUI.h"
#include "Scripts/Game/UI/Travel/TravelMapUI.h"

namespace Tolvarin::Game::UI {

using Core::Worlds::IslandDiscoveryType;

namespace {

const char* LevelName(IslandDiscoveryType level) {
    switch (level) {
        case IslandDiscoveryType::Default: return "Default";
        case IslandDiscoveryType::Raft: return "Raft";
        case IslandDiscoveryType::RaftWithSail: return "RaftWithSail";
        case IslandDiscoveryType::Boat: return "Boat";
    }
    // Reached when the level holds a number that matches none of the named cases.
    return "Unknown";
}

nlohmann::json Report(const TravelUI& ui) {
    const IslandDiscoveryType level = Core::Things::IslandDiscovery::Level();
    // Made as an array from the start, so that with nothing reachable the report shows an empty
    // list and not null.
    nlohmann::json reachable = nlohmann::json::array();
    std::string current;
    auto* hub = GameHub::One();
    if (auto* state = hub ? hub->SurvivalWorldState() : nullptr) {
        if (const auto* island = state->CurrentIsland()) current = island->WorldName;
        // The current island is left out, as it is no destination. If it is unknown, its name
        // stays empty and the level alone decides.
        for (const auto& [name, island] : state->GeAllIslands())
            if (island && name != current && level >= island->TravelMapData.DiscoveryType) reachable.push_back(name);
    }
    const TravelMapUI* map = ui._travelMapUi;
    const TravelMapIconUI* selected = map ? map->SelectedIcon() : nullptr;
    // Missing views read as closed or false and a missing selection as null, so these keys are
    // present in every report.
    nlohmann::json report = {{"discoveryLevel", static_cast<int>(level)},
                             {"discovery", LevelName(level)},
                             {"currentIsland", current},
                             {"reachable", reachable},
                             {"mapOpen", map && map->IsShown()},
                             {"selected", selected && selected->IslandData ? nlohmann::json(selected->IslandData->WorldName) : nlohmann::json()},
                             {"confirmLive", map && map->IsConfirmLive()},
                             {"travelRequested", map && map->IsTravelRequested()},
                             {"upgradeOpen", ui._boatUpgradeUi && ui._boatUpgradeUi->IsShown()},
                             {"upgradesDone", ui._upgradeSystem ? ui._upgradeSystem->UpgradesDone() : 0}};
    // These last keys are optional: boatLevel needs a boat from an earlier Show, and the cost
    // needs a model already given to the upgrade view.
    if (const Core::Things::IUpgradable* boat = ui.Boat()) report["boatLevel"] = boat->Status();
    if (const auto* model = ui._boatUpgradeUi ? ui._boatUpgradeUi->Model() : nullptr) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& item : model->Items)
            items.push_back({{"item", item.ItemData ? item.ItemData->Name : std::string()},
                             {"held", item.AvailableQuantity},
                             {"needed", item.TotalQuantity}});
        report["upgradeCost"] = items;
        report["canUpgrade"] = model->CanUpgrade();
    }
    return report;
}

}  // namespace

void TravelUI::Awake() {
    _stateReport = Engine::StateReport::Add("travel", [this] { return Report(*this); });
}

// The handlers and the report callback capture this, so they have to be released before the object
// is gone.
void TravelUI::OnDestroy() {
    _showUpgrade.Reset();
    _upgrade.Reset();
    _stateReport.Reset();
}

bool TravelUI::IsShown() const {
    return (_travelMapUi && _travelMapUi->IsShown()) || (_boatUpgradeUi && _boatUpgradeUi->IsShown());
}

void TravelUI::Show(Core::Things::IUpgradable* boat) {
    // The tutorial world has no travel: its raft is mended through the tutorial.
    const IslandDiscoveryType level = Core::Things::IslandDiscovery::Level();
    if (level == IslandDiscoveryType::Default || !boat || !_upgradeSystem) return;
    // The boat is not owned, and Hide does not clear it. The report and the upgrade view read it
    // later, so it must outlive that use.
    _boat = boat;
    const Core::Things::ThingUpgradeModel model = _upgradeSystem->GetCurrentUpgrade(*boat);
    if (!boat->CanInteract()) {
        if (_boatUpgradeUi) {
            _boatUpgradeUi->ShowAlone(model);
            _upgrade = _boatUpgradeUi->OnUpgradeEvent.Subscribe([this](const auto& m) { HandleBoatUpgrade(m); });
        }
        return;
    }
    if (_travelMapUi) {
        _travelMapUi->Show(*boat, level);
        _showUpgrade = _travelMapUi->OnShowBoatUpgradeViewEvent.Subscribe([this] { HandleShowBoatUpgradeViewEvent(); });
    }
    if (_boatUpgradeUi) {
        // Filling the hidden view now lets the report give the upgrade cost as soon as the map is
        // open.
        _boatUpgradeUi->Init(model);
        _boatUpgradeUi->Hide();
    }
}

void TravelUI::Hide() {
    _showUpgrade.Reset();
    _upgrade.Reset();
    if (_travelMapUi) _travelMapUi->Hide();
    if (_boatUpgradeUi) _boatUpgradeUi->Hide();
}

void TravelUI::HandleShowBoatUpgradeViewEvent() {
    if (!_boatUpgradeUi) return;
    // Fresh counts: the player may have picked items up since the map opened.
    if (_boat && _upgradeSystem) _boatUpgradeUi->Init(_upgradeSystem->GetCurrentUpgrade(*_boat));
    _boatUpgradeUi->Show();
    _upgrade = _boatUpgradeUi->OnUpgradeEvent.Subscribe([this](const auto& m) { HandleBoatUpgrade(m); });
}

void TravelUI::HandleBoatUpgrade(const Core::Things::ThingUpgradeModel& model) {
    // When TryUpgrade refuses, the view stays open with its content and subscription unchanged, so
    // the player can press again.
    if (!_upgradeSystem || !_upgradeSystem->TryUpgrade(model) || !model.Upgradable) return;
    Core::Things::IUpgradable& boat = *model.Upgradable;
    // The boat's status number is used directly as the discovery level: status 2 becomes the level
    // whose value is 2. The two numberings must therefore stay in step.
    const auto level = static_cast<IslandDiscoveryType>(boat.Status());
    if (_boatUpgradeUi) {
        // The old model describes the step just finished, so the next one is fetched before the
        // view is hidden.
        _boatUpgradeUi->Init(_upgradeSystem->GetCurrentUpgrade(boat));
        _boatUpgradeUi->Hide();
    }
    // HandleShowBoatUpgradeViewEvent subscribes again the next time the view is opened from the
    // map.
    _upgrade.Reset();
    if (_travelMapUi) {
        _travelMapUi->DiscoverIslands(level);
        _travelMapUi->SetUpgradeAvailable(boat.CanUpgrade());
    }
}

}  // namespace Tolvarin::Game::UI
