/*
 * Keeps the available languages and finds texts and fonts for them, with all static methods
 * working on one shared State. Initialize clears what was there, reads the locale list, picks a
 * starting locale and completes the start-up operation last. String tables and fonts are then
 * loaded when first asked for and kept until Shutdown. GetString tries the wanted locale, then the
 * fallback locale, and in the end returns the key itself. The change count rises with each new
 * selection and each Shutdown, so a caller can compare it to notice that texts it holds are out of
 * date.
 */
#include "Engine/Localization/Localization.h"

#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Localization/StringTable.h"
#include "Engine/Platform/Files.h"

namespace Engine {

bool SameLocaleCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

namespace {

// Table names and codes become parts of file paths: letters, digits, '_' and '-' only.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        // Dots and slashes are refused, so a name such as "../x" cannot lead out of the
        // localization folder.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

struct FontFamily {
    std::vector<std::string> regular, bold;
};

struct State {
    bool initialized = false;
    std::filesystem::path folder;
    std::vector<Locale> locales;
    std::string defaultTable = "Strings";
    std::map<std::string, FontFamily> families;
    // Index into locales; -1 until a list has been read, and again after Shutdown.
    int selected = -1;
    // Not reset by Shutdown, so a count remembered from before still differs afterwards.
    unsigned changes = 0;
    // Keyed by "<code>/<table>"; a table that could not be read is kept empty.
    std::map<std::string, StringTable> tables;
    // Keys of the warnings already logged. Shutdown empties it, so the same gap is reported again
    // after a new start.
    std::set<std::string> warned;
    int missing = 0;  // distinct missing texts, for the state snapshot
    std::map<std::string, FontPtr> fonts;  // "<family>/<r|b>"; null: none loads
    AsyncOperation<bool> init;
    Event<const Locale&> changed;
};

State& S() {
    static State state;
    return state;
}

const Locale& Empty() {
    static const Locale empty{};
    return empty;
}

// True only the first time a key is seen, which lets GetString count each missing text once.
bool WarnOnce(const std::string& what, const std::string& text) {
    if (!S().warned.insert(what).second) return false;
    Log::Warning(text);
    return true;
}

// Returns a reference into the map. Adding other tables leaves it valid, as std::map does not move
// its elements, but Shutdown ends it.
const StringTable& Table(const std::string& code, const std::string& table) {
    State& s = S();
    std::string id = code + "/" + table;
    auto it = s.tables.find(id);
    if (it != s.tables.end()) return it->second;
    // The entry is made before the checks, so a bad name, an absent file or a failed read is
    // remembered too and the disk is not tried again until Shutdown.
    StringTable& t = s.tables[id];
    if (!IsSafeName(code) || !IsSafeName(table)) {
        WarnOnce("name:" + id, "Localization: \"" + id + "\" is not a table name");
        return t;
    }
    std::filesystem::path path = s.folder / code / (table + ".json");
    if (!std::filesystem::exists(path)) return t;  // a locale may leave a table out
    std::string text, error;
    if (!Files::ReadAll(path, text, &error) || !t.Parse(text, error))
        Log::Error("Localization: string table " + path.string() + " not read: " + error);
    return t;
}

// Takes one path or an array of them. Entries that are not strings are skipped, and any other kind
// of value, null for a missing field included, gives an empty list.
std::vector<std::string> ReadPaths(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (j.is_string()) out.push_back(j.get<std::string>());
    if (j.is_array()) {
        for (const auto& p : j) {
            if (p.is_string()) out.push_back(p.get<std::string>());
        }
    }
    return out;
}

// Writes into s while reading, so a failure can leave part of the list behind; Initialize then
// drops the locales. A single entry without a usable code rejects the whole list, whereas absent
// optional fields keep their defaults.
bool ReadLocaleList(const std::string& text, State& s, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    s.defaultTable = doc.value("defaultTable", s.defaultTable);
    if (!IsSafeName(s.defaultTable)) {
        error = "\"defaultTable\" is not a table name";
        return false;
    }
    if (doc.contains("fonts") && doc["fonts"].is_object()) {
        for (const auto& [name, f] : doc["fonts"].items()) {
            if (!f.is_object()) continue;
            FontFamily family;
            family.regular = ReadPaths(f.value("regular", nlohmann::json()));
            family.bold = ReadPaths(f.value("bold", nlohmann::json()));
            s.families[name] = family;
        }
    }
    if (!doc.contains("locales") || !doc["locales"].is_array()) {
        error = "\"locales\" is missing";
        return false;
    }
    for (const auto& l : doc["locales"]) {
        if (!l.is_object() || !l.contains("code") || !l["code"].is_string() || !IsSafeName(l["code"].get<std::string>())) {
            error = "a locale without a valid \"code\"";
            return false;
        }
        Locale locale;
        locale.code = l["code"].get<std::string>();
        locale.name = l.value("name", locale.code);
        locale.font = l.value("font", std::string());
        locale.decimalSeparator = l.value("decimalSeparator", locale.decimalSeparator);
        locale.groupSeparator = l.value("groupSeparator", locale.groupSeparator);
        // Month names are taken only as a full set of twelve; an entry in it that is not a string
        // keeps the English abbreviation.
        if (l.contains("months") && l["months"].is_array() && l["months"].size() == 12) {
            for (std::size_t m = 0; m < 12; ++m) {
                if (l["months"][m].is_string()) locale.months[m] = l["months"][m].get<std::string>();
            }
        }
        s.locales.push_back(std::move(locale));
    }
    if (s.locales.empty()) {
        error = "no locales";
        return false;
    }
    return true;
}

}  // namespace

bool Localization::Initialize(const std::string& folder) {
    Shutdown();
    State& s = S();
    s.folder = folder;
    s.initialized = true;
    std::filesystem::path listPath = s.folder / LocalesFileName;
    std::string text, error;
    bool ok = Files::ReadAll(listPath, text, &error) && ReadLocaleList(text, s, error);
    if (!ok) {
        Log::Error("Localization: " + listPath.string() + " not read: " + error + "; texts show their keys");
        s.locales.clear();
    } else {
        const Locale* fallback = FindLocale(FallbackCode);
        // FindLocale points into the vector, so the distance from its start is the index. Without
        // the fallback locale in the list, the first one is selected.
        s.selected = fallback ? static_cast<int>(fallback - s.locales.data()) : 0;
    }
    // Waiting handlers run inside this call, so the locale has to be selected by now. A failed
    // start completes as well, with false.
    s.init.Complete(ok);
    return ok;
}

void Localization::Shutdown() {
    State& s = S();
    // An operation that has not finished is kept, because handlers may have been added before the
    // first Initialize, and Initialize itself passes through here. Replacing it would leave them
    // waiting for good.
    AsyncOperation<bool> pending = s.init;
    s.initialized = false;
    s.folder.clear();
    s.locales.clear();
    s.families.clear();
    s.defaultTable = "Strings";
    s.selected = -1;
    s.tables.clear();
    s.warned.clear();
    s.missing = 0;
    s.fonts.clear();
    // A finished start-up leaves its result behind; the next Initialize starts a new one.
    if (pending.IsDone()) s.init = AsyncOperation<bool>();
    ++s.changes;
}

bool Localization::IsInitialized() { return S().initialized; }
AsyncOperation<bool> Localization::InitializationOperation() { return S().init; }
const std::vector<Locale>& Localization::AvailableLocales() { return S().locales; }
int Localization::SelectedIndex() { return S().selected; }
int Localization::MissingTextCount() { return S().missing; }
const std::string& Localization::DefaultTable() { return S().defaultTable; }
unsigned Localization::changeCount() { return S().changes; }
Event<const Locale&>& Localization::SelectedLocaleChanged() { return S().changed; }

// The reference points into the locale list and must not be held across Initialize or Shutdown.
// With nothing selected it is an empty locale whose IsValid is false.
const Locale& Localization::SelectedLocale() {
    State& s = S();
    return s.selected >= 0 ? s.locales[static_cast<std::size_t>(s.selected)] : Empty();
}

const Locale* Localization::FindLocale(std::string_view code) {
    for (const Locale& l : S().locales) {
        if (SameLocaleCode(l.code, code)) return &l;
    }
    return nullptr;
}

bool Localization::SelectLocale(int index) {
    State& s = S();
    if (index < 0 || index >= static_cast<int>(s.locales.size())) return false;
    // Choosing the current locale again succeeds without raising the event or the count.
    if (index == s.selected) return true;
    s.selected = index;
    ++s.changes;
    Locale copy = s.locales[static_cast<std::size_t>(index)];  // a handler may re-initialise
    s.changed.Invoke(copy);
    return true;
}

bool Localization::SelectLocale(std::string_view code) {
    const Locale* l = FindLocale(code);
    return l && SelectLocale(static_cast<int>(l - S().locales.data()));
}

// Looks in the given locale only, with no fallback and no missing-text warning. The first call for
// a table may read it from disk.
bool Localization::TryGetString(const std::string& table, const std::string& key, const Locale& locale, std::string& out) {
    if (!S().initialized || !locale.IsValid()) return false;
    return Table(locale.code, table).TryGet(key, out);
}

std::string Localization::GetString(const std::string& table, const std::string& key) {
    return GetString(table, key, SelectedLocale());
}

std::string Localization::GetString(const std::string& table, const std::string& key, const Locale& locale) {
    std::string out;
    if (!S().initialized || S().locales.empty()) return key;
    if (TryGetString(table, key, locale, out)) return out;
    const Locale* fallback = FindLocale(FallbackCode);
    if (fallback && !SameLocaleCode(locale.code, FallbackCode) && TryGetString(table, key, *fallback, out)) {
        if (WarnOnce(locale.code + "/" + table + "/" + key,
                     "Localization: no " + locale.code + " text for \"" + key + "\" in table " + table + "; showing English"))
            ++S().missing;
        return out;
    }
    // No listed code can contain '*', so this key stays apart from those of the warning above.
    if (WarnOnce("*/" + table + "/" + key, "Localization: no text for \"" + key + "\" in table " + table + "; showing the key"))
        ++S().missing;
    return key;
}

// Returns the first candidate file that loads, in list order. Regular files stand in for bold only
// when the family lists no bold ones. An unknown family gives null without a log entry.
FontPtr Localization::FontFor(const Locale& locale, bool bold) {
    State& s = S();
    auto family = s.families.find(locale.font);
    if (family == s.families.end()) return nullptr;
    std::string id = locale.font + (bold ? "/b" : "/r");
    auto cached = s.fonts.find(id);
    if (cached != s.fonts.end()) return cached->second;
    const std::vector<std::string>& paths = bold && !family->second.bold.empty() ? family->second.bold : family->second.regular;
    FontPtr font;
    for (const std::string& p : paths) {
        std::filesystem::path path(p);
        // Relative paths are inside the assets folder, beside Localization/.
        if (path.is_relative()) path = s.folder.parent_path() / path;
        if (!std::filesystem::exists(path)) continue;
        // Checked like every font; a damaged one is skipped for the next candidate.
        std::string error;
        font = Font::TryLoad(path.string(), error);
        if (font) break;
        Log::Error("Localization: font " + path.string() + " not loaded: " + error);
    }
    if (!font) Log::Error("Localization: no font file of the family " + locale.font + " could be loaded");
    // Null is stored as well, so a family without a loadable file is tried and logged once rather
    // than at each request.
    s.fonts[id] = font;
    return font;
}

FontPtr Localization::SelectedFont(bool bold) {
    const Locale& l = SelectedLocale();
    return l.IsValid() ? FontFor(l, bold) : nullptr;
}

}  // namespace Engine

namespace Engine {

// Searches the families in name order, whatever locale is selected, and returns the first font
// that has the glyph. A glyph found nowhere makes it load a font of every family, though later
// calls use the cache.
FontPtr Localization::FontWithGlyph(std::uint32_t codepoint, bool bold) {
    std::vector<std::string> names;
    for (const auto& [name, family] : S().families) names.push_back(name);
    for (const std::string& name : names) {
        // FontFor reads only the font name of a locale, so the probe needs nothing else.
        Locale probe;
        probe.font = name;
        FontPtr font = FontFor(probe, bold);
        if (font && font->HasGlyph(codepoint)) return font;
    }
    return nullptr;
}

}  // namespace Engine
