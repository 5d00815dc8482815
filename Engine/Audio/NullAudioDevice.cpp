/*
 * Simulates playback without sound: voices are slots with an end time on the unscaled clock, and
 * requests to play or stop are appended to a bounded record list. Nothing runs in the background;
 * IsPlaying compares the clock with the stored end when asked. Gain changes and voice releases
 * leave no record.
 */
#include "Engine/Audio/AudioDevice.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// A long muted session keeps only its recent history.
constexpr std::size_t kMaxRecords = 4096;

void Keep(std::vector<AudioRecord>& records, AudioRecord record) {
    // Dropping a quarter at once avoids shifting the vector on every append: at 4096 records the
    // oldest 1024 go, leaving 3072 before the new one.
    if (records.size() >= kMaxRecords) records.erase(records.begin(), records.begin() + kMaxRecords / 4);
    records.push_back(std::move(record));
}

}  // namespace

int NullAudioDevice::AllocateVoice() {
    for (std::size_t i = 0; i < _voices.size(); ++i)
        if (!_voices[i].used) {
            _voices[i] = Voice{};
            _voices[i].used = true;
            return static_cast<int>(i);
        }
    // The list grows on demand, so unlike the sound card device this one never answers -1.
    _voices.push_back(Voice{});
    _voices.back().used = true;
    return static_cast<int>(_voices.size() - 1);
}

void NullAudioDevice::ReleaseVoice(int voice) {
    if (voice >= 0 && voice < static_cast<int>(_voices.size())) _voices[voice] = Voice{};
}

void NullAudioDevice::Play(int voice, const AudioClip& clip, bool loop, float gain) {
    if (voice < 0 || voice >= static_cast<int>(_voices.size())) return;
    auto& v = _voices[voice];
    v.playing = true;
    v.loop = loop;
    v.gain = gain;
    v.end = Time::unscaledTimeAsDouble() + clip.length();
    Keep(_records, {AudioRecord::Kind::Play, clip.name(), voice, loop, gain, Time::unscaledTimeAsDouble()});
}

void NullAudioDevice::Stop(int voice) {
    if (voice < 0 || voice >= static_cast<int>(_voices.size()) || !_voices[voice].playing) return;
    _voices[voice].playing = false;
    Keep(_records, {AudioRecord::Kind::Stop, {}, voice, false, 0.0f, Time::unscaledTimeAsDouble()});
}

void NullAudioDevice::SetGain(int voice, float gain) {
    if (voice >= 0 && voice < static_cast<int>(_voices.size())) _voices[voice].gain = gain;
}

bool NullAudioDevice::IsPlaying(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(_voices.size())) return false;
    const auto& v = _voices[voice];
    // A 2.5 second clip started at 10.0 ends at 12.5: it plays at 12.4 but not at 12.5. A loop
    // ignores the end.
    return v.playing && (v.loop || Time::unscaledTimeAsDouble() < v.end);
}

float NullAudioDevice::gain(int voice) const {
    return voice >= 0 && voice < static_cast<int>(_voices.size()) ? _voices[voice].gain : 0.0f;
}

void NullAudioDevice::PlayOneShot(const AudioClip& clip, float gain) {
    Keep(_records, {AudioRecord::Kind::OneShot, clip.name(), -1, false, gain, Time::unscaledTimeAsDouble()});
}

}  // namespace Engine
