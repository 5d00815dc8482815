/*
 * Checks that inventories survive a trip through save files, and that damaged or odd files do no
 * harm. A save goes from the slots of a rig through a record of item names and quantities to a
 * file named after inventory and player; a load turns the names back into items through the
 * catalogue. A rig loads its inventories while it is being built, so a test must have its files in
 * place before it makes one. The save method is shared static state, so the fixture remembers it
 * and puts it back.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/BinaryStream.h"
#include "Inventory/PlayerInventoryRig.h"
#include "Support/AllocationPeak.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"

using namespace Corvane::Stockroom;
using Corvane::Tools::CvnSaveLoadManager;
using TestSupport::PlayerInventoryRig;
using namespace Tolvarin::Core::Items;

using TestSupport::Slots;

namespace {

// A catalogue of the items the file examples name: 12_Stone, 3_Axe and the default block.
class InventoryFiles : public TestSupport::InventoryFixture {
protected:
    // One setup serves all three items, so even the axe may stack to 64 here. The lists and the
    // default block are filled in before OnEnable, so that the catalogue is complete by the time
    // it runs.
    void SetUp() override {
        InventoryFixture::SetUp();
        setup.MaximumStack = 64;
        stone.Id = 12;
        stone.Name = "Stone";
        stone.Setup = &setup;
        dirt.Id = 2;
        dirt.Name = "Dirt";
        dirt.Setup = &setup;
        axe.Id = 3;
        axe.Name = "Axe";
        axe.Setup = &setup;
        blocks.Items = {&stone, &dirt};
        tools.Items = {&axe};
        catalogue._blocksData = &blocks;
        catalogue._toolsData = &tools;
        catalogue.DefaultBlockData = &dirt;
        catalogue.OnEnable();
        previousMethod = CvnSaveLoadManager::saveLoadMethod;
    }
    void TearDown() override {
        // A test may have swapped the static method; without this line its choice would carry over
        // into the tests that run after it.
        CvnSaveLoadManager::saveLoadMethod = previousMethod;
        InventoryFixture::TearDown();
    }
    std::filesystem::path SavesFolder() const { return dataDir.path() / "CvnData" / "Saves"; }
    // Reads a save file without going through an inventory. The record object fills `saved`
    // through the reference it was given, so the result is in `saved` after LoadObject. A failed
    // load marks the test as failed but does not stop it.
    SerializedInventory ReadFile(const std::string& name) {
        SerializedInventory saved;
        SerializedInventorySaveObject record(saved);
        std::string error;
        EXPECT_EQ(CvnSaveLoadManager::LoadObject(record, name, "Saves/", error), Corvane::Tools::CvnLoadStatus::Loaded) << error;
        return saved;
    }

    // These members point at each other without owning: items at the setup, lists at items, the
    // catalogue at lists. Members are destroyed in reverse order, so each pointer goes before what
    // it points at; keep that order when adding more.
    InventoryItemSetupData setup;
    BlockData stone, dirt;
    ToolItemData axe;
    AllBlocksData blocks;
    AllToolsData tools;
    AllItemsData catalogue;
    std::shared_ptr<const Corvane::Tools::ICvnSaveLoadManagerMethod> previousMethod;
};

TEST_F(InventoryFiles, BothInventoriesRoundTripThroughEachSaveMethod) {
    std::shared_ptr<const Corvane::Tools::ICvnSaveLoadManagerMethod> methods[] = {
        std::make_shared<Corvane::Tools::CvnSaveLoadManagerMethodBinary>(),
        std::make_shared<Corvane::Tools::CvnSaveLoadManagerMethodJson>(),
    };
    for (const auto& method : methods) {
        CvnSaveLoadManager::saveLoadMethod = method;
        {
            // The first size is the main inventory's, the second the quick bar's: two slots and
            // three.
            PlayerInventoryRig rig(2, 3, &catalogue);
            Fill(*rig.quickBar, {{&stone, 30}, {nullptr, 0}, {&axe, 1}});
            Fill(*rig.main, {{nullptr, 0}, {&dirt, 7}});
            rig.system->Save();
            // The first player has to be gone before a second one with the same id is built below.
            Engine::DestroyImmediate(rig.player);
        }
        SerializedInventory saved = ReadFile("QuickBarInventory_Player1.inventory");
        // An empty slot keeps its place in both arrays, with quantity 0. That is how the axe comes
        // back in the third slot and not in the second.
        EXPECT_EQ(saved.ContentType,
                  (std::vector<std::optional<std::string>>{std::string("12_Stone"), std::string(""), std::string("3_Axe")}));
        EXPECT_EQ(saved.ContentQuantity, (std::vector<std::int32_t>{30, 0, 1}));
        EXPECT_EQ(saved.NumberOfRows, 0);
        EXPECT_EQ(saved.NumberOfColumns, 0);
        EXPECT_TRUE(std::filesystem::exists(SavesFolder() / "MainInventory_Player1.inventory"));

        // Nothing is filled in by hand here: what this rig holds can only have come from the
        // files.
        PlayerInventoryRig again(2, 3, &catalogue);
        EXPECT_TRUE(again.quickBar->IsLoaded);
        EXPECT_EQ(Read(*again.quickBar), (Slots{{&stone, 30}, {nullptr, 0}, {&axe, 1}}));
        EXPECT_EQ(Read(*again.main), (Slots{{nullptr, 0}, {&dirt, 7}}));
        Engine::DestroyImmediate(again.player);
        // The next method starts without these files, so it cannot pass by reading what the
        // previous one wrote.
        std::filesystem::remove_all(dataDir.path() / "CvnData");
    }
}

TEST_F(InventoryFiles, ASixSlotQuickBarReadsANineSlotFileAndKeepsTheRest) {
    {
        // The older player: a nine-slot bar and a bag whose last free slot is the only room.
        PlayerInventoryRig old(4, 9, &catalogue);
        Fill(*old.quickBar, {{&stone, 1}, {&dirt, 2}, {nullptr, 0}, {&stone, 4}, {&dirt, 5}, {&axe, 1},
                             {&stone, 64}, {nullptr, 0}, {&axe, 1}});
        Fill(*old.main, {{&dirt, 64}, {nullptr, 0}, {&dirt, 9}, {nullptr, 0}});
        old.system->Save();
        Engine::DestroyImmediate(old.player);
    }
    // Same player and file, but the bar now has six slots for nine saved ones. Saved slots 6 to 8
    // hold 64 stone, nothing and an axe.
    PlayerInventoryRig rig(4, 6, &catalogue);
    // The first six slots overlay the bar; the stacks beyond it move into the bag.
    EXPECT_EQ(Read(*rig.quickBar), (Slots{{&stone, 1}, {&dirt, 2}, {nullptr, 0}, {&stone, 4}, {&dirt, 5}, {&axe, 1}}));
    // The bag had free slots at 1 and 3. The full stone stack lands in the first and the axe in
    // the second, while the dirt stacks stay as they were.
    EXPECT_EQ(Read(*rig.main), (Slots{{&dirt, 64}, {&stone, 64}, {&dirt, 9}, {&axe, 1}}));
    // One axe on the bar and one moved into the bag: none was lost or doubled.
    EXPECT_EQ(rig.system->CalculateItemQuantityInInventories(axe.Id), 2);
}

TEST_F(InventoryFiles, TheBinaryFormNamesTheRecordClassAndItsLibrary) {
    SerializedInventory record;
    record.ContentType = {std::string("12_Stone")};
    record.ContentQuantity = {30};
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(SerializedInventorySaveObject(record).TryWriteBinary(bytes, error));
    // Built from the whole byte range, so zero bytes inside the stream do not end the text before
    // the search has seen all of it.
    std::string text(bytes.begin(), bytes.end());
    for (const char* name : {"Corvane.Stockroom.SerializedInventory", "Corvane.Stockroom, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                             "NumberOfRows", "NumberOfColumns", "InventoryName", "ContentType", "ContentQuantity", "12_Stone"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // Every cut of the stream is refused, never read past its end.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        // A new target for each length, so nothing read from a shorter cut can help a longer one.
        // The loop stops one byte short of the full stream.
        SerializedInventory back;
        EXPECT_FALSE(SerializedInventorySaveObject(back).TryReadBinary(std::span(bytes).first(cut), error)) << cut;
    }
}

// Covers each way a saved slot can be unusable, by index: 0 has quantity zero, 1 names an item the
// catalogue does not know, 2 is blank, 3 is null, 4 has a negative quantity and 5 has a name but
// no quantity.
TEST_F(InventoryFiles, OddSlotsLoadEmptyAndUnknownItemsAsTheDefaultBlock) {
    SerializedInventory record;
    record.ContentType = {std::string("12_Stone"), std::string("99_Gone"), std::string("  "), std::nullopt,
                          std::string("3_Axe"), std::string("12_Stone")};
    record.ContentQuantity = {0, 4, 5, 6, -2};  // the last slot has no quantity at all
    InventoryContent content = Tolvarin::DudeInventory::InventoryStorage::Deserialize(record, &catalogue);
    // The size follows the six names, not the five quantities. It must hold before the slots are
    // indexed below, hence ASSERT.
    ASSERT_EQ(content.Content.size(), 6u);
    EXPECT_TRUE(content.Content[0].IsEmpty());
    // The unknown item keeps its quantity of 4 and only its kind changes to dirt, so the player
    // does not lose the stack.
    EXPECT_EQ(content.Content[1].Data, &dirt);
    EXPECT_EQ(content.Content[1].Quantity, 4);
    for (int i : {2, 3, 4, 5}) EXPECT_TRUE(content.Content[static_cast<std::size_t>(i)].IsEmpty()) << i;
}

TEST_F(InventoryFiles, ADamagedFileIsKeptAsideAndTheInventoryStartsEmpty) {
    std::filesystem::create_directories(SavesFolder());
    std::filesystem::path file = SavesFolder() / "QuickBarInventory_Player1.inventory";
    { std::ofstream(file, std::ios::binary) << "not an inventory"; }
    Engine::LogCapture capture;
    PlayerInventoryRig rig(2, 3, &catalogue);
    // A failed read still counts as loaded, with no slot filled.
    EXPECT_TRUE(rig.quickBar->IsLoaded);
    EXPECT_EQ(rig.quickBar->NumberOfFilledSlots(), 0);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "QuickBarInventory_Player1.inventory could not be read"));
    // A missing file is only a warning, unlike the unreadable one above, which is an error.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning,
                                 "Failed to load inventory. Inventory file MainInventory_Player1.inventory not found!"));

    Fill(*rig.quickBar, {{&stone, 1}, {nullptr, 0}, {nullptr, 0}});
    // This save writes to the name the damaged file had. The damaged text must outlive it under
    // another name.
    rig.system->Save();
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SavesFolder())) {
        if (entry.path() == file) continue;
        std::string bytes;
        Engine::Files::ReadAll(entry.path(), bytes);
        // Adds one for each other file that still holds exactly the damaged text, so the check
        // needs no knowledge of the new name.
        kept += bytes == "not an inventory";
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(ReadFile("QuickBarInventory_Player1.inventory").ContentType.size(), 3u);

    // The player id comes first here, while the file name starts with the inventory.
    rig.storage->ResetSavedInventory("Player1", "QuickBarInventory");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace

namespace {

// A good inventory record with extra text arrays before its end, each declaring
// `length` slots and covering them with one five-byte null run.
std::vector<std::uint8_t> WithNullArrays(int arrays, std::int32_t length) {
    // Starts from a valid record, so that the added arrays are the one reason to refuse it. Each
    // costs 14 bytes (1 + 4 + 4 + 1 + 4) however many slots it declares: 200 arrays of 1500 take
    // 2800 bytes and claim 300,000 slots.
    SerializedInventory saved;
    saved.ContentType = {std::string("12_Stone")};
    saved.ContentQuantity = {1};
    std::vector<std::uint8_t> bytes;
    std::string error;
    SerializedInventorySaveObject(static_cast<const SerializedInventory&>(saved)).TryWriteBinary(bytes, error);
    // The end record has to come last, so it is taken off here and written again after the arrays.
    bytes.pop_back();  // the end record
    Engine::ByteWriter w(bytes);
    for (int i = 0; i < arrays; ++i) {
        w.Write<std::uint8_t>(17);  // a text array
        w.Write<std::int32_t>(100 + i);
        w.Write<std::int32_t>(length);
        w.Write<std::uint8_t>(14);  // a run of nulls
        w.Write<std::int32_t>(length);
    }
    w.Write<std::uint8_t>(11);
    return bytes;
}

// Two limits are tested apart. The first case breaks the one on a single array; in the second each
// array of 1000 passes, but 400 of them claim 400,000 slots together.
TEST_F(InventoryFiles, NullRunsCannotMakeASmallFileFillMemory) {
    struct Case {
        const char* what;
        int arrays;
        std::int32_t length;
        const char* error;
    } cases[] = {
        {"arrays longer than any inventory", 200, 1500, "more than any inventory holds"},
        {"many arrays each within the slot cap", 400, 1000, "more array elements than any inventory file holds"},
    };
    std::filesystem::create_directories(SavesFolder());
    std::filesystem::path file = SavesFolder() / "QuickBarInventory_Player1.inventory";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = WithNullArrays(c.arrays, c.length);
        SerializedInventory target;
        SerializedInventorySaveObject record(target);
        std::string error;
        auto peak = TestSupport::PeakAllocatedBytes([&] { EXPECT_FALSE(record.TryReadBinary(bytes, error)); });
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The measure may be unavailable, and then only the refusal is checked. The bound is 1
        // MiB, which a reader that made room for the declared slots first would pass: 300,000
        // slots at eight bytes are already 2.4 MB.
        if (peak) {
            EXPECT_LT(*peak, 1 << 20) << "bytes held while refusing a " << bytes.size() << "-byte file";
        }

        // Through the game's load: refused, kept aside, the inventory starts empty.
        for (const auto& entry : std::filesystem::directory_iterator(SavesFolder())) std::filesystem::remove(entry.path());
        ASSERT_TRUE(Engine::Files::WriteAtomic(file, bytes));
        Engine::LogCapture capture;
        PlayerInventoryRig rig(2, 3, &catalogue);
        EXPECT_EQ(rig.quickBar->NumberOfFilledSlots(), 0);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "QuickBarInventory_Player1.inventory could not be read"));
        EXPECT_FALSE(std::filesystem::exists(file));
        // The exact name can be expected only because the folder was emptied before this case
        // wrote its file; the copy from the first case would otherwise still be there.
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
    }
}

}  // namespace
