/*
 * Gives a label the name and font of the language whose code it holds, and builds the matching
 * options from the available locales.
 */
#include "Localization/LanguageSelectorItem.h"

#include "Engine/Localization/Locale.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"

void LanguageSelectorItem::Start() {
    if (!_itemLabel) return;
    for (const LanguageSelectorData& option : _options) {
        // The label's text serves as the lookup key until it is overwritten here. The first
        // matching option wins.
        if (Engine::SameLocaleCode(option.Code, _itemLabel->text())) {
            _itemLabel->SetText(option.Text);
            _itemLabel->SetFont(option.Font);
            return;
        }
    }
    _itemLabel->SetText(std::string());
    _itemLabel->SetFont(nullptr);
}

std::vector<LanguageSelectorData> LanguageSelectorItem::OptionsFromLocales() {
    std::vector<LanguageSelectorData> out;
    for (const Engine::Locale& l : Engine::Localization::AvailableLocales())
        out.push_back({l.code, l.name, Engine::Localization::FontFor(l)});
    return out;
}
