/*
 * Applies and stores the player's language as a locale index. ChangeLanguage checks, selects and
 * saves; LoadLanguageFromPrefs passes the stored index through it, while ApplyAtStartup selects
 * without writing the preferences.
 */
#include "Localization/LanguagePreference.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/PlayerPrefs.h"

bool LanguagePreference::ChangeLanguage(int langIndex) {
    // With no locales available, every index is refused. Checking before the write keeps a bad
    // index out of the preferences.
    if (langIndex < 0 || langIndex >= static_cast<int>(Engine::Localization::AvailableLocales().size())) {
        Engine::Log::Error(Engine::Format("Failed to set locale {0}", langIndex));
        return false;
    }
    Engine::Localization::SelectLocale(langIndex);
    Engine::PlayerPrefs::SetInt(LANGUAGE_PREFS_NAME, langIndex);
    Engine::PlayerPrefs::Save();
    return true;
}

int LanguagePreference::LoadLanguageFromPrefs() {
    int index = Engine::PlayerPrefs::GetInt(LANGUAGE_PREFS_NAME, 0);
    ChangeLanguage(index);
    // Returned even when ChangeLanguage refused it, so it may lie outside the locale list.
    return index;
}

void LanguagePreference::ApplyAtStartup() {
    // A locale given in the application options wins over the stored one.
    if (auto* app = Engine::Application::Current(); app && !app->options().locale.empty()) return;
    if (!Engine::Localization::IsInitialized()) return;
    int index = Engine::PlayerPrefs::GetInt(LANGUAGE_PREFS_NAME, 0);
    // A damaged or outdated index keeps the current language and the stored value.
    if (index < 0 || index >= static_cast<int>(Engine::Localization::AvailableLocales().size())) {
        Engine::Log::Error(Engine::Format("Failed to set locale {0}", index));
        return;
    }
    Engine::Localization::SelectLocale(index);
}
