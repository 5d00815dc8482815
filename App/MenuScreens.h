// Builds the menus in the game's style and the menu layout: the main menu with its
// survival panel and creative slot browser, the settings panel, and the pause menu
// of the world scenes.
#pragma once

namespace Tolvarin::Game::Menus { class MainMenuController; }
namespace Tolvarin::Game::UI {
class MainMenuScreen;
class PauseScreen;
class SettingsScreen;
}  // namespace Tolvarin::Game::UI

namespace Tolvarin::App {

// The settings panel on its own canvas above the screens of its scene.
Game::UI::SettingsScreen* CreateSettingsScreen();
// The whole main menu, driven by controller.
Game::UI::MainMenuScreen* CreateMainMenuScreen(Game::Menus::MainMenuController& controller);
// The pause menu with its own settings panel; the UI controller hands it the mode controller.
Game::UI::PauseScreen* CreatePauseScreen();

}  // namespace Tolvarin::App
