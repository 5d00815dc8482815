// Builds the shop's screens in the game's style: the survival shop screen (the
// shop view, balance, coin popup, toast), the creative item shop beside the
// inventory, the creative boost screen and the boost indicators on the HUD.
#pragma once

namespace Engine { class RectTransform; }
namespace Tolvarin::Game { class GameStateSystem; }
namespace Tolvarin::Game::Modes { class IGameController; }
namespace Tolvarin::Game::UI {
class CreativeUIController;
class GameUIController;
class UIStateReport;
}  // namespace Tolvarin::Game::UI
namespace Tolvarin::Game::Shop {
class AccountCoinViewUI;
class BoostIndicationScreen;
class CreativeBoostScreen;
class CreativeItemsShopScreen;
class GameShopUI;
class SurvivalShopScreen;
}  // namespace Tolvarin::Game::Shop

namespace Tolvarin::App {

// The shop key's screen in survival; closing goes through the router.
Game::Shop::SurvivalShopScreen* CreateSurvivalShopScreen(Game::GameStateSystem* router);

struct CreativeShopScreens {
    Game::Shop::CreativeItemsShopScreen* ItemsShop = nullptr;
    Game::Shop::CreativeBoostScreen* Boosts = nullptr;
    Game::Shop::BoostIndicationScreen* Indicators = nullptr;
};
CreativeShopScreens CreateCreativeShopScreens(Game::GameStateSystem* router, Engine::RectTransform* hudRoot);

// Builds the mode's shop screens, hands them to its UI controller and adds "shop"
// (and "boosts" in creative) to "ui" in the snapshot.
void AddShopScreens(Game::UI::GameUIController& controller, Game::Modes::IGameController& host, Game::UI::UIStateReport& report);
void AddShopScreens(Game::UI::CreativeUIController& controller, Game::Modes::IGameController& host, Engine::RectTransform* hudRoot,
                    Game::UI::UIStateReport& report);

}  // namespace Tolvarin::App
