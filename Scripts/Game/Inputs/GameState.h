// Who gets the input: the player, an open screen, or the pause menu.
#pragma once

namespace Tolvarin::Game {

enum class GameState { Gameplay = 0, UI = 1, Pause = 2 };

inline const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Gameplay: return "Gameplay";
        case GameState::UI: return "UI";
        case GameState::Pause: return "Pause";
    }
    return "?";
}

}  // namespace Tolvarin::Game
