/*
 * Registers a callback that builds the "ui" part of the state snapshot from whatever screens the
 * scene has set. Each pointer is tested before use, so a scene without some screen still gives a
 * report: its entry is false, empty, null or left out. Nothing is cached here; values are read
 * from the screens when the callback runs.
 */
#include "Scripts/Game/UI/UIStateReport.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/Inventory.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"
#include "Modules/Inventory/UI/InventoryDropZones.h"
#include "Modules/Inventory/UI/QuickBarInventoryDisplay.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Game/UI/ControlHintsUI.h"
#include "Scripts/Game/UI/Crafting/CraftUI.h"
#include "Scripts/Game/UI/GameStatusUI.h"
#include "Scripts/Game/UI/InfoMessageUI.h"
#include "Scripts/Game/UI/ManagementScreen.h"
#include "Scripts/Game/UI/Player/StaminaBar.h"
#include "Scripts/Game/UI/UIControllerBase.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

namespace {

// The filled slots by name, as the slot buttons are named.
nlohmann::json Slots(Corvane::Stockroom::InventoryDisplay* display) {
    // Starts as an object, so a missing display or inventory gives {} and not null.
    nlohmann::json slots = nlohmann::json::object();
    Corvane::Stockroom::Inventory* inventory = display ? display->TargetInventory() : nullptr;
    if (!inventory) return slots;
    for (std::size_t i = 0; i < inventory->Content.size(); ++i) {
        const auto& item = inventory->Content[i];
        // Empty slots are skipped but keep their index: with items in slots 0 and 3 the keys are
        // "Slot 0" and "Slot 3".
        if (item.IsEmpty()) continue;
        slots["Slot " + std::to_string(i)] = {{"item", item.Data->Name}, {"id", item.ItemId()}, {"quantity", item.Quantity}};
    }
    return slots;
}

nlohmann::json Bar(Player::StaminaBar* bar) {
    // A missing bar becomes JSON null, which a reader can tell from a bar at zero points.
    if (!bar) return nullptr;
    return {{"current", bar->CurrentPoints()}, {"total", bar->TotalPoints()},
            {"percent", Player::StaminaBar::FormatPercent(bar->CurrentPoints(), bar->TotalPoints())}};
}

}  // namespace

void UIStateReport::Start() {
    // The callback captures this, so the token must not outlive the component; OnDestroy resets
    // it.
    _report = Engine::StateReport::Add("ui", [this] {
        nlohmann::json open = nlohmann::json::array();
        if (Inventory && Inventory->IsShown()) open.push_back("ManagementScreen");
        if (Craft && Craft->IsOpen()) open.push_back("CraftUI");
        nlohmann::json ui = {{"open", open}};
        ui["wired"] = Controller && Controller->IsWired();
        ui["routes"] = Controller ? Controller->RouteNames() : std::vector<std::string>{};
        ui["closeOrder"] = Controller ? Controller->CloseOrder() : std::vector<std::string>{};
        // Without a quick bar the key is absent, while a quick bar without an inventory reports
        // size 0 and no slots.
        if (QuickBar) {
            Corvane::Stockroom::Inventory* bar = QuickBar->TargetInventory();
            ui["quickBar"] = {{"selected", QuickBar->SelectedIndex()},
                              {"size", bar ? static_cast<int>(bar->Content.size()) : 0},
                              {"slots", Slots(QuickBar)}};
        }
        if (MainGrid)
            ui["mainGrid"] = {{"size", MainGrid->TargetInventory() ? static_cast<int>(MainGrid->TargetInventory()->Content.size()) : 0},
                              {"slots", Slots(MainGrid)}};
        ui["health"] = Bar(HealthBar);
        ui["stamina"] = Bar(StaminaBar);
        ui["status"] = Status ? Status->ShownStatus() : std::string();
        ui["message"] = Message ? Message->ShownText() : std::string();
        ui["hints"] = Hints && Hints->gameObject()->activeSelf();
        ui["dropZones"] = DropZones && DropZones->IsShown();
        using Corvane::Stockroom::InventoryDisplay;
        // The drag source is static state shared by the displays, so one entry covers a drag from
        // whichever display began it; null means no drag.
        ui["moveFrom"] = InventoryDisplay::CurrentlyBeingMovedFromInventoryDisplay
                             ? nlohmann::json{{"display", InventoryDisplay::CurrentlyBeingMovedFromInventoryDisplay->gameObject()->name()},
                                              {"slot", InventoryDisplay::CurrentlyBeingMovedItemIndex}}
                             : nlohmann::json(nullptr);
        nlohmann::json sounds = nlohmann::json::object();
        // The kinds are listed by hand, so a new UISoundKind has to be added here to appear in the
        // report.
        for (UISoundKind k : {UISoundKind::ButtonClick, UISoundKind::ButtonSelect, UISoundKind::ClickError, UISoundKind::RewardEarned})
            sounds[UISound::TrackName(k)] = UISound::PlayedCount(k);
        ui["sounds"] = sounds;
        if (Craft) ui["craft"] = Craft->Report();
        // Sections run last and get the whole object by reference, so they can append to "open",
        // which already exists as an array, and a key they assign replaces the value set above.
        for (const auto& section : Sections) section(ui);
        return ui;
    });
}

}  // namespace Tolvarin::Game::UI
