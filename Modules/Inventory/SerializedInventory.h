// The record of one inventory file: per slot the item's inventory id (empty text
// for an empty slot) and its quantity. Written by the installed save method, in the
// binary object-graph form as the class Corvane.Stockroom.SerializedInventory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Core/Persistence/SaveLoad/CvnSaveObject.h"

namespace Corvane::Stockroom {

class SerializedInventory {
public:
    static constexpr const char* TypeName = "Corvane.Stockroom.SerializedInventory";
    static constexpr const char* Library = "Corvane.Stockroom, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Far above any inventory's row of slots; a file with longer arrays is damaged.
    static constexpr std::int32_t MaxSlots = 1024;
    // Array elements one file may hold in all, null runs included, so a file of a few
    // bytes cannot ask for unbounded memory.
    static constexpr std::int32_t MaxElements = 4 * MaxSlots;

    std::int32_t NumberOfRows = 0;
    std::int32_t NumberOfColumns = 0;
    std::optional<std::string> InventoryName;  // none: the file holds null
    std::vector<std::optional<std::string>> ContentType;
    std::vector<std::int32_t> ContentQuantity;
};

// The record as the save methods see it.
class SerializedInventorySaveObject final : public Tools::ICvnSaveObject {
public:
    explicit SerializedInventorySaveObject(const SerializedInventory& source) : _source(&source) {}
    explicit SerializedInventorySaveObject(SerializedInventory& target) : _source(&target), _target(&target) {}

    bool TryWriteBinary(std::vector<std::uint8_t>& out, std::string& error) const override;
    bool TryReadBinary(std::span<const std::uint8_t> bytes, std::string& error) override;
    std::string WriteJson() const override;
    bool TryReadJson(std::string_view text, std::string& error) override;

private:
    const SerializedInventory* _source;
    SerializedInventory* _target = nullptr;
};

}  // namespace Corvane::Stockroom
