// The on-screen controls of a world scene for touch play: a stick for walking, a look
// zone over the whole screen, the hand, jump, interact, fly, pause and inventory
// buttons, laid out for a phone held in landscape. The input layer shows them only
// while the input type is Touch.
#pragma once

namespace Tolvarin::Game { class GameInputScreen; }

namespace Tolvarin::App {

// Builds the touch set and the holder of the on-screen sets (and the scene's event
// system when it has none). Call before the game-state router, which looks for the holder.
Game::GameInputScreen* AddTouchControls();

}  // namespace Tolvarin::App
