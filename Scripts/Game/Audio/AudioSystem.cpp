/*
 * Runs the mixer volumes and creates the track players. Awake takes the settings, restores the
 * stored volumes, indexes the groups by type and builds the mixer; Start then pushes the volumes
 * into it. Later changes find their group through the index, are sanitized and go to the mixer,
 * and only SaveMixerSettingsToPlayerPrefs also stores them. The index holds positions in
 * _mixerConfigs, so that list must not change after Awake without the index being rebuilt.
 */
#include "Scripts/Game/Audio/AudioSystem.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Audio/AudioTrackPlayer.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Game/Audio/AudioSystemData.h"

namespace Tolvarin::Game::Audio {

using Core::Audio::AudioMixerGroupType;

// Constructor and destructor are defined here because the header only forward-declares AudioMixer,
// and unique_ptr needs the full type to delete it.
AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

// Call this before Awake: it makes Awake skip the asset, and the mixer and index are built there
// only once. The track catalogue and mixer layout are kept as pointers into the caller's data, so
// they must outlive this component.
void AudioSystem::SetEditorFields(const AudioSystemData& data) {
    _tracks = data.Tracks;
    _trackPlayerTemplate = data._trackPlayerTemplate;
    _masterMixer = data._masterMixer;
    _mixerConfigs = data._mixerConfigs;
    _hasFields = true;
}

void AudioSystem::Awake() {
    if (!_hasFields) {
        std::string error;
        auto* assets = Engine::AssetDatabase::Current();
        auto* data = assets ? assets->TryLoad<AudioSystemData>(AudioSystemData::AssetPath, error) : nullptr;
        if (data) SetEditorFields(*data);
        else Engine::Log::Error("Audio: no audio settings, the game plays no sound: " + error);
    }
    for (auto& config : _mixerConfigs) {
        // Stored volumes come from outside: keep them within 0..1.
        float stored = Engine::PlayerPrefs::GetFloat(config.VolumeParamName(), 1.0f);
        // Replaces the LinearVolume that came with the settings. A stored 1.7 becomes 1, and a
        // value that is not finite becomes full volume.
        config.Init(AudioMixerConfig::Sanitize(stored, 1.0f));
    }
    _configByType.clear();
    for (std::size_t i = 0; i < _mixerConfigs.size(); ++i) _configByType[_mixerConfigs[i].Type] = i;
    // Without a layout an empty mixer is still made, so _mixer is set from here on even when the
    // settings failed to load.
    _mixer = _masterMixer ? std::make_unique<Engine::AudioMixer>(*_masterMixer) : std::make_unique<Engine::AudioMixer>();

    // The callback captures this and reads live state at each report, so the subscription must not
    // outlast the component.
    _stateReport = Engine::StateReport::Add("audio", [this] {
        nlohmann::json volumes = nlohmann::json::object(), played = nlohmann::json::object(),
                       playing = nlohmann::json::array();
        for (const auto& config : _mixerConfigs) volumes[GroupTypeName(config.Type)] = config.LinearVolume;
        if (_tracks)
            for (auto* track : _tracks->All()) {
                if (track->PlayCount > 0) played[track->Name] = track->PlayCount;
                // A track may have no player yet, or a player without a source, so both are tested
                // before asking whether it plays.
                auto* player = track->CachedPlayer();
                if (player && player->Source() && player->Source()->isPlaying()) playing.push_back(track->Name);
            }
        return nlohmann::json{{"device", Engine::Audio::Device().name()}, {"volumes", volumes},
                              {"tracksPlayed", played}, {"playing", playing}};
    });
}

// Relies on Awake having restored the volumes and built the mixer.
void AudioSystem::Start() {
    for (const auto& config : _mixerConfigs) ApplyToMixer(config);
}

// Drops the report callback, which would otherwise point at a destroyed component.
void AudioSystem::OnDestroy() { _stateReport.Reset(); }

// The Music group, for example, sets the parameter "MusicVolume" in decibels. On failure the
// config keeps its new linear volume; only the mixer is left as it was.
bool AudioSystem::ApplyToMixer(const AudioMixerConfig& config) {
    if (_mixer && _mixer->SetFloat(config.VolumeParamName(), config.DecibelVolume())) return true;
    Engine::Log::Warning("Mixer volume not set. Param: " + config.VolumeParamName());
    return false;
}

// Gives null for a type without a config. The pointer leads into the vector, so it is for
// immediate use and not for keeping.
AudioMixerConfig* AudioSystem::ConfigOf(AudioMixerGroupType type) {
    auto it = _configByType.find(type);
    return it != _configByType.end() ? &_mixerConfigs[it->second] : nullptr;
}

Core::Audio::AudioTrackPlayer* AudioSystem::CreateAudioPlayer(Core::Audio::AudioTrackItem& trackItem,
                                                              AudioMixerGroupType mixerType) {
    // A missing config, mixer or group ends in a warning only: the player is still created and
    // gets a null group.
    auto* config = ConfigOf(mixerType);
    auto* group = config && _mixer ? _mixer->FindGroup(config->Group) : nullptr;
    if (!group) Engine::Log::Warning("Audio: track " + trackItem.Name + " has no mixer group; it plays unmixed");
    // An empty template name falls back to the track player's own default, and the new object is
    // placed under this one.
    auto* object = Engine::Prefabs::Instantiate(_trackPlayerTemplate.empty() ? Core::Audio::AudioTrackPlayer::TemplateName
                                                                             : _trackPlayerTemplate,
                                                &transform());
    auto* player = object ? object->GetComponent<Core::Audio::AudioTrackPlayer>() : nullptr;
    if (!player) {
        Engine::Log::Error("Audio: the track player template " + _trackPlayerTemplate + " has no track player");
        return nullptr;
    }
    player->Init(trackItem, _mixer.get(), group);
    return player;
}

// A type without a config reads as 0, the same as a muted group.
float AudioSystem::GetVolume(AudioMixerGroupType type) const {
    auto it = _configByType.find(type);
    return it != _configByType.end() ? _mixerConfigs[it->second].LinearVolume : 0.0f;
}

void AudioSystem::SetVolume(AudioMixerGroupType type, float volume) {
    auto* config = ConfigOf(type);
    if (!config) return;
    // The current volume is the fallback, so a request for NaN changes nothing while 1.5 is cut to
    // 1.
    config->SetLinearVolume(AudioMixerConfig::Sanitize(volume, config->LinearVolume));
    ApplyToMixer(*config);
}

void AudioSystem::SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType type, float volume) {
    auto* config = ConfigOf(type);
    if (!config) return;
    config->SetLinearVolume(AudioMixerConfig::Sanitize(volume, config->LinearVolume));
    // A volume the mixer refused is not stored, so the preferences keep the last one that worked.
    if (!ApplyToMixer(*config)) return;
    // Stores the sanitized value, not the raw argument.
    Engine::PlayerPrefs::SetFloat(config->VolumeParamName(), config->LinearVolume);
    Engine::PlayerPrefs::Save();
}

}  // namespace Tolvarin::Game::Audio
