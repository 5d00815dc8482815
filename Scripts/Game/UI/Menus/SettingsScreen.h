// The settings panel shared by the main menu and the pause screen: open exactly
// while its canvas is enabled; its parts store their last values when it closes.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Button;
class Canvas;
}  // namespace Engine

namespace Tolvarin::Core::Settings { class GameSettingsSystem; }

namespace Tolvarin::Game::UI {

// The hub's settings service, which the settings parts change; null without a hub.
Core::Settings::GameSettingsSystem* HubSettings();

class SettingsScreen : public Engine::Component {
public:
    Engine::Button* _closeButton = nullptr;

    // Raised each time the panel closes.
    Engine::Event<> OnClosed;

    bool IsOpen() const;
    // Plays the click and opens or closes the panel.
    void ToggleView();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Canvas* _canvas = nullptr;
    Engine::Subscription _close;
};

}  // namespace Tolvarin::Game::UI
