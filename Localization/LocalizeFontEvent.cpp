/*
 * Looks up the font for a locale and passes it to bound labels, skipping a null font.
 */
#include "Localization/LocalizeFontEvent.h"

#include "Engine/Core/Object.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"

Engine::Subscription LocalizeFontEvent::Bind(Engine::Text* label) {
    Engine::Ref<Engine::Text> ref(label);
    return OnUpdateAsset.Subscribe([ref](const Engine::FontPtr& font) {
        if (Engine::Text* t = ref.Get(); t && font) t->SetFont(font);
    });
}

void LocalizeFontEvent::OnEnable() {
    _localeChanged = Engine::Localization::SelectedLocaleChanged().Subscribe([this](const Engine::Locale& l) { Raise(l); });
    // The subscription reports only later changes, so the current locale is raised by hand; a
    // label bound afterwards waits for the next raise.
    Raise(Engine::Localization::SelectedLocale());
}

void LocalizeFontEvent::Raise(const Engine::Locale& locale) {
    if (Engine::FontPtr font = Engine::Localization::FontFor(locale, _bold)) OnUpdateAsset.Invoke(font);
}
