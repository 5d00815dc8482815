/*
 * Fills the language dropdown once localization is ready, then passes the user's choices on as
 * locale indexes. The wait is a coroutine started from Start, so the menu keeps running meanwhile.
 */
#include "Scripts/Game/UI/Menus/LanguageSelector.h"

#include "Engine/Localization/Localization.h"
#include "Engine/UI/Dropdown.h"
#include "Localization/LanguagePreference.h"

namespace Tolvarin::Game::UI {

void LanguageSelector::Start() { StartTask(BuildOptions()); }

Engine::Task LanguageSelector::BuildOptions() {
    while (!Engine::Localization::IsInitialized()) co_await Engine::NextFrame{};
    if (!_dropdown) co_return;
    std::vector<Engine::Dropdown::OptionData> options;
    // Options keep the order of the locales, because a dropdown index is used directly as a locale
    // index.
    for (const Engine::Locale& locale : Engine::Localization::AvailableLocales()) options.push_back({locale.name, nullptr});
    _dropdown->SetOptions(std::move(options));
    // The language in use: the stored one, or the one --lang chose for this run.
    _dropdown->SetValueWithoutNotify(Engine::Localization::SelectedIndex());
    // Subscribed after the initial value is set, so only later changes reach ChangeLanguage.
    _changed = _dropdown->onValueChanged.Subscribe([this](int index) { ChangeLanguage(index); });
    _built = true;
}

bool LanguageSelector::ChangeLanguage(int langIndex) {
    if (!LanguagePreference::ChangeLanguage(langIndex)) return false;
    // Raised only after a successful change, so listeners do not refresh for a rejected index.
    OnLocaleChanged.Invoke();
    return true;
}

void LanguageSelector::OnDisable() { _changed.Reset(); }
void LanguageSelector::OnDestroy() { _changed.Reset(); }

}  // namespace Tolvarin::Game::UI
