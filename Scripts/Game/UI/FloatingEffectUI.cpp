/*
 * Moves a UI element up and down on a sine around the anchored position that Start reads once.
 */
#include "Scripts/Game/UI/FloatingEffectUI.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"

namespace Tolvarin::Game::UI {

void FloatingEffectUI::Start() {
    _rectTransform = GetComponent<Engine::RectTransform>();
    if (_rectTransform) _initialPosition = glm::vec3(_rectTransform->anchoredPosition(), 0.0f);
}

void FloatingEffectUI::Update() {
    if (!_rectTransform) return;
    const float t = Engine::Time::time();
    // The sine advances by pi per second, so at _frequency 1 a full bob takes 2 s: +6 at 0.5 s, -6
    // at 1.5 s.
    _rectTransform->SetAnchoredPosition(
        {_initialPosition.x, _initialPosition.y + _amplitude * std::sin(t * 3.14159265f * _frequency)});
}

}  // namespace Tolvarin::Game::UI
