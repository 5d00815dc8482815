// Builds a world scene's screens in the game's style and layout: the HUD (aim,
// bars, quick bar, status line, island name, messages, first-run hints), the
// inventory screen with its drop zones, and the mode's UI controller that opens them.
#pragma once

namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Corvane::Stockroom { class InventoryDisplay; }
namespace Tolvarin::DudeInventory { class QuickBarInventoryDisplay; }
namespace Engine { class Canvas; }
namespace Tolvarin::Game::Modes { class IGameController; }
namespace Tolvarin::Game::UI {
class ChestScreen;
class ControlHintsUI;
class GameplayScreen;
class GameStatusUI;
class ManagementScreen;
class UIControllerBase;
namespace Player { class PlayerStatsUI; }
namespace Crafting { class CraftUI; }
}  // namespace Tolvarin::Game::UI
namespace Tolvarin::Player { class InventorySystem; }

namespace Tolvarin::App {

struct GameScreens {
    Engine::Canvas* Hud = nullptr;
    Game::UI::UIControllerBase* Controller = nullptr;
    Game::UI::GameplayScreen* Gameplay = nullptr;
    Game::UI::ManagementScreen* Inventory = nullptr;
    Game::UI::Player::PlayerStatsUI* Stats = nullptr;
    Game::UI::GameStatusUI* Status = nullptr;
    Game::UI::ControlHintsUI* Hints = nullptr;
    DudeInventory::QuickBarInventoryDisplay* QuickBar = nullptr;
    Corvane::Stockroom::InventoryDisplay* MainGrid = nullptr;
    Game::UI::Crafting::CraftUI* Craft = nullptr;
    Game::UI::ChestScreen* Chest = nullptr;
};

enum class ScreensMode { Survival, Creative };

// host: the mode's controller (it raises OnInitialized; the screens are wired then).
// inventories: the player's, for the displays' kinds and player id (may be null).
GameScreens CreateGameScreens(ScreensMode mode, Game::Modes::IGameController& host, Player::InventorySystem* inventories);

// The aim feedback alone (the dot and the dig and attack fills), wired to the player now.
Game::UI::GameplayScreen* CreateGameplayScreen(Core::Players::IDudePlayer* player);

}  // namespace Tolvarin::App
