// A timed information message (the near-edge warning): it fades in, stays 30 s and
// fades out; a new message starts it again.
#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Engine { class Text; }
namespace Tolvarin::Game::UI::Effects { class FadeInOutEffectUI; }

namespace Tolvarin::Game::UI {

class InfoMessageUI : public Engine::Component {
public:
    Effects::FadeInOutEffectUI* _popEffect = nullptr;
    Engine::Text* _infoLabel = nullptr;
    float _hideTimeSeconds = 30.0f;

    void Show(const std::string& text);
    void Hide();
    // The message while shown, else empty.
    std::string ShownText() const;
};

}  // namespace Tolvarin::Game::UI
