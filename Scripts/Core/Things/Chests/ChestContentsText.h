// The chest contents text kept in a placed chest's saved data: per slot in order,
// "id:quantity;" for a stack or a lone ";" for an empty slot. The text comes from a
// save file, so reading it is strict and bounded and never throws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Things {

class ChestContentsText {
public:
    static constexpr char ITEMS_SEPARATOR = ';';
    static constexpr char QUANTITY_SEPARATOR = ':';
    // Far above what 20 full slots write ("65535:65535;" each); a longer text is cut here.
    static constexpr std::size_t MaxTextLength = 4096;

    // The item of an id, or null for an id the catalogue does not know.
    using ItemLookup = std::function<const Items::ItemData*(std::uint16_t id)>;

    static std::string Write(const std::vector<ItemAmount>& slots);
    // Always slotsCount entries; unreadable, unknown and surplus entries are left out
    // with one warning naming the chest (where).
    static std::vector<ItemAmount> Read(std::string_view text, int slotsCount, const ItemLookup& lookup,
                                        const std::string& where = "chest");
    // A decimal 16-bit number of digits only ("007" is 7; "", "+7", " 7", "70000" are not).
    static bool TryParseUInt16(std::string_view digits, std::uint16_t& value);
};

}  // namespace Tolvarin::Core::Things
