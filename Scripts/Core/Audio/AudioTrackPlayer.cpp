/*
 * Drives one looping audio source for one track, with volume fades run as tasks on the component.
 * Init must come first, because playback needs both the source and the track it sets. Background
 * music fades out, then goes through TransitionToMusicClip to swap and fade in, while continuous
 * sounds start at full volume and use _fadingOut to tell a dying loop from a live one.
 */
#include "Scripts/Core/Audio/AudioTrackPlayer.h"

#include "Engine/Assets/Prefab.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Audio/AudioSourceExtensions.h"
#include "Scripts/Core/Audio/AudioTrackItem.h"

namespace Tolvarin::Core::Audio {

namespace {
// The source is added before the player, so EnsureSource finds it instead of adding a second one.
const Engine::PrefabRegistration kTemplate(AudioTrackPlayer::TemplateName, [](Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(AudioTrackPlayer::TemplateName, parent);
    object->AddComponent<Engine::AudioSource>();
    object->AddComponent<AudioTrackPlayer>();
    return object;
});
}  // namespace

void AudioTrackPlayer::EnsureSource() {
    if (!_audioSource) _audioSource = gameObject()->GetComponent<Engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<Engine::AudioSource>();
}

void AudioTrackPlayer::Init(AudioTrackItem& track, Engine::AudioMixer* mixer, Engine::AudioMixerGroup* group) {
    EnsureSource();
    // Kept as a bare pointer: the item must stay at the same address for as long as this player is
    // used.
    _track = &track;
    _audioSource->SetLoop(true);
    _audioSource->SetOutput(mixer, group);
    _audioSource->SetClip(track.Clip);
    _audioSource->SetVolume(0.0f);
    gameObject()->SetName(track.Clip ? track.Clip->name() : "No_Clip");
}

void AudioTrackPlayer::Start() { EnsureSource(); }

void AudioTrackPlayer::CountPlay() {
    if (_track) ++_track->PlayCount;
}

void AudioTrackPlayer::PlayBackground(const Engine::AudioClip* clip) {
    if (!_track) {
        Engine::Log::Error("Can't play audio track. Track is empty!");
        return;
    }
    // A fade-out left from an earlier call would otherwise go on to start its own, older clip.
    StopAllTasks();
    _fadingOut = false;
    if (!_audioSource->isPlaying()) {
        TransitionToMusicClip(clip);
        return;
    }
    StartTask(AudioSourceExtensions::Fade(*_audioSource, _audioSource->volume(), AudioSourceExtensions::STOP_PLAY_VOLUME,
                                          _track->FadeOutDuration, [this, clip] { TransitionToMusicClip(clip); }));
}

void AudioTrackPlayer::TransitionToMusicClip(const Engine::AudioClip* clip) {
    bool changed = _audioSource->clip() != clip;
    if (changed) _audioSource->SetClip(clip);
    // If the wanted clip is already playing it is not restarted: it goes on from where it is and
    // only its volume climbs again from zero.
    if (changed || !_audioSource->isPlaying()) {
        _audioSource->SetVolume(0.0f);
        _audioSource->Play();
    }
    CountPlay();
    StartTask(AudioSourceExtensions::Fade(*_audioSource, 0.0f, _track->Volume, _track->FadeInDuration));
}

void AudioTrackPlayer::StopBackground(bool immediately) {
    // Comes before the playing check so that a pending clip swap or fade-in is cancelled in every
    // case.
    StopAllTasks();
    if (!_audioSource || !_audioSource->isPlaying()) return;
    if (immediately) _audioSource->Stop();
    else StartTask(AudioSourceExtensions::FadeStop(*_audioSource, _track ? _track->FadeOutDuration : 0.0f));
}

void AudioTrackPlayer::PlayOneShot(const Engine::AudioClip* clip) {
    if (!clip || !_track) return;
    _audioSource->SetClip(clip);
    _audioSource->SetVolume(_track->Volume);
    _audioSource->PlayOneShot(clip);
    CountPlay();
}

void AudioTrackPlayer::PlayContiniousSound(const Engine::AudioClip* clip) {
    if (!_track) return;
    bool swapped = _audioSource->clip() != clip;
    _audioSource->SetClip(clip);
    _audioSource->SetVolume(_track->Volume);
    // Asking again for a loop that is already running ends here, so repeated calls neither restart
    // the clip nor raise PlayCount.
    if (_audioSource->isPlaying() && !swapped) {
        // Cancels a fade-out in progress: the loop goes on at full volume.
        StopAllTasks();
        // Only a loop caught during its fade-out counts as a new start.
        if (_fadingOut) CountPlay();
        _fadingOut = false;
        return;
    }
    StopAllTasks();
    _fadingOut = false;
    _audioSource->Play();
    CountPlay();
}

void AudioTrackPlayer::StopContiniousSound() {
    // Once on its way out it is left to finish, however often it is asked again.
    if (!_track || _fadingOut || !_audioSource->isPlaying()) return;
    // Stays set after the fade has ended, until PlayBackground or PlayContiniousSound clears it;
    // further stop requests return early meanwhile.
    _fadingOut = true;
    StartTask(AudioSourceExtensions::FadeStop(*_audioSource, _track->FadeOutDuration));
}

}  // namespace Tolvarin::Core::Audio
