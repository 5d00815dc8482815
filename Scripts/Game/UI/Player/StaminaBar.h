// A horizontal points bar (health or stamina): the background is as wide as the
// total, the fill as wide as the current points, and an optional label gives the
// share in percent ("37.50%").
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Color.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::UI::Player {

class StaminaBar : public Engine::Component {
public:
    Engine::RectTransform* _totalHealthBar = nullptr;
    Engine::RectTransform* _currentHealthBar = nullptr;
    Engine::Text* _percentLabel = nullptr;
    float _widthPerHp = 10.0f;
    Engine::Gradient _barGradient;

    void Init(float totalPoints, float currentPoints);
    void SetTotal(float newTotalPoints);
    void SetCurrentPoints(float points);
    float TotalPoints() const { return _totalPoints; }
    float CurrentPoints() const { return _currentPoints; }

    // p / total as "{0:n2}%": two decimals, thousands grouped; "0.00%" for no total.
    static std::string FormatPercent(float points, float total);

private:
    float _totalPoints = 0.0f;
    float _currentPoints = 0.0f;
};

}  // namespace Tolvarin::Game::UI::Player
