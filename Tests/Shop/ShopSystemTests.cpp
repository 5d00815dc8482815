// The coin shop's rules: the catalogue's order and grouping, the buy table (coins,
// a full inventory, a stack that only partly fits), the creative price, the checks
// on authored offers and the reward-chest record.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/UI/Shop/ShopItemUI.h"
#include "Shop/ShopTestSupport.h"
#include "Support/TempDir.h"

namespace {

using Tolvarin::Core::Items::ItemData;
using Tolvarin::Core::Worlds::Data::GameMode;
using Tolvarin::Game::Shop::ShopItemBuyStatus;
using Tolvarin::Game::Shop::ShopItemBuyStatusCode;
using Tolvarin::Game::Shop::ShopSystem;

// Runs the real ShopSystem against an account held in memory and a player with a real inventory. A
// test sets the coins, fills the inventory and gets its shop from MakeShop. The account belongs to
// the fixture, so shops made in the same test share its balance.
class ShopSystemTest : public TestSupport::ShopFixture {
protected:
    ShopSystem* MakeShop(Tolvarin::Core::Players::IDudePlayer* player) {
        // Makes a new shop object per call. The account is handed over before Init, so the shop
        // never starts up without one.
        auto* shop = Engine::GameObject::Create("Shop")->AddComponent<ShopSystem>();
        shop->SetAccount(&account);
        shop->Init(player);
        return shop;
    }
    TestSupport::FakeShopAccount account;
};

TEST_F(ShopSystemTest, CatalogueIsSortedByPriceGroupedAndOrderedByCategory) {
    auto* blocks = Category(0, "blocks");
    auto* tools = Category(1, "tools");
    auto* food = Category(1, "food");  // same order as tools: its cheapest item comes first
    // The list is out of order on purpose: the expected result cannot come from leaving it as it
    // is. Bedrock is made by Item and not ShopItem, so it carries no offer.
    std::vector<ItemData*> all{ShopItem(1, "Pickaxe", tools, 40), ShopItem(2, "Dirt", blocks, 5), Item(3, "Bedrock", 64),
                               ShopItem(4, "Axe", tools, 40), ShopItem(5, "Fruit", food, 3), ShopItem(6, "Stone", blocks, 2),
                               ShopItem(7, "Sword", tools, 35)};

    // The items are sorted by CostCoins even for creative: their creative prices are all 0 here,
    // and sorting by those would leave Dirt ahead of Stone. Food precedes tools because its
    // cheapest item costs 3 against 35.
    const auto categories = ShopSystem::BuildCategories(all, GameMode::Creative);
    ASSERT_EQ(categories.size(), 3u);
    std::vector<std::vector<std::string>> names;
    for (const auto& c : categories) {
        names.emplace_back();
        for (const ItemData* item : c.Items()) names.back().push_back(item->Name);
        EXPECT_EQ(c.GameMode(), GameMode::Creative);
    }
    EXPECT_EQ(categories[0].CategoryData(), blocks);
    EXPECT_EQ(categories[1].CategoryData(), food);
    EXPECT_EQ(categories[2].CategoryData(), tools);
    EXPECT_EQ(names, (std::vector<std::vector<std::string>>{{"Stone", "Dirt"}, {"Fruit"}, {"Sword", "Pickaxe", "Axe"}}))
        << "equal prices keep catalogue order; items that are not for sale are left out";
    // A catalogue with nothing for sale gives no categories at all, not one empty category.
    EXPECT_TRUE(ShopSystem::BuildCategories({Item(8, "Log", 64)}, GameMode::Survival).empty());
}

TEST_F(ShopSystemTest, BuyTableChargesOnlyWhenTheWholeQuantityFits) {
    auto* blocks = Category(0, "blocks");
    // One buy costs 40 coins and brings 16 pieces, and a stack holds 64. The rows below count on
    // these numbers.
    auto* dirt = ShopItem(2, "Dirt", blocks, 40, 0, 16);
    auto* free = ShopItem(3, "Leaves", blocks, 0, 0, 1);
    auto* stone = Item(4, "Stone", 64);
    using Code = ShopItemBuyStatusCode;
    // Worked rows: 40 dirt plus 16 make 56 in one stack. With 60 dirt only 4 of the 16 would fit,
    // so nothing is added, the count stays at 60 and no coins are taken. dirtAfter counts dirt in
    // every row, which is why buying leaves gives 0.
    const struct {
        const char* name;
        TestSupport::Slots before;
        ItemData* item;
        int coins;
        bool ok;
        Code code;
        int coinsAfter;
        int dirtAfter;
    } cases[] = {
        {"enough coins", {{nullptr, 0}, {nullptr, 0}}, dirt, 50, true, Code::Success, 10, 16},
        {"exactly the price", {{nullptr, 0}, {nullptr, 0}}, dirt, 40, true, Code::Success, 0, 16},
        {"stacks onto dirt", {{dirt, 40}, {stone, 64}}, dirt, 40, true, Code::Success, 0, 56},
        {"one coin short", {{nullptr, 0}, {nullptr, 0}}, dirt, 39, false, Code::NoCoinsFail, 39, 0},
        {"free with no coins", {{nullptr, 0}, {nullptr, 0}}, free, 0, true, Code::Success, 0, 0},
        {"full inventory", {{stone, 64}, {stone, 64}}, dirt, 100, false, Code::FullInventoryFail, 100, 0},
        {"only part fits", {{dirt, 60}, {stone, 64}}, dirt, 100, false, Code::FullInventoryFail, 100, 60},
    };
    for (const auto& c : cases) {
        // The inventory is built anew for each row. Its first argument matches the two slots that
        // the rows list.
        TestSupport::PlayerInventoryRig rig(2, 1);
        Fill(*rig.main, c.before);
        TestSupport::ShopPlayer player;
        player.inventory = rig.system;
        // The account is shared by all rows, so its balance has to be set again before each buy.
        account.coins = c.coins;
        ShopSystem* shop = MakeShop(&player);
        // Starts as null, so the check after the call proves that a status is handed out on
        // refusals as well as on success.
        const ShopItemBuyStatus* status = nullptr;
        EXPECT_EQ(shop->TryBuyItem(c.item, status), c.ok) << c.name;
        ASSERT_NE(status, nullptr) << c.name;
        EXPECT_EQ(status->Code, c.code) << c.name;
        EXPECT_EQ(account.coins, c.coinsAfter) << c.name;
        EXPECT_EQ(rig.main->GetQuantity(dirt->Id), c.dirtAfter) << c.name;
        // The shop keeps its own record of the last attempt, refused or not, and its code must
        // agree with the status handed out.
        ASSERT_TRUE(shop->LastBuy().has_value());
        EXPECT_EQ(shop->LastBuy()->Code, c.code) << c.name;
    }
}

TEST_F(ShopSystemTest, EveryBuyHandsOutTheShopsOwnStatusRecords) {
    // The last argument limits a stack to one axe and the rig has a single main slot, so one
    // purchase fills the inventory.
    auto* axe = ShopItem(201, "Axe", Category(1, "tools"), 40, 0, 1, 1);
    TestSupport::PlayerInventoryRig rig(1, 1);
    TestSupport::ShopPlayer player;
    player.inventory = rig.system;
    ShopSystem* shop = MakeShop(&player);
    const ShopItemBuyStatus* status = nullptr;
    shop->TryBuyItem(axe, status);
    // Compares addresses, not contents. The status is a member of the shop, so the caller does not
    // own it and must not use it after the shop is gone.
    EXPECT_EQ(status, &shop->_buyNoCoinsFailStatus);
    // Enough for two axes. The third call therefore still finds 40 coins and is refused for lack
    // of room, not of money.
    account.coins = 80;
    shop->TryBuyItem(axe, status);
    EXPECT_EQ(status, &shop->_buySuccessStatus);
    shop->TryBuyItem(axe, status);
    EXPECT_EQ(status, &shop->_buyFullInventoryFailStatus);
    EXPECT_EQ(account.coins, 40);
}

TEST_F(ShopSystemTest, ItemsComeBackWhenTheCoinsCannotBeTaken) {
    auto* axe = ShopItem(201, "Axe", Category(1, "tools"), 40);
    TestSupport::PlayerInventoryRig rig(2, 1);
    TestSupport::ShopPlayer player;
    player.inventory = rig.system;
    account.coins = 100;
    // HasCoins still answers true with 100 coins, so the refusal appears only when the shop tries
    // to charge. Whatever it has put into the inventory by then must be taken out again.
    account.refuseRemoval = true;
    ShopSystem* shop = MakeShop(&player);
    const ShopItemBuyStatus* status = nullptr;
    EXPECT_FALSE(shop->TryBuyItem(axe, status));
    EXPECT_EQ(rig.main->GetQuantity(axe->Id), 0);
    EXPECT_EQ(account.coins, 100);
}

TEST_F(ShopSystemTest, CreativeChargesAndShowsTheCreativePrice) {
    auto* settings = assets->Load<Tolvarin::Core::Worlds::Data::WorldSettingsData>("World/CreativeWorldSettings.json");
    ASSERT_NE(settings, nullptr);
    // Makes sure the loaded file really describes creative, since the prices expected below depend
    // on the mode.
    ASSERT_EQ(settings->GameMode(), GameMode::Creative);
    auto* tools = Category(1, "tools");
    // 40 coins in survival and 5 in creative. The account holds 5, so the purchase can succeed
    // only at the creative price.
    auto* axe = ShopItem(201, "Axe", tools, 40, 5);
    TestSupport::PlayerInventoryRig rig(2, 1);
    TestSupport::ShopPlayer player;
    player.inventory = rig.system;
    account.coins = 5;
    ShopSystem* shop = MakeShop(&player);
    // Set after Init, so the shop has to look up the mode when something is bought. The tests
    // above leave it alone and are charged CostCoins.
    shop->_worldSettings = settings;
    const ShopItemBuyStatus* status = nullptr;
    EXPECT_TRUE(shop->TryBuyItem(axe, status));
    EXPECT_EQ(account.coins, 0);

    auto* tileObject = Engine::GameObject::Create("Tile");
    auto* price = Engine::GameObject::Create("Price", &tileObject->transform())->AddComponent<Engine::Text>();
    auto* tile = tileObject->AddComponent<Tolvarin::Game::Shop::ShopItemUI>();
    // The label must be assigned before Init, which writes the price into it.
    tile->_priceLabel = price;
    tile->Init(axe, GameMode::Creative);
    EXPECT_EQ(price->text(), "5<sprite=1>");
    // Calling Init again on the same tile replaces the old text, so a tile can be reused for
    // another mode.
    tile->Init(axe, GameMode::Survival);
    EXPECT_EQ(price->text(), "40<sprite=1>");
}

// Authored offers in a data folder of their own.
class ShopOfferFileTest : public ::testing::Test {
protected:
    // The parent folders are made first because an ofstream does not create them. The stream is a
    // temporary and closes at once, so the file is complete when a database opens the folder.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir.path() / path).parent_path());
        std::ofstream(dir.path() / path) << text;
    }
    TestSupport::TempDir dir;
};

TEST_F(ShopOfferFileTest, BadOffersTakeOnlyTheirItemOffSaleAndNameTheFile) {
    // Shared by the cases and valid in itself, so each offer below has just the one fault that its
    // row names.
    Write("Shop/Tools.json", R"({"$type": "ShopCategoryData", "OrderId": 1})");
    const struct {
        const char* setup;
        // The field that the log has to mention, besides the path of the offer's file.
        const char* problem;
    } cases[] = {
        {R"({"$type": "ShopItemSetupData", "Category": "Shop/Tools.json", "CostCoins": -5})", "CostCoins"},
        {R"({"$type": "ShopItemSetupData", "Category": "Shop/Tools.json", "CreativeCostCoins": -1})", "CreativeCostCoins"},
        {R"({"$type": "ShopItemSetupData", "Category": "Shop/Tools.json", "Quantity": 0})", "Quantity"},
        {R"({"$type": "ShopItemSetupData", "CostCoins": 5})", "Category"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Numbered names, such as Shop/Bad0.json with Items/Axe0.json, keep the cases apart, so a
        // logged path can only mean the offer of this round.
        const std::string setup = "Shop/Bad" + std::to_string(n) + ".json", item = "Items/Axe" + std::to_string(n) + ".json";
        ++n;
        Write(setup, c.setup);
        Write(item, R"({"$type": "ToolItemData", "Id": 201, "Name": "Axe", "ShopItemSetup": ")" + setup + R"("})");
        // A new database per case starts with nothing loaded. The capture on the next line is in
        // place before the item is read, since the complaint is logged during loading.
        Engine::AssetDatabase db(dir.path());
        Engine::LogCapture log;
        std::string error;
        auto* loaded = db.TryLoad<ItemData>(item, error);
        // A bad offer must not take the item down with it: the axe still loads and is merely not
        // for sale.
        ASSERT_NE(loaded, nullptr) << c.problem << ": " << error;
        EXPECT_FALSE(loaded->IsShopItem()) << c.problem;
        EXPECT_TRUE(log.Contains(setup)) << c.problem << " names the file";
        EXPECT_TRUE(log.Contains(c.problem)) << c.problem;
    }
    Write("Shop/Good.json", R"({"$type": "ShopItemSetupData", "Category": "Shop/Tools.json", "CostCoins": 0, "Quantity": 1})");
    Write("Items/Good.json", R"({"$type": "ToolItemData", "Id": 201, "Name": "Axe", "ShopItemSetup": "Shop/Good.json"})");
    Engine::AssetDatabase db(dir.path());
    std::string error;
    auto* good = db.TryLoad<ItemData>("Items/Good.json", error);
    ASSERT_NE(good, nullptr) << error;
    // Zero is the lower limit for a price, while a quantity has to be at least 1, as the rows with
    // -5 and 0 show.
    EXPECT_TRUE(good->IsShopItem()) << "a price of 0 is a fair offer";
}

}  // namespace
