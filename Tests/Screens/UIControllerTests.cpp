// The UI controllers' routing tables against a stand-in mode controller and the real
// router: nothing is routed before the scene is wired; each open channel opens its
// screen, enters the UI state once and clicks once; the close event clicks once and
// hides the close list in order (also with nothing open); a screen the scene lacks
// is an absent row; disabling the controller ends its routes.
#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Game/UI/CreativeUIController.h"
#include "Scripts/Game/UI/GameUIController.h"
#include "Scripts/Game/Modes/IGameController.h"
#include "Scripts/Game/UI/ManagementScreen.h"
#include "Scripts/Game/UI/UISound.h"
#include "Input/InputTestSupport.h"

namespace {

using namespace Tolvarin::Game;
using UI::UISound;
using UI::UISoundKind;

// Supplies what the controllers need from a game mode: an initialized event that the test fires by
// hand, and the real state router. The player, shop and craft systems are null, and saving and
// leaving do nothing.
class StandInMode : public Modes::IGameController {
public:
    [[nodiscard]] Engine::Subscription SubscribeInitialized(std::function<void()> callback) override {
        return initialized.Subscribe(std::move(callback));
    }
    Tolvarin::Core::Players::IDudePlayer* Dude() const override { return nullptr; }
    Shop::ShopSystem* ShopSystem() const override { return nullptr; }
    Crafting::CraftSystem* CraftSystem() const override { return nullptr; }
    GameStateSystem* State() const override { return router; }
    void SaveAll() override {}
    void GoToMainMenu() override {}
    Engine::Event<> initialized;
    // Not owned; null until SetUp stores the real router here.
    GameStateSystem* router = nullptr;
};

class UIControllerTest : public TestSupport::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The click counts are static, so without this reset they would carry over from an earlier
        // test.
        UISound::ResetCounts();
        events = GameHub::FindEvents();
        mode.router = Tolvarin::App::AddGameStateRouter();
    }
    // A management screen whose panel shows whether it is open.
    UI::ManagementScreen* Screen() {
        auto* go = Engine::GameObject::Create("Inventory");
        auto* screen = go->AddComponent<UI::ManagementScreen>();
        // The panel is a child of the screen's object, so destroying the screen's object at the
        // end of a case takes the panel with it.
        screen->_mainPanel = Engine::GameObject::Create("Panel", &go->transform());
        return screen;
    }
    template <class Controller>
    Controller* MakeController(UI::ManagementScreen* inventory) {
        // Created inactive so that the mode and the screen are in place before the component is
        // first enabled. Activating it any earlier would let it start with null pointers.
        auto* go = Engine::GameObject::Create("UIController", nullptr, false);
        auto* controller = go->AddComponent<Controller>();
        controller->_game = &mode;
        // May be null, which stands for a scene that has no inventory screen.
        controller->_inventoryScreen = inventory;
        go->SetActive(true);
        return controller;
    }
    Tolvarin::Core::GameEvents::AllGameEventsData* events = nullptr;
    StandInMode mode;
};

TEST_F(UIControllerTest, BothTablesOpenTheInventoryOnceAndCloseHidesTheListInOrder) {
    const struct {
        const char* what;
        bool creative;
    } cases[] = {{"survival", false}, {"creative", true}};
    for (const auto& c : cases) {
        // Each row counts clicks from zero; the numbers below are running totals of 1 after
        // opening, 2 after the close and 3 after the empty close.
        UISound::ResetCounts();
        UI::ManagementScreen* inventory = Screen();
        // The cast gives both branches of the conditional one pointer type, as the two controller
        // classes don't convert to each other.
        UI::UIControllerBase* controller = c.creative ? static_cast<UI::UIControllerBase*>(MakeController<UI::CreativeUIController>(inventory))
                                                      : MakeController<UI::GameUIController>(inventory);
        Frames(1);
        // Sent before the mode's initialized event has fired, so no route exists yet and neither
        // the screen nor the game state may change.
        events->OpenInventoryEvent->Notify();
        EXPECT_FALSE(inventory->IsShown()) << c.what << ": nothing opens before the scene is wired";
        EXPECT_EQ(mode.router->State(), GameState::Gameplay) << c.what;

        mode.initialized.Invoke();
        // The inventory is the one screen this controller was given, so it is the single row in
        // both the route table and the close list.
        EXPECT_EQ(controller->RouteNames(), std::vector<std::string>{"OpenInventoryEvent"}) << c.what;
        EXPECT_EQ(controller->CloseOrder(), std::vector<std::string>{"ManagementScreen"}) << c.what;
        events->OpenInventoryEvent->Notify();
        EXPECT_TRUE(inventory->IsShown()) << c.what;
        EXPECT_EQ(mode.router->State(), GameState::UI) << c.what;
        EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 1) << c.what;

        mode.router->CloseUI();
        EXPECT_FALSE(inventory->IsShown()) << c.what;
        EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 2) << c.what;
        // A close with nothing open still clicks once and hides every screen.
        mode.router->CloseUI();
        EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 3) << c.what;
        EXPECT_FALSE(inventory->IsShown());

        // Disabled, the controller routes nothing.
        controller->SetEnabled(false);
        EXPECT_TRUE(controller->RouteNames().empty()) << c.what;
        events->OpenInventoryEvent->Notify();
        EXPECT_FALSE(inventory->IsShown()) << c.what;
        // The state matters as much as the screen: a route left behind could enter the UI state
        // with nothing on show, leaving the player without control.
        EXPECT_EQ(mode.router->State(), GameState::Gameplay) << c.what;
        // The next row uses the same mode, router and events, so this row's objects are destroyed,
        // and a frame run, before new ones are made.
        Engine::Destroy(controller->gameObject());
        Engine::Destroy(inventory->gameObject());
        Frames(1);
    }
}

TEST_F(UIControllerTest, AScreenTheSceneLacksIsAnAbsentRowNotACrash) {
    // No screen field is set at all, so both tables must come out empty even though the mode does
    // report that it is initialized.
    auto* controller = MakeController<UI::GameUIController>(nullptr);
    Frames(1);
    mode.initialized.Invoke();
    EXPECT_TRUE(controller->RouteNames().empty());
    EXPECT_TRUE(controller->CloseOrder().empty());
    // Three channels with no screen behind them, one of them carrying a value. None may move the
    // router out of Gameplay.
    events->OpenInventoryEvent->Notify();
    events->OpenShopEvent->Notify();
    events->OpenQuestViewEvent->Notify(7);
    EXPECT_EQ(mode.router->State(), GameState::Gameplay) << "no screen, no UI state with nothing shown";
    mode.router->CloseUI();
    // The close route doesn't depend on any screen: the open events added no clicks, and the close
    // adds exactly one.
    EXPECT_EQ(UISound::PlayedCount(UISoundKind::ButtonClick), 1);
}

}  // namespace
