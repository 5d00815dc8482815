// A font that follows the language: whenever the selected locale changes (and once
// when enabled) it raises its event with that locale's font, so bound labels switch
// to a face that can draw the new script.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/Locale.h"
#include "Engine/UI/Font.h"

namespace Engine { class Text; }

class FontAssetEvent : public Engine::Event<Engine::FontPtr> {};

class LocalizeFontEvent : public Engine::Component {
public:
    bool _bold = false;
    FontAssetEvent OnUpdateAsset;

    // Makes the label take every font this component raises.
    Engine::Subscription Bind(Engine::Text* label);
    void OnEnable() override;
    void OnDisable() override { _localeChanged.Reset(); }

private:
    void Raise(const Engine::Locale& locale);
    Engine::Subscription _localeChanged;
};
