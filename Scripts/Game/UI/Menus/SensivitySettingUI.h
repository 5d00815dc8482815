// The look-sensitivity slider over the stored fraction of the range: every change
// turns the view at once; the store follows in steps and takes the last value when
// the settings close.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine { class Slider; }

namespace Tolvarin::Game::UI {

class SettingsScreen;

class SensivitySettingUI : public Engine::Component {
public:
    Engine::Slider* _slider = nullptr;
    SettingsScreen* _settingsScreen = nullptr;
    float _step = 0.1f;

    void HandleSliderValueChanged(float percentage);
    void StoreLastValue();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float _prevPercetage = 0.0f, _lastPercentage = 0.0f;
    Engine::Subscription _changed, _closed;
};

}  // namespace Tolvarin::Game::UI
