// What the screens ask of the current mode controller (survival or creative).
#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Game { class GameStateSystem; }
namespace Tolvarin::Game::Shop { class ShopSystem; }
namespace Tolvarin::Game::Crafting { class CraftSystem; }

namespace Tolvarin::Game::Modes {

class IGameController {
public:
    virtual ~IGameController() = default;

    // Raised once, after the world has loaded (or failed to).
    [[nodiscard]] virtual Engine::Subscription SubscribeInitialized(std::function<void()> callback) = 0;
    virtual void UnsubscribeInitialized(Engine::Subscription& subscription) { subscription.Reset(); }

    virtual Core::Players::IDudePlayer* Dude() const = 0;
    // Null while the scene has no shop or crafting service.
    virtual Shop::ShopSystem* ShopSystem() const = 0;
    virtual Crafting::CraftSystem* CraftSystem() const = 0;
    virtual GameStateSystem* State() const = 0;
    // Saves the inventories and the world (quick save); skipped within the minimum gap.
    virtual void SaveAll() = 0;
    // Saves (always) and returns to the main menu.
    virtual void GoToMainMenu() = 0;
};

}  // namespace Tolvarin::Game::Modes
