// The shop in the running scenes: the shop key opens the survival shop with its
// sections, a tile buys on the second tap only, a refusal for lack of coins opens
// the coin popup, and the rewarded ad that the null ads service refuses shows the
// no-internet toast. In creative the inventory shows the item shop beside it and the
// shop key opens the boosts, which have switched flight and fast digging on.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UITestDriver.h"
#include "Game/CreativeSceneFixture.h"
#include "Input/InputTestSupport.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManager.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Worlds/BlockModel.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Game/Shop/ShopSystem.h"
#include "Scripts/Game/UI/Shop/AccountViewUI.h"
#include "Scripts/Game/UI/Shop/BoostListUI.h"
#include "Scripts/Game/UI/Shop/ShopItemUI.h"
#include "Scripts/Game/UI/UISound.h"
#include "Scripts/Player/CreativePlayerStatsController.h"
#include "Scripts/Player/Dude.h"
#include "Scripts/Player/PlayerFlyController.h"

namespace {

using Engine::UITestDriver;
using Tolvarin::Game::UI::UISound;
using Tolvarin::Game::UI::UISoundKind;

// Collects the report anew on each call. The result is a snapshot, so it has to be taken again
// after a tap and some frames to show what changed.
nlohmann::json Ui() { return Engine::StateReport::Collect()["ui"]; }

// The report must hold an "open" list: indexing a const json object with a missing key is
// undefined in this library.
bool IsOpen(const nlohmann::json& ui, const char* screen) {
    for (const auto& s : ui["open"])
        if (s == screen) return true;
    return false;
}

// Runs the game's registered scenes with simulated keys and clicks, then reads the outcome from
// the state report and the live components. A test calls Boot first, then OpenShop, then ScrollTo
// for a section further down. Input takes effect over frames, so the helpers advance some before
// they return.
class ShopScene : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Corvane::Tools::CvnStorageInitializer::Reset();
        // The counts are static. Without the reset, sounds from an earlier test would satisfy the
        // checks for at least one.
        UISound::ResetCounts();
    }
    void TearDown() override {
        InputFixture::TearDown();
        // Comes after the base fixture's teardown, so the storage is not reset under scenes that
        // are still running.
        Corvane::Tools::CvnStorageInitializer::Reset();
    }
    // Scene 0 gets a frame before the wanted scene is loaded. Boot(0) therefore loads scene 0
    // twice, and GameHub::One() is usable afterwards.
    void Boot(int scene) {
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        Frames(1);
        runtime->LoadSceneNow(scene);
        Frames(3);
    }
    void OpenShop() {
        Tap("o");
        Frames(2);
    }
    // Scrolls the column to a category's section (0.3 s).
    void ScrollTo(const std::string& category) {
        // A failed ASSERT in a helper returns from the helper alone. The test goes on, so a
        // missing button is reported here and probably again at the next click.
        ASSERT_TRUE(UITestDriver::Click("ShopCategory " + category));
        // At a step of 1/60 s, 30 frames are 0.5 s, which leaves a margin over the 0.3 s scroll.
        Frames(30);
    }
};

TEST_F(ShopScene, TheShopKeyOpensTheSurvivalShopWithItsSections) {
    Boot(1);
    EXPECT_FALSE(IsOpen(Ui(), "SurvivalShopScreen"));
    OpenShop();
    const nlohmann::json ui = Ui();
    ASSERT_TRUE(IsOpen(ui, "SurvivalShopScreen")) << ui.dump();
    ASSERT_TRUE(ui.contains("shop")) << ui.dump();
    std::vector<std::string> names;
    for (const auto& c : ui["shop"]["categories"]) names.push_back(c["name"]);
    // The names as the report gives them, in display order. ScrollTo takes the button's own name
    // instead, which is why another test passes "Things" although no section reports that name.
    EXPECT_EQ(names, (std::vector<std::string>{"Blocks", "Tools", "Food", "Furniture and things"}));
    EXPECT_NE(UITestDriver::Find("ShopItem Axe"), nullptr);
    EXPECT_NE(UITestDriver::Find("CoinBalance"), nullptr);
    // Back closes it with the rest of the UI.
    Tap("escape");
    Frames(2);
    EXPECT_FALSE(IsOpen(Ui(), "SurvivalShopScreen"));
}

TEST_F(ShopScene, ATileBuysOnTheSecondTapAndForgetsTheFirstWhenDeselected) {
    Boot(1);
    OpenShop();
    ScrollTo("Tools");
    auto* axe = UITestDriver::Find("ShopItem Axe");
    ASSERT_NE(axe, nullptr);
    // The same component is checked again after the selection has moved, so the tile must not be
    // rebuilt in between.
    auto* tile = axe->GetComponent<Tolvarin::Game::Shop::ShopItemUI>();
    ASSERT_TRUE(UITestDriver::Click("ShopItem Axe"));
    Frames(1);
    EXPECT_TRUE(tile->IsWaitingForConfirmation());
    // The report holds a JSON null here until something has been tried, and an object afterwards.
    EXPECT_EQ(Ui()["shop"]["lastBuy"], nullptr) << "one tap never buys";
    // Another tile takes the selection: the axe asks again.
    ASSERT_TRUE(UITestDriver::Click("ShopItem Pickaxe"));
    Frames(1);
    EXPECT_FALSE(tile->IsWaitingForConfirmation());
    ASSERT_TRUE(UITestDriver::Click("ShopItem Axe"));
    // The first of these two clicks arms the axe again, since the pickaxe took the selection, and
    // the second confirms. No frame is needed between them.
    ASSERT_TRUE(UITestDriver::Click("ShopItem Axe"));
    Frames(1);
    const nlohmann::json shop = Ui()["shop"];
    ASSERT_TRUE(shop["lastBuy"].is_object()) << shop.dump();
    // Only the item is checked. A new account has no coins, so the attempt is recorded even though
    // the purchase itself need not succeed.
    EXPECT_EQ(shop["lastBuy"]["item"], "Axe");
}

TEST_F(ShopScene, NoCoinsOpensTheCoinPopupAndTheRefusedAdShowsTheNoInternetToast) {
    Boot(1);
    OpenShop();
    // A new account holds no coins.
    ScrollTo("Things");
    ASSERT_TRUE(UITestDriver::Click("ShopItem Bed"));
    // The second tap is the one that tries to buy, so the refusal, the popup and the toast all
    // follow from it.
    ASSERT_TRUE(UITestDriver::Click("ShopItem Bed"));
    Frames(2);
    nlohmann::json shop = Ui()["shop"];
    EXPECT_EQ(shop["lastBuy"]["result"], "NoCoinsFail") << shop.dump();
    EXPECT_TRUE(shop["coinPopup"]);
    EXPECT_EQ(shop["toast"], "Not enough coins");
    // 45 frames are 0.75 s at 1/60 s a step, enough for the fade to end, so the alpha can be
    // compared with exactly 1.
    Frames(45);
    auto* toast = UITestDriver::Find("ShopToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_FLOAT_EQ(toast->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f) << "the toast has faded in";
    EXPECT_GE(UISound::PlayedCount(UISoundKind::ClickError), 1);

    ASSERT_TRUE(UITestDriver::Click("WatchAd"));
    Frames(2);
    shop = Ui()["shop"];
    // The new text replaces "Not enough coins", which was on show when the ad was asked for.
    EXPECT_EQ(shop["toast"], "No internet connection. Try again later.") << "the null ads service never has an ad";
    EXPECT_TRUE(shop["coinPopup"]) << "the popup stays open";
    ASSERT_TRUE(UITestDriver::Click("CoinPopupClose"));
    Frames(1);
    EXPECT_FALSE(Ui()["shop"]["coinPopup"]);
}

// Everything of one item in the main inventory and the quick bar, from the snapshot.
int Carried(const std::string& item) {
    // Matches by a case-sensitive part of the name: "Axe" finds an axe but not "Pickaxe", whose
    // "axe" is in lower case. Slots that are not objects are passed over, and the quantities of
    // the rest are added up.
    const nlohmann::json state = Engine::StateReport::Collect();
    int count = 0;
    for (const char* inventory : {"quickBar", "main"})
        for (const auto& slot : state["inventories"][inventory])
            if (slot.is_object() && slot["item"].get<std::string>().find(item) != std::string::npos) count += slot["quantity"].get<int>();
    return count;
}

TEST_F(ShopScene, ABoughtAxeAndThePaidCoinsAreKeptOverARestart) {
    Boot(1);
    auto* account = Tolvarin::Game::GameHub::One()->Account();
    ASSERT_NE(account, nullptr);
    // 100 coins less the axe's price of 40 leave the 60 expected below, both now and after the
    // restart.
    account->GiveCoins(100);
    OpenShop();
    // The label is the coin sprite's tag followed by the amount, so the text has to match with the
    // tag in it.
    EXPECT_EQ(UITestDriver::Find("CoinBalance")->GetComponent<Tolvarin::Game::Shop::AccountCoinViewUI>()->ShownText(),
              "<sprite=1> 100");
    ScrollTo("Tools");
    ASSERT_TRUE(UITestDriver::Click("ShopItem Axe"));
    ASSERT_TRUE(UITestDriver::Click("ShopItem Axe"));
    Frames(2);
    nlohmann::json shop = Ui()["shop"];
    EXPECT_EQ(shop["lastBuy"]["result"], "Success") << shop.dump();
    EXPECT_EQ(shop["coins"], 60);
    EXPECT_EQ(shop["message"], "Bought Axe x1");
    EXPECT_EQ(UITestDriver::Find("CoinBalance")->GetComponent<Tolvarin::Game::Shop::AccountCoinViewUI>()->ShownText(),
              "<sprite=1> 60");
    EXPECT_NE(UITestDriver::Find("ChangePopup"), nullptr) << "the balance shows the coins going";
    EXPECT_GE(UISound::PlayedCount(UISoundKind::RewardEarned), 1);
    EXPECT_EQ(Carried("Axe"), 1);
    Tap("escape");
    Frames(2);

    // Quit as closing the window does, then start again on the same data folder.
    runtime->Shutdown();
    // The first runtime is destroyed before the second is made, so no scene object lives on to
    // supply the coins or the axe.
    runtime.reset();
    // The preferences are static and outlive the runtime. Saving and then reloading makes the
    // second session start from the file.
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Reload();
    // The storage is static as well. Without the reset the second session could go on with the
    // first one's state and prove nothing about the saved files.
    Corvane::Tools::CvnStorageInitializer::Reset();
    runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
    // The new runtime knows nothing of the input system until it is attached, which has to happen
    // before Boot runs frames on it.
    inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
    Boot(1);
    // The hub and the account are fetched again, because the account pointer above belongs to the
    // session that was shut down.
    EXPECT_EQ(Tolvarin::Game::GameHub::One()->Account()->Coins(), 60);
    EXPECT_EQ(Carried("Axe"), 1) << "the axe is still carried";
}

TEST_F(ShopScene, ADamagedRewardRecordCountsFromZeroAndIsKeptAside) {
    Boot(0);
    // FolderName and SaveName are reached through the concrete class. Casting to a reference
    // throws std::bad_cast if the hub hands out another kind of store, so the test fails here and
    // not on a wrong path.
    auto& store = dynamic_cast<Tolvarin::Core::Persistence::DefaultPersistence<Tolvarin::Core::Persistence::ClaimRewardSaveModel>&>(
        Tolvarin::Game::GameHub::One()->Storage()->Rewards());
    ASSERT_TRUE(store.Save(Tolvarin::Core::Persistence::ClaimRewardSaveModel(3)));
    auto* shop = Engine::GameObject::Create("Shop")->AddComponent<Tolvarin::Game::Shop::ShopSystem>();
    Frames(1);
    // Shows that the record is found and readable before it is damaged. Otherwise the 0 further
    // down could come from a file that was never read.
    EXPECT_EQ(shop->GetChestsCount(), 3);

    // The folder and the name are joined as plain strings, which adds no separator, so the folder
    // part has to end with one.
    const std::filesystem::path file = Corvane::Tools::CvnSaveLoadManager::DetermineSavePath(store.FolderName()) + store.SaveName();
    // The stream is a temporary, closed at the end of this statement, so the bad text is in the
    // file before the second shop reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a record";
    Engine::LogCapture log;
    // A second shop is made so that the record is read again; the first one read it while it was
    // whole.
    auto* second = Engine::GameObject::Create("Shop")->AddComponent<Tolvarin::Game::Shop::ShopSystem>();
    Frames(1);
    EXPECT_EQ(second->GetChestsCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, store.SaveName())) << "the damaged file is named";
    bool keptAside = false;
    // Looks for a neighbour whose name begins with the record's full file name but is not equal to
    // it, such as the same name with a suffix. rfind with position 0 is a test for a prefix.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        keptAside |= entry.path().filename() != file.filename() && entry.path().filename().string().rfind(file.filename().string(), 0) == 0;
    EXPECT_TRUE(keptAside) << "the damaged record is kept, not overwritten";
}

// An alias of the creative fixture under its own name, which supplies dude and BootCreativeWorld
// to the two tests below.
class CreativeShopScene : public TestSupport::CreativeSceneFixture {};

TEST_F(CreativeShopScene, BoostsAreOnFromTheStartAndTheShopKeyShowsThem) {
    BootCreativeWorld(60);
    ASSERT_NE(dude, nullptr);
    nlohmann::json ui = Ui();
    ASSERT_TRUE(ui.contains("boosts")) << ui.dump();
    // No shop key has been pressed yet, so something in the scene's start has already read the
    // boost list and thereby built it.
    EXPECT_TRUE(ui["boosts"]["built"]);
    EXPECT_TRUE(ui["boosts"]["canFly"]);
    EXPECT_TRUE(ui["boosts"]["fastDig"]);
    ASSERT_EQ(ui["boosts"]["boosts"].size(), 2u);
    EXPECT_EQ(ui["boosts"]["boosts"][0]["type"], "Fly");
    EXPECT_EQ(ui["boosts"]["boosts"][1]["type"], "DigFast");

    auto* fly = dude->GetComponent<Tolvarin::Player::PlayerFlyController>();
    ASSERT_NE(fly, nullptr);
    // CanFly is the permission that the boost grants, and IsFlying is the state the player
    // toggles. The first is on and the second off until G is pressed.
    EXPECT_TRUE(fly->CanFly()) << "the fly boost allows flight";
    EXPECT_FALSE(fly->IsFlying()) << "a first visit starts on the ground; G takes off";
    Tap("g");
    Frames(2);
    EXPECT_TRUE(fly->IsFlying());
    // Stats() returns the interface, and the cast gives null for any other controller, which the
    // next line catches.
    auto* stats = dynamic_cast<Tolvarin::Player::CreativePlayerStatsController*>(dude->Stats());
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->isFastDig());

    Tap("o");
    Frames(2);
    ui = Ui();
    EXPECT_TRUE(IsOpen(ui, "CreativeBoostScreen")) << ui.dump();
    // Also guards the loop below, which would pass without checking anything if no rows were
    // found.
    EXPECT_EQ(ui["boosts"]["rows"], 2);
    for (auto* row : Engine::FindObjectsOfType<Tolvarin::Game::Shop::BoostItemUI>()) {
        EXPECT_FALSE(row->_useButton->interactable()) << "an unlimited boost has nothing to press";
        EXPECT_TRUE(row->_statusImage->enabled());
        EXPECT_NE(row->_statusImage->sprite(), nullptr) << "the infinity mark";
        EXPECT_FLOAT_EQ(row->_progressBar->fillAmount(), 1.0f);
    }
}

TEST_F(CreativeShopScene, TheInventoryShowsTheItemShopBesideIt) {
    BootCreativeWorld(10);
    Tap("i");
    Frames(2);
    nlohmann::json ui = Ui();
    EXPECT_TRUE(IsOpen(ui, "ManagementScreen")) << ui.dump();
    // One key opens both screens, and both must be in the same snapshot.
    EXPECT_TRUE(IsOpen(ui, "GameShopUI")) << ui.dump();
    // Blocks are free in creative: a two-tap buy puts the stack in the inventory.
    ASSERT_TRUE(UITestDriver::Click("ShopItem Dirt"));
    // The first tap arms the tile and the second buys, just as in survival; a price of 0 does not
    // skip the confirmation.
    ASSERT_TRUE(UITestDriver::Click("ShopItem Dirt"));
    Frames(1);
    ui = Ui();
    EXPECT_EQ(ui["shop"]["lastBuy"]["result"], "Success") << ui["shop"].dump();
    EXPECT_EQ(ui["shop"]["lastBuy"]["price"], 0);
    EXPECT_EQ(ui["shop"]["message"], "Bought Dirt x16");
    // Summed over the grid, so it does not matter which slots the stack went to. A total of
    // exactly 16 also rules out that the two taps bought twice.
    int dirt = 0;
    for (const auto& [slot, stack] : ui["mainGrid"]["slots"].items())
        if (stack["item"] == "Dirt") dirt += stack["quantity"].get<int>();
    EXPECT_EQ(dirt, 16);
    // A single press has to close the inventory and the shop beside it together.
    Tap("escape");
    Frames(2);
    ui = Ui();
    EXPECT_FALSE(IsOpen(ui, "GameShopUI"));
    EXPECT_FALSE(IsOpen(ui, "ManagementScreen"));
}

}  // namespace
