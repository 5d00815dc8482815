// The screens' one-shot sounds by their track name (button clicks, selections,
// refusals, rewards), played through the hub's audio service. Each play is also
// counted, so the snapshot and tests can tell what the screens asked for.
#pragma once

#include <string>

namespace Tolvarin::Game::UI {

enum class UISoundKind { ButtonClick, ButtonSelect, ClickError, RewardEarned };

class UISound {
public:
    static void Play(UISoundKind kind);
    static int PlayedCount(UISoundKind kind);
    static void ResetCounts();
    static const char* TrackName(UISoundKind kind);
};

}  // namespace Tolvarin::Game::UI
