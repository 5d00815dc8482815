// A dropdown whose option texts and pictures come from the string tables and follow
// the selected language: built once at start, refreshed on every locale change and,
// when the language changed while it was disabled, again when it is enabled.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Engine/Localization/Locale.h"
#include "Engine/Localization/LocalizedSprite.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/UI/Sprite.h"

namespace Engine { class Dropdown; }

struct LocalizedDropdownOption {
    Engine::LocalizedString text;    // may be empty
    Engine::LocalizedSprite sprite;  // may be empty
};

class LocalizeDropdown : public Engine::Component {
public:
    std::vector<LocalizedDropdownOption> options;
    int selectedOptionIndex = 0;
    Engine::Locale currentLocale;  // what the options were last built for; empty before

    Engine::Dropdown* Dropdown() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _localeChanged.Reset(); }
    void OnDestroy() override { _localeChanged.Reset(); }

    Engine::Task PopulateDropdown();
    void UpdateDropdownOptions(const Engine::Locale& locale);
    void UpdateSelectedOptionIndex(int index) { selectedOptionIndex = index; }
    void UpdateSelectedText(const std::string& text);
    void UpdateSelectedSprite(const Engine::SpritePtr& sprite);

private:
    Engine::Subscription _localeChanged;
    int _valueListener = 0;
};
