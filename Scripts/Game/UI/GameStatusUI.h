// The HUD's short status line (world saved, world loaded) shown for a few seconds,
// and the island's name fading in and out when a world starts.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

namespace Engine { class Text; }
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }

namespace Tolvarin::Game::UI {

class GameStatusUI : public Engine::Component {
public:
    Engine::Text* _statusLabel = nullptr;
    float _showStatusDuration = 3.0f;
    Engine::Text* _islandNameLabel = nullptr;
    float _fadeDuration = 3.0f;
    Core::GameEvents::AllGameEventsData* _events = nullptr;

    void HandleShowStatusEvent(const std::string& message);
    void HandleShowWorldNameEvent(const std::string& worldName);
    // What the line shows now (empty while hidden).
    std::string ShownStatus() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task ShowStatus(std::string message);
    Engine::Task FadeIslandName();
    Engine::Subscription _loaded, _saved, _name;
};

}  // namespace Tolvarin::Game::UI
