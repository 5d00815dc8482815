/*
 * Turns an inventory's slots into two parallel lists, item ids and quantities, for the save
 * manager, and rebuilds the slots from those lists on loading. Saving, loading and deleting all
 * take the file name from DetermineSaveName and the folder from GameModeFolderName, so they meet
 * at the same file only while player id, inventory name and game mode agree. The item catalogue is
 * needed only on loading, to turn ids back into definitions. No state is kept between calls.
 */
#include "Modules/Inventory/InventoryStorage.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Persistence/DefaultPersistence.h"
#include "Scripts/Core/Persistence/PersistenceSettingsData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"
#include "Scripts/Core/Utils/SceneHelper.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::DudeInventory {

using Corvane::Stockroom::InventoryContent;
using Corvane::Stockroom::InventoryItem;
using Corvane::Stockroom::SerializedInventory;
using Corvane::Stockroom::SerializedInventorySaveObject;
using Corvane::Tools::CvnSaveLoadManager;

namespace {
constexpr const char* SettingsPath = "Persistence/PersistenceSettings.json";

// An empty text counts as blank too, since find_first_not_of then also returns npos.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }
}  // namespace

std::string InventoryStorage::GameModeFolderName() const {
    const Core::Persistence::PersistenceSettingsData* settings = _settings;
    // The loaded settings stay in this local pointer and are looked up again on each call. Without
    // an asset database, or when the load gives null, the literal folder names below are used.
    if (!settings) {
        if (auto* assets = Engine::AssetDatabase::Current())
            settings = assets->Load<Core::Persistence::PersistenceSettingsData>(SettingsPath);
    }
    bool creative = Core::Utils::SceneHelper::IsCreativeMode();
    if (!settings) return creative ? "CreativeMode/" : "Saves/";
    return creative ? settings->CreativeModeFolderName() : settings->SurvivalModeFolderName();
}

const Core::Items::AllItemsData* InventoryStorage::Items() const {
    if (_items) return _items;
    auto* hub = Game::GameHub::One();
    return hub ? hub->AllItems : nullptr;
}

SerializedInventory InventoryStorage::Serialize(const InventoryContent& content) {
    SerializedInventory saved;
    for (const InventoryItem& slot : content.Content) {
        if (slot.IsEmpty()) {
            // An empty slot still writes an entry to both lists, because position is the only
            // record of which slot a stack was in.
            saved.ContentType.emplace_back(std::string());
            saved.ContentQuantity.push_back(0);
        } else {
            saved.ContentType.emplace_back(slot.Data->InvItemId());
            saved.ContentQuantity.push_back(slot.Quantity);
        }
    }
    return saved;
}

InventoryContent InventoryStorage::Deserialize(const SerializedInventory& saved, const Core::Items::AllItemsData* items) {
    InventoryContent content;
    // The slot count comes from the id list alone, and entries skipped below stay as empty slots
    // instead of shifting later ones. With three ids and the quantities 5 and 0, slot 0 gets 5,
    // slot 1 is empty for its 0, and slot 2 is empty because its missing quantity is read as 0.
    content.Content.resize(saved.ContentType.size());
    for (std::size_t i = 0; i < saved.ContentType.size(); ++i) {
        const auto& type = saved.ContentType[i];
        int quantity = i < saved.ContentQuantity.size() ? saved.ContentQuantity[i] : 0;
        if (!type || IsBlank(*type) || quantity < 1 || !items) continue;
        const auto& byInvId = items->ItemsByInvId();
        auto it = byInvId.find(*type);
        const Core::Items::ItemData* data = it != byInvId.end() ? it->second : items->DefaultBlockData;
        if (data) content.Content[i] = InventoryItem(data, quantity);
    }
    return content;
}

void InventoryStorage::SaveInventory(const std::string& playerId, const std::string& inventoryName,
                                     const InventoryContent& content) {
    SerializedInventory saved = Serialize(content);
    SerializedInventorySaveObject record(saved);
    std::string file = DetermineSaveName(playerId, inventoryName), error;
    if (!CvnSaveLoadManager::SaveObject(record, file, GameModeFolderName(), error)) {
        Engine::Log::Error("Inventory " + file + " not saved: " + error);
        return;
    }
    Engine::Log::Info("Inventory Saved!");
}

bool InventoryStorage::TryLoadInventory(const std::string& playerId, const std::string& inventoryName,
                                        std::optional<InventoryContent>& content) {
    // Cleared first, so content left by an earlier call cannot be taken for a result when this one
    // returns false.
    content.reset();
    SerializedInventory saved;
    // The load fills saved through this record; the slots are then read from saved, which
    // therefore has to be declared first and outlive it.
    SerializedInventorySaveObject record(saved);
    std::string file = DetermineSaveName(playerId, inventoryName), folder = GameModeFolderName(), error;
    switch (CvnSaveLoadManager::LoadObject(record, file, folder, error)) {
        case Corvane::Tools::CvnLoadStatus::Loaded:
            content = Deserialize(saved, Items());
            Engine::Log::Info("Inventory Loaded!");
            return true;
        case Corvane::Tools::CvnLoadStatus::Failed:
            // Kept aside, so the next save cannot overwrite what the player had.
            Core::Persistence::LogRecordNotReadable(file, folder, error);
            return false;
        case Corvane::Tools::CvnLoadStatus::Missing: break;
    }
    Engine::Log::Warning("Failed to load inventory. Inventory file " + file + " not found!");
    return false;
}

void InventoryStorage::ResetSavedInventory(const std::string& playerId, const std::string& inventoryName) {
    CvnSaveLoadManager::DeleteSave(DetermineSaveName(playerId, inventoryName), GameModeFolderName());
    Engine::Log::Info("save file deleted");
}

}  // namespace Tolvarin::DudeInventory
