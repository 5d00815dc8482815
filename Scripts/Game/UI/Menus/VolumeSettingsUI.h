// The music and sound sliders: every change is heard at once; the value is stored
// when it moved by a step (or lies below one step), and the last value is stored
// when the settings close, so the end of a drag is never lost.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Audio/AudioMixerGroupType.h"

namespace Engine { class Slider; }

namespace Tolvarin::Game::UI {

class SettingsScreen;

class VolumeSettingsUI : public Engine::Component {
public:
    Engine::Slider* _musicSlider = nullptr;
    Engine::Slider* _soundSlider = nullptr;
    SettingsScreen* _settingsScreen = nullptr;
    float _step = 0.1f;

    void MusicVolumeChanged(float volume);
    void SoundVolumeChanged(float volume);
    // Stores each slider's value that is not stored yet.
    void StoreLastValues();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Changed(Core::Audio::AudioMixerGroupType group, float volume, float& previous, float& last);

    float _prevMusicVolume = 0.0f, _prevSoundVolume = 0.0f;
    float _lastMusicVolume = 0.0f, _lastSoundVolume = 0.0f;
    Engine::Subscription _music, _sound, _closed;
};

}  // namespace Tolvarin::Game::UI
