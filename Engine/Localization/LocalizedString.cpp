/*
 * Holds the lookup side of a text reference: it is read from JSON as a string or an object, and
 * resolved through Localization each time its text is asked for. An empty entry gives an empty
 * text without a lookup, so it logs no missing key.
 */
#include "Engine/Localization/LocalizedString.h"

#include "Engine/Assets/AssetReader.h"
#include "Engine/Localization/Localization.h"

namespace Engine {

LocalizedString LocalizedString::Parse(std::string_view reference) {
    // Only the first slash splits: "A/b/c" is entry "b/c" of table "A", and "/b" has an empty
    // table, which tableName turns into the default one.
    auto slash = reference.find('/');
    if (slash == std::string_view::npos) return LocalizedString({}, std::string(reference));
    return LocalizedString(std::string(reference.substr(0, slash)), std::string(reference.substr(slash + 1)));
}

void LocalizedString::Read(const AssetReader& reader) {
    const nlohmann::json& j = reader.json();
    if (j.is_string()) {
        *this = Parse(j.get<std::string>());
        return;
    }
    if (!j.is_object()) reader.Fail("", "expected a text reference (\"Table/entry\" or {\"table\", \"entry\"})");
    // A reference read a second time must not keep its earlier table when the object names none.
    table.clear();
    reader.Optional("table", table);
    reader.Field("entry", entry);
}

const std::string& LocalizedString::tableName() const {
    return table.empty() ? Localization::DefaultTable() : table;
}

std::string LocalizedString::GetLocalizedString() const {
    return IsEmpty() ? std::string() : Localization::GetString(tableName(), entry);
}

std::string LocalizedString::GetLocalizedString(const Locale& locale) const {
    return IsEmpty() ? std::string() : Localization::GetString(tableName(), entry, locale);
}

AsyncOperation<std::string> LocalizedString::GetLocalizedStringAsync() const {
    if (Localization::IsInitialized() || IsEmpty()) return AsyncOperation<std::string>::Completed(GetLocalizedString());
    AsyncOperation<std::string> op;
    LocalizedString self = *this;
    Localization::InitializationOperation().OnCompleted([op, self](const bool&) mutable { op.Complete(self.GetLocalizedString()); });
    return op;
}

}  // namespace Engine
