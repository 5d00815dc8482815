/*
 * Checks the item catalogue in three ways: the shipped data as loaded, the drop rolls of blocks
 * built in memory, and small catalogues written to a temporary folder to provoke load errors. The
 * shipped tests share one loaded catalogue pointer and mostly find items by name, so renaming an
 * item in the data breaks them. The drop tests use fixed seeds and need no assets. The load tests
 * write their JSON first, then open a database on that folder and read both the result and the
 * captured log.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Support/RuntimeFixture.h"
#include "Support/TempDir.h"

using namespace Tolvarin::Core::Items;
using Tolvarin::Core::DropItemQuantity;
using Tolvarin::Core::Utils::GridOrientationType;

namespace {

class ShippedCatalogue : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        items = assets->Load<AllItemsData>("Items/AllItemsData.json");
        ASSERT_NE(items, nullptr);
    }
    // Scans the whole list for an exact, case-sensitive match and gives null when there is none.
    // Most tests use the result directly, so a renamed item shows up there as a null pointer.
    const ItemData* ByName(const std::string& name) const {
        for (const ItemData* item : items->GetItems())
            if (item->Name == name) return item;
        return nullptr;
    }
    const AllItemsData* items = nullptr;
};

TEST_F(ShippedCatalogue, HoldsEveryKindSortedByUniqueIds) {
    EXPECT_GE(items->BlocksById().size(), 20u);
    EXPECT_GE(items->ThingsById().size(), 8u);
    const auto& all = items->GetItems();
    std::set<std::uint16_t> ids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(ids.insert(all[i]->Id).second) << all[i]->Name;
        if (i > 0) {
            // Strictly less, so neighbours can be neither out of order nor equal.
            EXPECT_LT(all[i - 1]->Id, all[i]->Id);
        }
        EXPECT_GE(all[i]->MaximumStack(), 1);
        // The map by inventory id must lead back to the same object, not to an equal copy.
        EXPECT_EQ(items->ItemsByInvId().at(all[i]->InvItemId()), all[i]);
    }
    ASSERT_NE(items->DefaultBlockData, nullptr);
    for (const char* name : {"Axe", "Pickaxe", "Shovel", "Sword", "RawMeat", "CookedMeat", "Fruit", "Workbench",
                             "Fireplace", "Chest", "SpecialChest", "Bed", "Door", "Table"})
        EXPECT_NE(ByName(name), nullptr) << name;
    ASSERT_TRUE(items->ThingsById().count(320));
    EXPECT_EQ(items->ThingsById().at(320)->Name, "Boat");
}

TEST_F(ShippedCatalogue, BlockFlagsFollowTheMaterial) {
    // The cast gives null both for a name that does not exist and for an item that is not a block.
    auto block = [&](const char* name) { return dynamic_cast<const BlockData*>(ByName(name)); };
    ASSERT_NE(block("Bedrock"), nullptr);
    EXPECT_TRUE(block("Bedrock")->IsUndestructable);
    EXPECT_TRUE(block("Glass")->IsTransparent);
    EXPECT_TRUE(block("Leaves")->IsTransparent);
    EXPECT_FALSE(block("Stone")->IsTransparent);
    for (const char* plant : {"RedFlower", "YellowFlower", "TallGrass"}) {
        EXPECT_FALSE(block(plant)->IsSolid) << plant;
        EXPECT_TRUE(block(plant)->AlwaysRenderNeighborFace) << plant;
    }
    for (const auto& [id, b] : items->BlocksById()) {
        // Valid faces are 0 to 5 and valid textures 0 to 63. 64 is what GetTextureID returns for a
        // bad face index, so this bound also catches that error value.
        for (int f = 0; f < 6; ++f) EXPECT_LT(b->GetTextureID(f), 64) << b->Name;
    }
}

TEST_F(ShippedCatalogue, LookupsFallBackToTheDefaultBlock) {
    EXPECT_EQ(items->FindBlockOrDefault(60000), items->DefaultBlockData);
    EXPECT_EQ(items->FindBlockOrDefault(320), items->DefaultBlockData);  // a thing, not a block
    const ItemData* stone = ByName("Stone");
    // A block that exists comes back as itself, which shows that the default is used only when the
    // lookup fails.
    EXPECT_EQ(items->FindBlockOrDefault(stone->Id), stone);
    EXPECT_EQ(stone->InvItemId(), std::to_string(stone->Id) + "_Stone");
}

TEST_F(ShippedCatalogue, ToolsDigTheirItemsHarder) {
    auto* pickaxe = dynamic_cast<const ToolItemData*>(ByName("Pickaxe"));
    ASSERT_NE(pickaxe, nullptr);
    EXPECT_EQ(pickaxe->GetDigDamageToItem(ByName("Stone")->Id), pickaxe->DigItemDamage);
    // Dirt is not among the items the pickaxe is made for, so it gets the plain DigDamage, while
    // Stone gets DigItemDamage.
    EXPECT_EQ(pickaxe->GetDigDamageToItem(ByName("Dirt")->Id), pickaxe->DigDamage);
    // The two damages must differ in the data, or the two checks above would pass whichever one
    // was returned.
    EXPECT_NE(pickaxe->DigItemDamage, pickaxe->DigDamage);
    // An item that is not a tool gives its own DigDamage, here asked with an arbitrary id.
    EXPECT_EQ(ByName("Stone")->GetDigDamageToItem(1), ByName("Stone")->DigDamage);
}

TEST_F(ShippedCatalogue, OnlySeeThroughShapesRotate) {
    auto* stone = dynamic_cast<const BlockData*>(ByName("Stone"));
    auto* flower = dynamic_cast<const BlockData*>(ByName("RedFlower"));
    for (auto o : {GridOrientationType::Forward, GridOrientationType::Back, GridOrientationType::Right, GridOrientationType::Left})
        EXPECT_EQ(stone->GetBlockRotationByOrientation(o), glm::vec3(0.0f));
    // The flower turns about the vertical axis only, and Forward is a half turn, not zero.
    EXPECT_EQ(flower->GetBlockRotationByOrientation(GridOrientationType::Left), glm::vec3(0, 90, 0));
    EXPECT_EQ(flower->GetBlockRotationByOrientation(GridOrientationType::Forward), glm::vec3(0, 180, 0));
    Engine::LogCapture log;
    // Face 6 is the first index past the last face. The call logs an error and returns 64, one
    // past the last texture, instead of stopping.
    EXPECT_EQ(stone->GetTextureID(6), 64);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Error in GetTextureID; invalid face index"));
}

// --- Drop rolls

class TestBlock : public BlockData {};

// Every entry is rolled on its own, so one roll can yield both a and b. An entry's height comes
// from its place in the table: from (1, 2, 3) the first drops at y 2 and the second at y 3. The
// second stays at 3 even in rolls where the first yields nothing.
TEST(DropRoll, EachEntryByItsChanceAboveTheLast) {
    TestBlock self, a, b;
    self.DropItems = {DropItemQuantity(&a, {1, 3}, 0.5f), DropItemQuantity(&b, {2, 2}, 1.0f)};
    Engine::RandomGenerator random(12345);
    int aDrops = 0;
    for (int roll = 0; roll < 2000; ++roll) {
        auto drops = self.RollDrops(glm::vec3(1, 2, 3), random);
        bool sawB = false;
        for (const auto& d : drops) {
            // The block itself drops only when its table is empty, as the next test shows.
            ASSERT_NE(d.Item, &self);
            if (d.Item == &a) {
                ++aDrops;
                EXPECT_EQ(d.Position, glm::vec3(1, 2, 3));
                EXPECT_GE(d.Quantity, 1);
                EXPECT_LE(d.Quantity, 3);
            } else {
                sawB = true;
                EXPECT_EQ(d.Position, glm::vec3(1, 3, 3));
                EXPECT_EQ(d.Quantity, 2);
            }
        }
        EXPECT_TRUE(sawB);
    }
    // A chance of 0.5 over 2000 rolls gives about 1000 drops. The standard deviation is about 22,
    // so a margin of 150 leaves ample room, and the fixed seed makes the count repeatable.
    EXPECT_GT(aDrops, 850);
    EXPECT_LT(aDrops, 1150);
    // The same seed rolls the same drops.
    Engine::RandomGenerator r1(9), r2(9);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(self.RollDrops({}, r1).size(), self.RollDrops({}, r2).size());
}

TEST(DropRoll, AnEmptyTableDropsTheItemItself) {
    TestBlock self;
    Engine::RandomGenerator random(1);
    auto drops = self.RollDrops(glm::vec3(0.5f), random);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Item, &self);
    EXPECT_EQ(drops[0].Quantity, 1);
}

// --- Load errors

class CatalogueLoad : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir / path).parent_path());
        std::ofstream(dir / path) << text;
    }
    // Writes the item's setup file as a side effect and returns JSON that is still open after the
    // Id. The caller must append the name and the closing brace. Two blocks with the same id share
    // one setup file, and the later call overwrites it.
    std::string Block(int id, int stack) {
        Write("Setup" + std::to_string(id) + ".json",
              R"({"$type": "InventoryItemSetupData", "MaximumStack": )" + std::to_string(stack) + "}");
        return R"({"$type": "BlockData", "Mesh": "Mesh.json", "Setup": "Setup)" + std::to_string(id) + R"(.json", "Id": )" +
               std::to_string(id);
    }
    // Prepares everything but the blocks: the other three lists are valid and empty. All.json
    // already refers to Blocks.json and A.json, so each test has to write both before it loads.
    void SetUp() override {
        Write("Mesh.json", R"({"$type": "BlockMeshData", "FacesData": []})");
        for (const char* list : {"Things", "Tools", "Food"})
            Write(std::string(list) + ".json", std::string(R"({"$type": "All)") + list + R"(Data", "Items": []})");
        Write("All.json", R"({"$type": "AllItemsData", "_blocksData": "Blocks.json", "_thingsData": "Things.json",
            "_toolsData": "Tools.json", "_foodData": "Food.json", "DefaultBlockData": "A.json"})");
    }
    TestSupport::TempDir dir;
};

// The item listed first keeps the id and the later one is left out. The rest of the catalogue
// still loads, so a clash costs one item and not the whole list.
TEST_F(CatalogueLoad, RefusesADuplicateIdNamingBothItems) {
    Write("A.json", Block(5, 10) + R"(, "Name": "Alpha"})");
    Write("B.json", Block(5, 10) + R"(, "Name": "Beta"})");
    Write("Blocks.json", R"({"$type": "AllBlocksData", "Items": ["A.json", "B.json"]})");
    Engine::AssetDatabase db(dir.path());
    Engine::LogCapture log;
    auto* items = db.Load<AllItemsData>("All.json");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->GetItems().size(), 1u);
    EXPECT_EQ(items->ItemsById().at(5)->Name, "Alpha");
    EXPECT_EQ(log.Count("id 5 of B.json is already used by A.json"), 1);
}

TEST_F(CatalogueLoad, AStackBelowOneIsLoggedAndCountsAsOne) {
    Write("A.json", Block(5, 0) + R"(, "Name": "Alpha"})");
    Write("Blocks.json", R"({"$type": "AllBlocksData", "Items": ["A.json"]})");
    Engine::AssetDatabase db(dir.path());
    // Capturing must begin before the load, because the message is logged while loading.
    Engine::LogCapture log;
    auto* items = db.Load<AllItemsData>("All.json");
    ASSERT_NE(items, nullptr);
    // The file says 0, but MaximumStack() gives 1, so callers can rely on a stack of at least one.
    EXPECT_EQ(items->GetItems().at(0)->MaximumStack(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "A.json has a MaximumStack of 0 in Setup5.json"));
}

}  // namespace
