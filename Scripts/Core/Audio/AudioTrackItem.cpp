/*
 * Loads one sound's settings and passes playback requests to its player. Each playback call goes
 * through GetPlayer, which returns the held player or asks the hub's audio service for one; with
 * no player, the request is dropped. A clip given by the caller replaces the track's own Clip for
 * that call only.
 */
#include "Scripts/Core/Audio/AudioTrackItem.h"

#include "Engine/Assets/AssetReader.h"
#include "Engine/Audio/AudioClip.h"
#include "Scripts/Core/Audio/AudioTrackPlayer.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Audio {

void AudioTrackItem::Read(const Engine::AssetReader& reader) {
    std::string clipPath;
    reader.Optional("Clip", clipPath);
    // Starting from the current value keeps the default group when the asset leaves the key out.
    int type = static_cast<int>(AudioMixerType);
    reader.Optional("AudioMixerType", type);
    if (type < 0 || type > 2) reader.Fail("AudioMixerType", "must be 0 (Master), 1 (Music) or 2 (Sfx)");
    AudioMixerType = static_cast<AudioMixerGroupType>(type);
    reader.Optional("Volume", Volume);
    reader.Optional("FadeInDuration", FadeInDuration);
    reader.Optional("FadeOutDuration", FadeOutDuration);
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!(Volume >= 0.0f && Volume <= 1.0f)) reader.Fail("Volume", "must be within 0..1");
    if (!(FadeInDuration >= 0.0f) || !(FadeOutDuration >= 0.0f)) reader.Fail("FadeInDuration", "fades must not be negative");
    // A missing or damaged sound is logged by the loader; the track then plays nothing.
    if (!clipPath.empty()) Clip = Engine::AudioClip::Load(clipPath);
}

AudioTrackPlayer* AudioTrackItem::GetPlayer() {
    if (auto* player = _player.Get()) return player;
    auto* hub = Game::GameHub::One();
    // Nothing is stored while the hub is not ready, so a later call tries again.
    if (!hub || !hub->IsInitialized()) return nullptr;
    _player = hub->Audio().CreateAudioPlayer(*this, AudioMixerType);
    return _player.Get();
}

void AudioTrackItem::PlayBackground(const Engine::AudioClip* clip) {
    if (auto* player = GetPlayer()) player->PlayBackground(clip ? clip : Clip);
}

void AudioTrackItem::StopBackground() {
    // Passing false asks for the fade-out rather than a sudden stop.
    if (auto* player = GetPlayer()) player->StopBackground(false);
}

void AudioTrackItem::PlayOneShot(const Engine::AudioClip* clip) {
    if (auto* player = GetPlayer()) player->PlayOneShot(clip ? clip : Clip);
}

void AudioTrackItem::PlayContinuous(bool shouldPlay, const Engine::AudioClip* clip) {
    auto* player = GetPlayer();
    if (!player) return;
    if (shouldPlay) player->PlayContiniousSound(clip ? clip : Clip);
    else player->StopContiniousSound();
}

}  // namespace Tolvarin::Core::Audio
