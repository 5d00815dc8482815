#include "Scripts/Game/UI/Player/StaminaBar.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Tolvarin::Game::UI::Player {

std::string StaminaBar::FormatPercent(float points, float total) {
    // NOTE: a total at or below 0 would divide by zero; such a bar reads as empty.
    const double percent = total > 0.0f ? static_cast<double>(points) / total * 100.0 : 0.0;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", std::abs(percent));
    std::string whole(digits, std::strchr(digits, '.'));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const bool negative = percent < 0.0 && std::string(digits) != "0.00";
    return (negative ? "-" : "") + grouped + std::strchr(digits, '.') + "%";
}

void StaminaBar::Init(float totalPoints, float currentPoints) {
    SetTotal(totalPoints);
    SetCurrentPoints(currentPoints);
}

void StaminaBar::SetTotal(float newTotalPoints) {
    _totalPoints = newTotalPoints;
    if (!_totalHealthBar) return;
    // NOTE: no total gives no width per point (an empty fill), not a division by zero.
    if (newTotalPoints <= 0.0f) {
        _widthPerHp = 0.0f;
        return;
    }
    const float width = _totalHealthBar->rect().width;
    if (width > 0.0f) _widthPerHp = width / newTotalPoints;
    _totalHealthBar->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, newTotalPoints * _widthPerHp);
}

void StaminaBar::SetCurrentPoints(float points) {
    _currentPoints = points;
    if (_currentHealthBar) _currentHealthBar->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, _widthPerHp * points);
    if (_percentLabel) _percentLabel->SetText(FormatPercent(points, _totalPoints));
}

}  // namespace Tolvarin::Game::UI::Player
