// The UI keys of the GameUI map as callbacks: back, inventory, shop, quest list
// and quick slots 1 to 6 (raised with the slot index 0 to 5). Back is always
// live; the other nine follow Enable and Disable.
#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Player/Inputs/PlayerInputActions.h"

namespace Tolvarin::Game {

class GameUIInput {
public:
    explicit GameUIInput(Player::Inputs::GameUIActions actions);
    GameUIInput(const GameUIInput&) = delete;
    GameUIInput& operator=(const GameUIInput&) = delete;

    Engine::Event<> OnBackInputEvent;
    Engine::Event<> OnInventoryInputEvent;
    Engine::Event<> OnShopInputEvent;
    Engine::Event<> OnQuestInputEvent;
    Engine::Event<int> OnQuickSlotInputEvent;

    // Both idempotent.
    void Enable();
    void Disable();
    bool enabled() const { return !_keys.empty(); }

private:
    Player::Inputs::GameUIActions _actions;
    Engine::Subscription _back;
    std::vector<Engine::Subscription> _keys;
};

}  // namespace Tolvarin::Game
