// The graphics quality slider (one whole step per level) with the level's caption
// in its colour, rewritten when the language changes.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Settings { struct GameQualitySetting; }

namespace Tolvarin::Game::UI {

class LanguageSelector;

class QualitySettingsUI : public Engine::Component {
public:
    Engine::Slider* _slider = nullptr;
    Engine::Text* _qualityCaptionText = nullptr;
    LanguageSelector* _languageSelector = nullptr;

    void SetQualityOption(float value);
    void HandleLocaleChanged();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetCaption(const Core::Settings::GameQualitySetting* setting);
    Engine::Subscription _changed, _localeChanged;
};

}  // namespace Tolvarin::Game::UI
