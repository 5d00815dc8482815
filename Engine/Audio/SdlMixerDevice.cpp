// The sound card through SDL2_mixer: one mixer channel per voice, reserved so
// that one-shots only ever take the channels above them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kVoices = 48;     // one per source (19 tracks today)
constexpr int kOneShots = 16;   // overlapping one-shots

// Rounds a linear gain to SDL2_mixer's scale of 0 to 128: 0.5 gives 64, while 1.5 gives 192 and is
// clamped to 128, so a total gain above 1 sounds no louder than 1.
int ToMixVolume(float gain) { return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

class SdlMixerDevice final : public AudioDevice {
public:
    bool Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // Each flag is set as soon as its step succeeds, so after a failed Open the destructor
        // undoes just the steps that were done.
        _sdlAudio = true;
        // No allowed changes: SDL converts to the card, and every chunk is in our format.
        if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            error = Mix_GetError();
            return false;
        }
        _open = true;
        Mix_AllocateChannels(kVoices + kOneShots);
        // Channels 0 to 47 are voices and 48 to 63 one-shots. Mix_PlayChannel(-1) skips the
        // reserved ones, so it cannot put a one-shot on an idle voice.
        Mix_ReserveChannels(kVoices);
        _used.assign(kVoices, false);
        const char* driver = SDL_GetCurrentAudioDriver();
        Log::Info(std::string("Sound on SDL2_mixer, driver ") + (driver ? driver : "?"));
        return true;
    }

    ~SdlMixerDevice() override {
        if (_open) {
            // Playback has to end before the chunks are freed, and the chunks go before the mixer
            // closes. The sample bytes live in _chunks, which is destroyed after this body.
            Mix_HaltChannel(-1);
            for (auto& [clip, chunk] : _chunks)
                if (chunk.chunk) Mix_FreeChunk(chunk.chunk);
            Mix_CloseAudio();
        }
        if (_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string name() const override { return "sdl"; }

    int AllocateVoice() override {
        for (int i = 0; i < kVoices; ++i)
            if (!_used[i]) {
                _used[i] = true;
                return i;
            }
        return -1;
    }

    void ReleaseVoice(int voice) override {
        if (voice < 0 || voice >= kVoices) return;
        Mix_HaltChannel(voice);
        _used[voice] = false;
    }

    void Play(int voice, const AudioClip& clip, bool loop, float gain) override {
        if (voice < 0 || voice >= kVoices) return;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return;
        // Set before playback starts, so the first samples already have the right gain. The last
        // argument below counts repeats: -1 is endless, 0 plays once.
        Mix_Volume(voice, ToMixVolume(gain));
        Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
    }

    void Stop(int voice) override {
        if (voice >= 0 && voice < kVoices) Mix_HaltChannel(voice);
    }

    void SetGain(int voice, float gain) override {
        if (voice >= 0 && voice < kVoices) Mix_Volume(voice, ToMixVolume(gain));
    }

    bool IsPlaying(int voice) const override { return voice >= 0 && voice < kVoices && Mix_Playing(voice) != 0; }

    void PlayOneShot(const AudioClip& clip, float gain) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return;
        // A free unreserved channel, or else the one-shot playing longest gives way.
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            int oldest = Mix_GroupOldest(-1);
            if (oldest >= kVoices) channel = Mix_PlayChannel(oldest, chunk, 0);
        }
        // The channel is known only once playback has begun. Its volume must be set each time,
        // because a channel keeps the one from its previous sound.
        if (channel >= 0) Mix_Volume(channel, ToMixVolume(gain));
    }

private:
    struct Converted {
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    // The clip in the mixer's format, converted once.
    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        if (auto it = _chunks.find(&clip); it != _chunks.end()) return it->second.chunk;
        // The entry exists before the conversion, so a clip that fails leaves a null chunk behind:
        // later calls return that at once and do not log again.
        Converted& c = _chunks[&clip];
        const auto& pcm = clip.Pcm();
        if (pcm.empty()) return nullptr;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), AUDIO_S16SYS, 2,
                              kFrequency) < 0) {
            Log::Error("Sound " + clip.name() + " cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        int length = static_cast<int>(pcm.size() * sizeof(std::int16_t));
        // SDL converts in place and the data may grow: one second of 22050 Hz mono is 44100 bytes,
        // but 176400 as 44100 Hz stereo. len_mult gives the room needed.
        c.bytes.resize(static_cast<std::size_t>(length) * cvt.len_mult);
        std::memcpy(c.bytes.data(), pcm.data(), static_cast<std::size_t>(length));
        cvt.buf = c.bytes.data();
        cvt.len = length;
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("Sound " + clip.name() + " cannot be converted: " + SDL_GetError());
            c.bytes.clear();
            return nullptr;
        }
        c.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : length));
        // The chunk points into bytes instead of copying them, so the vector must not be resized
        // after this. Map nodes do not move, so adding other clips leaves the pointer valid.
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
        return c.chunk;
    }

    bool _sdlAudio = false;
    bool _open = false;
    std::vector<bool> _used;
    std::map<const AudioClip*, Converted> _chunks;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlMixerDevice(std::string& error) {
    auto device = std::make_unique<SdlMixerDevice>();
    // On failure the device is destroyed here, which shuts down whatever Open had started.
    if (!device->Open(error)) return nullptr;
    return device;
}

}  // namespace Engine
