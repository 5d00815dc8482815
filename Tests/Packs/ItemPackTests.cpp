/*
 * Rolls hand-made packs with seeded generators and compares the items that come out, then checks
 * pack lookup and the shipped pack data. The fixture builds a pack entry by entry, and each roll
 * is flattened into plain integers so that a failure prints readable lists. An entry survives when
 * its draw is at most its chance, and of the survivors in one group the last one wins. Results
 * depend on the number and order of draws, so a change to either breaks the seeded test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Math/Random.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Packs/AllPacksData.h"

using Tolvarin::Core::ItemAmount;
using Tolvarin::Core::Items::BlockData;
using Tolvarin::Core::Shop::AllPacksData;
using Tolvarin::Core::Shop::ItemDropChance;
using Tolvarin::Core::Shop::ShopPackData;

namespace {

class PackRollTest : public ::testing::Test {
protected:
    PackRollTest() {
        for (int i = 0; i < 4; ++i) items[i].Id = static_cast<std::uint16_t>(10 + i);
    }
    // The entry points into the items array, so an index from 0 to 3 is required and the array has
    // to outlive the roll.
    void Entry(int item, int quantity, int group, float chance) {
        ItemDropChance e;
        e.ItemAmount = ItemAmount(&items[item], quantity);
        e.Group = group;
        e.Chance = chance;
        pack.Items.push_back(e);
    }
    static std::vector<int> Ids(const std::vector<ItemAmount>& rolled) {
        std::vector<int> ids;
        // Packs id and quantity into one number: id 11 with quantity 2 becomes 1102. This stays
        // unambiguous while quantities are below 100.
        for (const auto& a : rolled) ids.push_back(a.Item->Id * 100 + a.Quantity);
        return ids;
    }

    // Declared before the pack, so it is destroyed after the entries that point into it.
    BlockData items[4];
    ShopPackData pack;
};

TEST_F(PackRollTest, CertainEntriesAndGroups) {
    Engine::RandomGenerator random(1);
    Entry(0, 1, 0, 1.0f);
    Entry(1, 2, 1, 1.0f);
    Entry(2, 3, 2, 1.0f);
    EXPECT_EQ(Ids(pack.GenerateRandomItems(random)), (std::vector<int>{1001, 1102, 1203})) << "every entry, in order";

    pack.Items.clear();
    Entry(0, 1, 5, 1.0f);
    Entry(1, 2, 6, 1.0f);
    Entry(2, 3, 5, 1.0f);
    EXPECT_EQ(Ids(pack.GenerateRandomItems(random)), (std::vector<int>{1203, 1102}))
        << "the later entry of a group replaces the earlier, in the group's first place";

    pack.Items.clear();
    Entry(0, 1, 0, 0.0f);
    Entry(1, 1, 1, 0.0f);
    // A draw of exactly 0 would keep a zero-chance entry; with this seed none is 0.
    EXPECT_TRUE(pack.GenerateRandomItems(random).empty());
}

// With a seeded generator the roll is the table's own rule over the same draws.
TEST_F(PackRollTest, SeededRollMatchesTheDraws) {
    Entry(0, 1, 0, 0.5f);
    Entry(1, 2, 0, 0.5f);
    Entry(2, 3, 1, 0.3f);
    Entry(3, 4, 2, 0.9f);
    int rollsWithItems = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Two generators with one seed give the same sequence: b reveals the draws in advance and
        // a feeds the real roll. This works only while the roll takes exactly one draw per entry,
        // in order.
        Engine::RandomGenerator a(seed), b(seed);
        std::vector<float> draws;
        for (std::size_t i = 0; i < pack.Items.size(); ++i) draws.push_back(b.Value());
        std::vector<int> expected;
        bool g0 = false;
        int g0id = 0;
        if (draws[0] <= 0.5f) g0 = true, g0id = 1001;
        // Overwrites the first entry's id: draws of 0.2 and 0.4 pass both checks, yet only 1102
        // remains.
        if (draws[1] <= 0.5f) g0 = true, g0id = 1102;
        // Group 0 sits where its first survivor was, which is always before groups 1 and 2.
        if (g0) expected.push_back(g0id);
        if (draws[2] <= 0.3f) expected.push_back(1203);
        if (draws[3] <= 0.9f) expected.push_back(1304);
        auto rolled = pack.GenerateRandomItems(a);
        EXPECT_EQ(Ids(rolled), expected) << "seed " << seed;
        rollsWithItems += rolled.empty() ? 0 : 1;
        Engine::RandomGenerator again(seed);
        EXPECT_EQ(Ids(pack.GenerateRandomItems(again)), Ids(rolled)) << "repeatable";
    }
    // A roll is empty with probability 0.5 * 0.5 * 0.7 * 0.1 = 0.0175, so about 196 of the 200
    // should hold items. The bound is loose and only catches rolls that are mostly empty.
    EXPECT_GT(rollsWithItems, 150);
}

TEST(AllPacksTest, FindByIndexFallsBackToTheFirstPack) {
    AllPacksData packs;
    // With no packs there is no first one to fall back to, so callers have to expect null.
    EXPECT_EQ(packs.FindByIndex(0), nullptr);
    packs.Items.resize(3);
    for (int i = 0; i < 3; ++i) packs.Items[static_cast<std::size_t>(i)].Index = i;
    EXPECT_EQ(packs.FindByIndex(2)->Index, 2);
    for (int bad : {3, 255, -1, -1000}) EXPECT_EQ(packs.FindByIndex(bad), &packs.Items[0]) << bad;
}

// The shipped packs: common, rare and epic, each giving something and costing more keys.
TEST(AllPacksTest, ShippedPacksLoad) {
    Engine::AssetDatabase assets(TOLVARIN_SOURCE_DIR "/Assets/Data");
    std::string error;
    auto* packs = assets.TryLoad<AllPacksData>(AllPacksData::AssetPath, error);
    ASSERT_NE(packs, nullptr) << error;
    ASSERT_EQ(packs->Items.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ShopPackData& p = packs->Items[i];
        SCOPED_TRACE(p._name);
        EXPECT_FALSE(p.Items.empty());
        EXPECT_FALSE(p.ChestIcon.empty());
        bool certain = false;
        // One entry with a chance of 1 is enough, as it is kept whatever is drawn.
        for (const auto& e : p.Items) certain |= e.Chance >= 1.0f;
        EXPECT_TRUE(certain) << "a pack always gives something";
        if (i > 0) {
            EXPECT_GT(p.KeysCount, packs->Items[i - 1].KeysCount);
        }
    }
}

}  // namespace
