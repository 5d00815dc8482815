/*
 * Checks the text form of a chest's slots, where a filled slot is "id:quantity;" and an empty one
 * a bare ";". The fixture owns two items and hands out their addresses through a lookup, so the
 * tests can compare the items read back by pointer. They write slots to text, read that text
 * again, then feed the reader damaged, surplus and huge input. A log capture that lives as long as
 * the fixture shows whether the reader warned or stayed silent.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Things/Chests/ChestContentsText.h"

using Tolvarin::Core::ItemAmount;
using Tolvarin::Core::Items::BlockData;
using Tolvarin::Core::Items::ItemData;
using Tolvarin::Core::Things::ChestContentsText;

namespace {

// Two known items, 3 and 7; every other id is unknown.
class ChestTextTest : public ::testing::Test {
protected:
    ChestTextTest() {
        three.Id = 3;
        seven.Id = 7;
    }
    // The lambda captures the fixture and returns addresses of its members, so neither the lookup
    // nor the slots read with it may outlive the test.
    ChestContentsText::ItemLookup Lookup() {
        return [this](std::uint16_t id) -> const ItemData* {
            if (id == 3) return &three;
            if (id == 7) return &seven;
            return nullptr;
        };
    }
    std::vector<ItemAmount> Read(const std::string& text, int slots = 20) {
        return ChestContentsText::Read(text, slots, Lookup());
    }
    static int Filled(const std::vector<ItemAmount>& slots) {
        int n = 0;
        for (const auto& s : slots) n += s.IsEmpty() ? 0 : 1;
        return n;
    }

    BlockData three, seven;
    Engine::LogCapture log;
};

TEST_F(ChestTextTest, WritesOneEntryPerSlot) {
    std::vector<ItemAmount> slots(20);
    EXPECT_EQ(ChestContentsText::Write(slots), std::string(20, ';'));
    slots[0] = ItemAmount(&seven, 12);
    // Slot 0 brings its own separator, so 19 bare ones remain for the other slots.
    EXPECT_EQ(ChestContentsText::Write(slots), "7:12;" + std::string(19, ';'));
    slots[0] = ItemAmount(&seven, 0);
    // 65535 is the largest quantity that fits 16 bits, and it must be written in full.
    slots[19] = ItemAmount(&three, 65535);
    EXPECT_EQ(ChestContentsText::Write(slots), std::string(19, ';') + "3:65535;") << "a zero stack is an empty slot";
    EXPECT_EQ(ChestContentsText::Write({}), "");
}

TEST_F(ChestTextTest, ReadsWhatItWrites) {
    std::vector<ItemAmount> slots(20);
    slots[0] = ItemAmount(&seven, 12);
    slots[5] = ItemAmount(&three, 1);
    slots[19] = ItemAmount(&three, 64);
    auto back = Read(ChestContentsText::Write(slots));
    ASSERT_EQ(back.size(), 20u);
    // Comparing by index also proves that the gaps between stacks survive, not just the stacks.
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(back[i].Item, slots[i].Item) << i;
        EXPECT_EQ(back[i].Quantity, slots[i].Quantity) << i;
    }
    EXPECT_EQ(log.Count("Chest contents"), 0);
}

// Each text puts one entry in slot 0; only the good ones (all of item 7) fill it.
TEST_F(ChestTextTest, BadEntriesReadAsEmptySlots) {
    struct Case {
        const char* text;
        int quantity;  // 0: slot 0 stays empty
        const char* warning;
    };
    // Leading zeros are accepted ("007" is 7), but signs, spaces and numbers above 65535 are not.
    // A written zero quantity is reported as unreadable, while an empty text quietly means an
    // empty chest. "8:5;" is well formed and fails only at the lookup.
    const Case cases[] = {
        {"7:12;", 12, nullptr},
        {"007:3;", 3, nullptr},
        {"3:0;", 0, "unreadable"},
        {"3:x;", 0, "unreadable"},
        {"3;", 0, "unreadable"},
        {"70000:1;", 0, "unreadable"},
        {"3:70000;", 0, "unreadable"},
        {"-3:1;", 0, "unreadable"},
        {"+3:1;", 0, "unreadable"},
        {" 3:1;", 0, "unreadable"},
        {"3:1:1;", 0, "unreadable"},
        {":;", 0, "unreadable"},
        {"3:99999999999999999999999;", 0, "unreadable"},
        {"8:5;", 0, "unknown items"},
        {"", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a warning from an earlier case could satisfy a later one.
        log.Clear();
        auto slots = Read(c.text);
        ASSERT_EQ(slots.size(), 20u);
        EXPECT_EQ(slots[0].Quantity, c.quantity);
        EXPECT_EQ(slots[0].Item, c.quantity ? &seven : nullptr);
        EXPECT_EQ(Filled(slots), c.quantity ? 1 : 0);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning));
        } else {
            EXPECT_EQ(log.Count("Chest contents"), 0);
        }
    }
}

TEST_F(ChestTextTest, SurplusAndOversizedTextsAreBounded) {
    std::string surplus;
    for (int i = 0; i < 30; ++i) surplus += "3:1;";
    auto slots = Read(surplus, 8);
    EXPECT_EQ(slots.size(), 8u);
    EXPECT_EQ(Filled(slots), 8) << "entries past the slot count are ignored";

    EXPECT_EQ(Filled(Read("3:1;", 0)), 0);
    // A negative slot count gives an empty list; turned into an unsigned size it would be
    // enormous.
    EXPECT_TRUE(Read("3:1;", -4).empty());

    // A huge damaged text: only its start is read, and nothing throws.
    std::string huge(1 << 20, ':');
    // The good entry goes in front of the megabyte of colons, so it lies in the part that is read
    // and must survive the damage behind it.
    huge.insert(0, "7:2;");
    slots = Read(huge);
    EXPECT_EQ(slots[0].Quantity, 2);
    EXPECT_EQ(Filled(slots), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "only the first"));
}

}  // namespace
