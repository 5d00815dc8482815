// Where inventories are saved: one stored content per player and inventory name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Modules/Inventory/InventoryItem.h"

namespace Corvane::Stockroom {

class InventoryContent {
public:
    std::vector<InventoryItem> Content;
    InventoryContent() = default;
    explicit InventoryContent(std::vector<InventoryItem> content) : Content(std::move(content)) {}
};

class IInventoryStorage {
public:
    virtual ~IInventoryStorage() = default;
    virtual void SaveInventory(const std::string& playerId, const std::string& inventoryName, const InventoryContent& content) = 0;
    // Leaves content unset and returns false when nothing could be read.
    virtual bool TryLoadInventory(const std::string& playerId, const std::string& inventoryName,
                                  std::optional<InventoryContent>& content) = 0;
    virtual void ResetSavedInventory(const std::string& playerId, const std::string& inventoryName) = 0;
};

}  // namespace Corvane::Stockroom
