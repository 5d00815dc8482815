// The hub's input service: which kind of device the player uses and whether the
// game runs on a desktop-class host.
#pragma once

#include "Engine/Core/Event.h"

namespace Tolvarin::Core {

enum class GameInputType { None = -1, Keyboard = 0, Touch = 1 };

class IGameInputSystem {
public:
    virtual ~IGameInputSystem() = default;

    // Raised when the input device changes.
    virtual Engine::Event<>& OnDeviceChangedEvent() = 0;
    virtual GameInputType InputType() const = 0;
    virtual void ShowCursor(bool shouldShow) = 0;
    // Forces an input type, for debugging.
    virtual void DebugInputType(GameInputType inputType) = 0;
    virtual bool IsPlayGamePC() const = 0;
};

}  // namespace Tolvarin::Core
