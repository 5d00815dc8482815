// Stands in for the input service when no input component sits beside the hub:
// a touch device that never changes.
#pragma once

#include <glm/glm.hpp>

#include "Scripts/Game/Hub/IGameInputSystem.h"

namespace Tolvarin::Game {

class NullGameInputSystem final : public Core::IGameInputSystem {
public:
    Engine::Event<>& OnDeviceChangedEvent() override { return _deviceChanged; }
    Core::GameInputType InputType() const override { return Core::GameInputType::Touch; }
    void ShowCursor(bool) override {}
    void DebugInputType(Core::GameInputType) override {}
    bool IsPlayGamePC() const override { return false; }

    bool TryGetMouseDelta(glm::vec2& delta) const {
        delta = glm::vec2(0.0f);
        return false;
    }

private:
    Engine::Event<> _deviceChanged;  // keeps its subscribers, never raised
};

}  // namespace Tolvarin::Game
