// Builds the survival travel screen in the game's style: the sea chart with an icon
// per island, its upgrade and sail buttons, and the boat's upgrade panel.
#pragma once

namespace Tolvarin::Game { class GameStateSystem; }
namespace Tolvarin::Game::UI { class TravelUI; }

namespace Tolvarin::App {

// router: closes the UI from the screen's own close buttons (may be null).
Game::UI::TravelUI* CreateTravelScreen(Game::GameStateSystem* router);

}  // namespace Tolvarin::App
