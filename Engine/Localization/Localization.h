// The game's languages: the locale list (Assets/Localization/Locales.json), the
// selected locale with its changed event, string lookups with a fallback to English,
// and the font family of each locale's script.
//
// Tables are files Assets/Localization/<code>/<Table>.json, read when first used.
// A key missing in the selected locale shows the English text and logs one warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Localization/AsyncOperation.h"
#include "Engine/Localization/Locale.h"
#include "Engine/UI/Font.h"

namespace Engine {

class Localization {
public:
    static constexpr const char* LocalesFileName = "Locales.json";
    static constexpr const char* FallbackCode = "en";

    // Reads the locale list in folder and selects the fallback locale (or the first).
    // False, logged, when the list cannot be read; lookups then return their keys.
    static bool Initialize(const std::string& folder);
    // Back to the state before Initialize (tests, the end of a run).
    static void Shutdown();
    static bool IsInitialized();
    // Done once Initialize has run (successfully or not).
    static AsyncOperation<bool> InitializationOperation();

    static const std::vector<Locale>& AvailableLocales();
    static const Locale* FindLocale(std::string_view code);  // ignoring case
    static int SelectedIndex();  // -1 before Initialize
    static const Locale& SelectedLocale();  // an empty locale before Initialize
    // False (and nothing changes) for an index or code that names no locale.
    static bool SelectLocale(int index);
    static bool SelectLocale(std::string_view code);
    // Raised after the selected locale changed, with the new one.
    static Event<const Locale&>& SelectedLocaleChanged();
    // Goes up with every change of the selected locale (labels check it to refresh).
    static unsigned changeCount();

    // The text of a key in the selected locale or the one given; falls back to English,
    // then to the key itself, logging one warning per missing key and locale.
    static std::string GetString(const std::string& table, const std::string& key);
    static std::string GetString(const std::string& table, const std::string& key, const Locale& locale);
    // How many distinct keys have been missing so far (each logged once).
    static int MissingTextCount();
    // The text in exactly this locale, no fallback and no warning.
    static bool TryGetString(const std::string& table, const std::string& key, const Locale& locale, std::string& out);

    // The table of references that name none ("defaultTable" of the locale list).
    static const std::string& DefaultTable();

    // The font of a locale's script; null when none of its files loads (logged once).
    static FontPtr FontFor(const Locale& locale, bool bold = false);
    static FontPtr SelectedFont(bool bold = false);
    // The first font of any listed family that has the character; null when none has.
    static FontPtr FontWithGlyph(std::uint32_t codepoint, bool bold = false);
};

}  // namespace Engine
