// "ui" in the state snapshot: which screens are open, the routes of the scene's UI
// controller, the quick bar and its selection, the inventory grid, the bars, the
// messages shown, the hints, a drag in progress and the sounds the screens played.
#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Corvane::Stockroom { class InventoryDisplay; }
namespace Tolvarin::DudeInventory {
class InventoryDropZones;
class QuickBarInventoryDisplay;
}  // namespace Tolvarin::DudeInventory

namespace Tolvarin::Game::UI {

class ControlHintsUI;
class GameStatusUI;
class InfoMessageUI;
class ManagementScreen;
class UIControllerBase;
namespace Player { class StaminaBar; }
namespace Crafting { class CraftUI; }

class UIStateReport : public Engine::Component {
public:
    UIControllerBase* Controller = nullptr;
    ManagementScreen* Inventory = nullptr;
    DudeInventory::QuickBarInventoryDisplay* QuickBar = nullptr;
    Corvane::Stockroom::InventoryDisplay* MainGrid = nullptr;
    DudeInventory::InventoryDropZones* DropZones = nullptr;
    Player::StaminaBar* HealthBar = nullptr;
    Player::StaminaBar* StaminaBar = nullptr;
    GameStatusUI* Status = nullptr;
    InfoMessageUI* Message = nullptr;
    ControlHintsUI* Hints = nullptr;
    Crafting::CraftUI* Craft = nullptr;
    // Screens that report themselves: each adds its keys (and its "open" entry) to "ui".
    std::vector<std::function<void(nlohmann::json& ui)>> Sections;

protected:
    void Start() override;
    void OnDestroy() override { _report.Reset(); }

private:
    Engine::Subscription _report;
};

}  // namespace Tolvarin::Game::UI
