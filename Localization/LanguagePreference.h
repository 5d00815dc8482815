// The language the player chose, kept as an index into the locale list under the
// preference "Language". At start-up the stored choice is applied unless the run was
// given a locale (--lang); a bad index logs "Failed to set locale {0}" and changes nothing.
#pragma once

class LanguagePreference {
public:
    static constexpr const char* LANGUAGE_PREFS_NAME = "Language";

    // Selects locale index, stores it and writes the preferences; false for a bad index.
    static bool ChangeLanguage(int langIndex);
    // Reads the stored index (default 0) and changes to it; returns the index read.
    static int LoadLanguageFromPrefs();
    // The stored language, unless the command line chose one.
    static void ApplyAtStartup();
};
