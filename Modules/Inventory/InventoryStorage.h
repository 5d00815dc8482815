// The player's inventory files: one per inventory, named "<name>_<player id>.inventory",
// in the current game mode's save folder, written by the installed save method. A file
// that cannot be read is logged and moved aside, and the inventory starts empty.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Modules/Inventory/IInventoryStorage.h"
#include "Modules/Inventory/SerializedInventory.h"

namespace Tolvarin::Core::Items { class AllItemsData; }
namespace Tolvarin::Core::Persistence { class PersistenceSettingsData; }

namespace Tolvarin::DudeInventory {

class InventoryStorage : public Engine::Component, public Corvane::Stockroom::IInventoryStorage {
public:
    std::string _saveFileExtension = ".inventory";
    // The catalogue that turns inventory ids back into items; the hub's when unset.
    const Core::Items::AllItemsData* _items = nullptr;
    // Where the mode folders are named; the shipped settings when unset.
    const Core::Persistence::PersistenceSettingsData* _settings = nullptr;

    void SaveInventory(const std::string& playerId, const std::string& inventoryName,
                       const Corvane::Stockroom::InventoryContent& content) override;
    bool TryLoadInventory(const std::string& playerId, const std::string& inventoryName,
                          std::optional<Corvane::Stockroom::InventoryContent>& content) override;
    void ResetSavedInventory(const std::string& playerId, const std::string& inventoryName) override;

    std::string DetermineSaveName(const std::string& playerId, const std::string& inventoryName) const {
        return inventoryName + "_" + playerId + _saveFileExtension;
    }
    // "Saves/" in survival, "CreativeMode/" in creative.
    std::string GameModeFolderName() const;

    static Corvane::Stockroom::SerializedInventory Serialize(const Corvane::Stockroom::InventoryContent& content);
    // One slot per entry; blank texts and quantities below 1 (or missing) are empty slots,
    // unknown ids the catalogue's default block.
    static Corvane::Stockroom::InventoryContent Deserialize(const Corvane::Stockroom::SerializedInventory& saved,
                                                            const Core::Items::AllItemsData* items);

private:
    const Core::Items::AllItemsData* Items() const;
};

}  // namespace Tolvarin::DudeInventory
