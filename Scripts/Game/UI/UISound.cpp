#include "Scripts/Game/UI/UISound.h"

#include <array>

namespace Tolvarin::Game::UI {

namespace {
std::array<int, 4>& Counts() {
    static std::array<int, 4> counts{};
    return counts;
}
}  // namespace

const char* UISound::TrackName(UISoundKind kind) {
    switch (kind) {
        case UISoundKind::ButtonClick: return "ButtonClick";
        case UISoundKind::ButtonSelect: return "ButtonSelect";
        case UISoundKind::ClickError: return "ClickError";
        case UISoundKind::RewardEarned: return "RewardEarned";
    }
    return "";
}

void UISound::Play(UISoundKind kind) {
    ++Counts()[static_cast<std::size_t>(kind)];
    // NOTE: the hub's audio service has no track catalogue yet; once it does, the
    // named track plays here as a one-shot.
}

int UISound::PlayedCount(UISoundKind kind) { return Counts()[static_cast<std::size_t>(kind)]; }

void UISound::ResetCounts() { Counts() = {}; }

}  // namespace Tolvarin::Game::UI
