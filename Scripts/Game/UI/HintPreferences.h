// Whether the first-run control hints of each mode are still to be shown: the
// preference keys "ShowHints" (survival) and "ShowCreativeHints" (creative), on by
// default, stored as 0 and 1 (any other stored value reads as on).
#pragma once

namespace Tolvarin::Game::UI {

struct HintPreferences {
    static bool ShowHints();
    static void SetShowHints(bool show);
    static bool ShowCreativeHints();
    static void SetShowCreativeHints(bool show);
};

}  // namespace Tolvarin::Game::UI
