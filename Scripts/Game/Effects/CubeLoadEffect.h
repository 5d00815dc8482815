// The creative loading screen's turning cube and the phrases typed under it, letter
// by letter, one after another, while the screen is shown.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Task.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Core/GameEvents/GameEvents.h"

namespace Engine { class Text; }

namespace Tolvarin::Game::Effects {

class CubeLoadEffect : public Engine::Component {
public:
    Engine::Ease _ease = Engine::Ease::InOutCubic;
    float _duration = 2.0f;
    std::vector<Core::GameEvents::LocalizedString> _localizedPhrases;
    // Shown for a phrase whose table has no text for it yet.
    std::vector<std::string> _fallbackPhrases;
    Engine::Text* _label = nullptr;
    float _typingSpeed = 0.5f;
    float _fullTextShowDuration = 2.0f;

    const std::vector<std::string>& Phrases() const { return _phrases; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task Typing();
    std::vector<std::string> _phrases;
};

}  // namespace Tolvarin::Game::Effects
