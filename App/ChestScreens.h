// Builds the chest screens in the game's style: the chest panel beside the
// inventory, the key popup of locked special chests and the chest-opening popup.
#pragma once

namespace Engine { class RectTransform; }
namespace Tolvarin::Game { class GameStateSystem; }
namespace Tolvarin::Game::UI {
class ChestScreen;
class SpecialChestOpenPopup;
class UniquePackListUI;
}  // namespace Tolvarin::Game::UI

namespace Tolvarin::App {

struct ChestScreens {
    Game::UI::ChestScreen* Chest = nullptr;
    Game::UI::SpecialChestOpenPopup* OpenPopup = nullptr;
};

// router: closes the UI from the panel's close button (may be null).
ChestScreens CreateChestScreens(Game::GameStateSystem* router);

// The creative pack list as a row of claimable pack cards under parent (the shop's
// creative screen hosts it and calls Init with its boost system).
Game::UI::UniquePackListUI* CreatePackList(Engine::RectTransform* parent);

}  // namespace Tolvarin::App
