/*
 * Converts chest slots to text and back. A slot is known by its position alone, so Write ends each
 * one with a separator, even an empty one, and Read keeps its slot index moving past entries it
 * cannot use. Read counts bad entries while parsing and logs them once at the end, rather than
 * once per entry.
 */
#include "Scripts/Core/Things/Chests/ChestContentsText.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Things {

std::string ChestContentsText::Write(const std::vector<ItemAmount>& slots) {
    std::string text;
    for (const ItemAmount& slot : slots) {
        if (!slot.IsEmpty()) {
            text += std::to_string(slot.Item->Id);
            text += QUANTITY_SEPARATOR;
            text += std::to_string(slot.Quantity);
        }
        // Stands outside the condition so empty slots hold their place: 5 of item 12, an empty
        // slot and 1 of item 7 give "12:5;;7:1;".
        text += ITEMS_SEPARATOR;
    }
    return text;
}

bool ChestContentsText::TryParseUInt16(std::string_view digits, std::uint16_t& value) {
    // Leading zeros are still digits, but only up to a sane length.
    if (digits.empty() || digits.size() > 16) return false;
    std::uint32_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint32_t>(c - '0');
        // Checked after each digit, so v never exceeds 65535 * 10 + 9 = 655359 and cannot overflow
        // 32 bits.
        if (v > 0xFFFF) return false;
    }
    value = static_cast<std::uint16_t>(v);
    return true;
}

std::vector<ItemAmount> ChestContentsText::Read(std::string_view text, int slotsCount, const ItemLookup& lookup,
                                                const std::string& where) {
    // Sized up front with empty stacks, so short or damaged text still yields the full slot count;
    // a negative count gives no slots.
    std::vector<ItemAmount> slots(static_cast<std::size_t>(std::max(0, slotsCount)));
    if (text.size() > MaxTextLength) {
        Engine::Log::Warning("Chest contents of " + where + ": " + std::to_string(text.size()) +
                             " characters; only the first " + std::to_string(MaxTextLength) + " are read");
        text = text.substr(0, MaxTextLength);
    }
    int unreadable = 0, unknown = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < slots.size() && start <= text.size(); ++i) {
        std::size_t end = text.find(ITEMS_SEPARATOR, start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // One past the end marks the text as used up. In "12:5;;7:1;" start moves 0, 5, 6, 10; a
        // fourth slot reads an empty part at 10 and start becomes 11, which ends the loop.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (part.empty()) continue;
        std::size_t colon = part.find(QUANTITY_SEPARATOR);
        std::uint16_t id = 0, quantity = 0;
        // Needs exactly one colon with a 16-bit number on each side. "12", "1:2:3" and "12:0" are
        // counted as unreadable.
        if (colon == std::string_view::npos || part.find(QUANTITY_SEPARATOR, colon + 1) != std::string_view::npos ||
            !TryParseUInt16(part.substr(0, colon), id) || !TryParseUInt16(part.substr(colon + 1), quantity) || quantity == 0) {
            ++unreadable;
            continue;
        }
        // An empty lookup function is handled like an unknown id, since calling an empty
        // std::function would throw.
        const Items::ItemData* item = lookup ? lookup(id) : nullptr;
        if (!item) {
            ++unknown;
            continue;
        }
        slots[i] = ItemAmount(item, quantity);
    }
    if (unreadable > 0)
        Engine::Log::Warning("Chest contents of " + where + ": " + std::to_string(unreadable) + " unreadable entries left empty");
    if (unknown > 0)
        Engine::Log::Warning("Chest contents of " + where + ": " + std::to_string(unknown) + " entries of unknown items left empty");
    return slots;
}

}  // namespace Tolvarin::Core::Things
