// Where sounds go: numbered voices that each play one clip (looped or once) at a
// gain, plus one-shots that take any free voice. Backends are siblings: SDL2_mixer
// on the sound card, and a recording null device for headless runs, tests and
// muted windows. Audio::Device() is the device of the running game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // "sdl", "null" (headless), "muted" or "silent" (no sound device).
    virtual std::string name() const = 0;
    // A voice for one source; -1 when every voice is taken.
    virtual int AllocateVoice() = 0;
    virtual void ReleaseVoice(int voice) = 0;
    virtual void Play(int voice, const AudioClip& clip, bool loop, float gain) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Plays once on a free voice of its own, on top of everything else.
    virtual void PlayOneShot(const AudioClip& clip, float gain) = 0;
};

// Everything the recording device was asked to play, in order.
struct AudioRecord {
    enum class Kind { Play, OneShot, Stop };
    Kind kind;
    std::string clip;  // empty for Stop
    int voice;         // -1 for one-shots
    bool loop;
    float gain;
    double time;       // unscaled seconds
};

// Plays nothing and keeps what it was asked to; a voice plays for its clip's
// length (or until stopped when looped) on the game's unscaled clock.
class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(std::string name = "null") : _name(std::move(name)) {}
    std::string name() const override { return _name; }
    int AllocateVoice() override;
    void ReleaseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsPlaying(int voice) const override;
    void PlayOneShot(const AudioClip& clip, float gain) override;

    const std::vector<AudioRecord>& records() const { return _records; }
    float gain(int voice) const;
    void ClearRecords() { _records.clear(); }

private:
    struct Voice {
        bool used = false;
        bool loop = false;
        bool playing = false;
        double end = 0.0;
        float gain = 0.0f;
    };
    std::string _name;
    std::vector<Voice> _voices;
    std::vector<AudioRecord> _records;
};

// Null when SDL2_mixer could not open a sound device; error says why.
std::unique_ptr<AudioDevice> CreateSdlMixerDevice(std::string& error);

class Audio {
public:
    // The running game's device; a recording null device until one is opened.
    static AudioDevice& Device();
    // Opens the device for a run: the recording device headless, a silent one when
    // muted, else the sound card; without one, one warning and silence.
    static void Open(bool headless, bool mute);
    static void Close();
    // The recording device in use, or null when a real one plays.
    static NullAudioDevice* Recorder();
};

}  // namespace Engine
