/*
 * Writes a localized, formatted text into a label, on enabling, on a locale change and after a
 * setter call while active.
 */
#include "Engine/Localization/LocalizedText.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"

namespace Engine {

void LocalizedText::SetString(LocalizedString s) {
    _string = std::move(s);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> args) {
    _args = std::move(args);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    Text* label = _label ? _label : gameObject()->GetComponent<Text>();
    if (label) label->SetText(FormatIndexed(_string.GetLocalizedString(), _args));
}

void LocalizedText::OnEnable() {
    _localeChanged = Localization::SelectedLocaleChanged().Subscribe([this](const Locale&) { Refresh(); });
    // Setters only store their value while disabled, and locale changes go unheard then, so
    // enabling has to catch up.
    Refresh();
}

}  // namespace Engine
