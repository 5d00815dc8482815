/*
 * Carries the two slider values to the audio system, both through one shared step rule. For each
 * slider it keeps the value last stored and the value last seen; they differ while a small move
 * still waits to be stored. Start fills both from the mixer, slider events update them, and
 * StoreLastValues writes out what differs.
 */
#include "Scripts/Game/UI/Menus/VolumeSettingsUI.h"

#include <cmath>

#include "Engine/UI/Slider.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Menus/SettingsScreen.h"

namespace Tolvarin::Game::UI {

using Core::Audio::AudioMixerGroupType;

namespace {

Core::Audio::IAudioSystem* AudioService() {
    auto* hub = GameHub::One();
    return hub && hub->IsInitialized() ? &hub->Audio() : nullptr;
}

}  // namespace

void VolumeSettingsUI::Start() {
    if (auto* audio = AudioService()) {
        _prevMusicVolume = _lastMusicVolume = audio->GetVolume(AudioMixerGroupType::Music);
        _prevSoundVolume = _lastSoundVolume = audio->GetVolume(AudioMixerGroupType::Sfx);
    }
    // The sliders take their values before the handlers are subscribed, so this setup does not
    // reach Changed.
    if (_musicSlider) _musicSlider->SetValue(_prevMusicVolume);
    if (_soundSlider) _soundSlider->SetValue(_prevSoundVolume);
    if (_musicSlider) _music = _musicSlider->onValueChanged.Subscribe([this](float v) { MusicVolumeChanged(v); });
    if (_soundSlider) _sound = _soundSlider->onValueChanged.Subscribe([this](float v) { SoundVolumeChanged(v); });
    if (_settingsScreen) _closed = _settingsScreen->OnClosed.Subscribe([this] { StoreLastValues(); });
}

void VolumeSettingsUI::OnDestroy() {
    // The component can be destroyed without the panel closing first, so waiting values are stored
    // here as well.
    StoreLastValues();
    _music.Reset();
    _sound.Reset();
    _closed.Reset();
}

void VolumeSettingsUI::MusicVolumeChanged(float volume) {
    Changed(AudioMixerGroupType::Music, volume, _prevMusicVolume, _lastMusicVolume);
}

void VolumeSettingsUI::SoundVolumeChanged(float volume) {
    Changed(AudioMixerGroupType::Sfx, volume, _prevSoundVolume, _lastSoundVolume);
}

void VolumeSettingsUI::Changed(AudioMixerGroupType group, float volume, float& previous, float& last) {
    auto* audio = AudioService();
    if (!audio) return;
    last = volume;
    // The base moves only on a store, so small moves add up: with 0.50 stored and a step of 0.1,
    // 0.55 is only applied, then 0.62 is stored and becomes the new base. 0.04 lies below one step
    // and is stored at once.
    if (volume < _step || std::fabs(volume - previous) >= _step) {
        audio->SaveMixerSettingsToPlayerPrefs(group, volume);
        previous = volume;
    } else {
        audio->SetVolume(group, volume);
    }
}

void VolumeSettingsUI::StoreLastValues() {
    auto* audio = AudioService();
    if (!audio) return;
    if (_lastMusicVolume != _prevMusicVolume) {
        audio->SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType::Music, _lastMusicVolume);
        _prevMusicVolume = _lastMusicVolume;
    }
    if (_lastSoundVolume != _prevSoundVolume) {
        audio->SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType::Sfx, _lastSoundVolume);
        _prevSoundVolume = _lastSoundVolume;
    }
}

}  // namespace Tolvarin::Game::UI
