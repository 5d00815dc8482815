/*
 * Shows a message on its own game object and lets the pop effect hide that object when it ends.
 */
#include "Scripts/Game/UI/InfoMessageUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Scripts/Game/UI/Effects/FadeInOutEffectUI.h"

namespace Tolvarin::Game::UI {

void InfoMessageUI::Show(const std::string& text) {
    if (_infoLabel) _infoLabel->SetText(text);
    gameObject()->SetActive(true);
    // Runs after activation; without an effect nothing here hides the message until Hide is
    // called.
    if (_popEffect) _popEffect->PlayPopInOutEffect(_hideTimeSeconds, [this] { Hide(); });
}

void InfoMessageUI::Hide() { gameObject()->SetActive(false); }

std::string InfoMessageUI::ShownText() const {
    return gameObject()->activeInHierarchy() && _infoLabel ? _infoLabel->text() : std::string();
}

}  // namespace Tolvarin::Game::UI
