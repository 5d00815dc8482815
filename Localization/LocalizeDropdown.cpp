/*
 * Fills a dropdown with localized texts and sprites and keeps them in step with the selected
 * locale. Start runs PopulateDropdown as a task that loads the entries over several frames and
 * records the locale used. From then on OnEnable and the locale subscription call
 * UpdateDropdownOptions, which replaces the contents in place and keeps the selection.
 */
#include "Localization/LocalizeDropdown.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Dropdown.h"

Engine::Dropdown* LocalizeDropdown::Dropdown() const { return gameObject()->GetComponent<Engine::Dropdown>(); }

void LocalizeDropdown::Start() { StartTask(PopulateDropdown()); }

Engine::Task LocalizeDropdown::PopulateDropdown() {
    Engine::Dropdown* dropdown = Dropdown();
    if (!dropdown) co_return;
    // Read before ClearOptions, so the selection can be put back once the new entries are in.
    selectedOptionIndex = dropdown->value();
    dropdown->ClearOptions();
    // Drops the listener of an earlier run, so that populating again does not leave two attached.
    if (_valueListener) dropdown->onValueChanged.RemoveListener(_valueListener);
    _valueListener = 0;
    // Every entry is appended in its own place, an empty one too, so the indices of the
    // others stay those of the list.
    std::vector<Engine::Dropdown::OptionData> built;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // This reference is held across the waits below, so options must not be resized while the
        // task runs.
        const LocalizedDropdownOption& option = options[i];
        Engine::Dropdown::OptionData data;
        const bool selected = static_cast<int>(i) == selectedOptionIndex;
        if (!option.text.IsEmpty()) {
            auto lookup = option.text.GetLocalizedStringAsync();
            // Waits a frame even if the lookup is already done: five entries with text take at
            // least five frames.
            co_await Engine::NextFrame{};
            while (!lookup.IsDone()) co_await Engine::NextFrame{};
            data.text = lookup.Result();
            // Shows the selected caption as soon as it is loaded, without waiting for the
            // remaining entries.
            if (selected) UpdateSelectedText(data.text);
        }
        if (!option.sprite.IsEmpty()) {
            auto load = option.sprite.LoadAssetAsync();
            while (!load.IsDone()) co_await Engine::NextFrame{};
            data.image = load.Result();
            if (selected) UpdateSelectedSprite(data.image);
        }
        built.push_back(std::move(data));
    }
    dropdown->AddOptions(built);
    // Restores the selection silently, and before the listener is attached, so populating does not
    // look like a choice by the player.
    dropdown->SetValueWithoutNotify(selectedOptionIndex);
    _valueListener = dropdown->onValueChanged.AddListener([this](int index) { UpdateSelectedOptionIndex(index); });
    currentLocale = Engine::Localization::SelectedLocale();
}

void LocalizeDropdown::OnEnable() {
    const Engine::Locale& selected = Engine::Localization::SelectedLocale();
    // Catches a locale change that happened before this subscription. Until the first population
    // sets currentLocale there is nothing to refresh.
    if (currentLocale.IsValid() && currentLocale.code != selected.code) {
        UpdateDropdownOptions(selected);
        currentLocale = selected;
    }
    _localeChanged = Engine::Localization::SelectedLocaleChanged().Subscribe([this](const Engine::Locale& locale) {
        UpdateDropdownOptions(locale);
        currentLocale = locale;
    });
}

void LocalizeDropdown::UpdateDropdownOptions(const Engine::Locale& locale) {
    Engine::Dropdown* dropdown = Dropdown();
    if (!dropdown) return;
    // Works on a copy, which is handed back whole once texts and images are replaced. With five
    // entries and three options, only the first three change.
    std::vector<Engine::Dropdown::OptionData> shown = dropdown->options();
    // A dropdown with more entries than localized options keeps the extra ones as they are.
    const std::size_t count = std::min(shown.size(), options.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!options[i].text.IsEmpty()) shown[i].text = options[i].text.GetLocalizedString(locale);
        if (!options[i].sprite.IsEmpty()) shown[i].image = options[i].sprite.LoadAsset(locale);
    }
    dropdown->SetOptions(std::move(shown));
    // Applies the selection to the replaced list without raising onValueChanged.
    dropdown->SetValueWithoutNotify(selectedOptionIndex);
}

void LocalizeDropdown::UpdateSelectedText(const std::string& text) {
    // Does nothing when the object has no dropdown or the dropdown has no caption text.
    if (Engine::Dropdown* dropdown = Dropdown()) {
        if (Engine::Text* caption = dropdown->captionText()) caption->SetText(text);
    }
}

void LocalizeDropdown::UpdateSelectedSprite(const Engine::SpritePtr& sprite) {
    if (Engine::Dropdown* dropdown = Dropdown()) {
        if (Engine::Image* image = dropdown->captionImage()) image->SetSprite(sprite);
    }
}
