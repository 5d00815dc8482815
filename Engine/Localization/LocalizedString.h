// A reference to one text of a string table, held by data assets and screens and
// looked up in the selected locale when shown. In asset JSON it is written
// {"table": "Items", "entry": "item.axe"}, "Items/item.axe", or "item.axe" for the
// default table of the locale list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/StringFormat.h"
#include "Engine/Localization/AsyncOperation.h"

namespace Engine {

class AssetReader;
struct Locale;

struct LocalizedString {
    static constexpr bool ReadsAnyJson = true;  // an object or a text

    std::string table;  // empty: the default table
    std::string entry;

    LocalizedString() = default;
    LocalizedString(std::string tableName, std::string entryKey) : table(std::move(tableName)), entry(std::move(entryKey)) {}
    // "Table/entry", or "entry" in the default table.
    static LocalizedString Parse(std::string_view reference);

    void Read(const AssetReader& reader);
    bool IsEmpty() const { return entry.empty(); }
    bool operator==(const LocalizedString&) const = default;

    // The text in the selected locale (or the given one); empty for an empty reference.
    std::string GetLocalizedString() const;
    std::string GetLocalizedString(const Locale& locale) const;
    // The text with its "{0}", "{1}"... replaced; missing or extra arguments are tolerated.
    template <class... Args>
    std::string GetLocalizedString(const Args&... args) const {
        return FormatIndexed(GetLocalizedString(), std::vector<std::string>{ToText(args)...});
    }
    // Completes at once when the tables are ready, else when localization has started.
    AsyncOperation<std::string> GetLocalizedStringAsync() const;
    const std::string& tableName() const;  // the table looked in
};

}  // namespace Engine
