#include "Scripts/Game/UI/HintPreferences.h"

#include "Engine/Platform/PlayerPrefs.h"

namespace Tolvarin::Game::UI {

namespace {
bool Read(const char* key) { return Engine::PlayerPrefs::GetInt(key, 1) != 0; }
void Write(const char* key, bool value) {
    Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    // Written at once, so a crash right after the first run does not show them again.
    Engine::PlayerPrefs::Save();
}
}  // namespace

bool HintPreferences::ShowHints() { return Read("ShowHints"); }
void HintPreferences::SetShowHints(bool show) { Write("ShowHints", show); }
bool HintPreferences::ShowCreativeHints() { return Read("ShowCreativeHints"); }
void HintPreferences::SetShowCreativeHints(bool show) { Write("ShowCreativeHints", show); }

}  // namespace Tolvarin::Game::UI
