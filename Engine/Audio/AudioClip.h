// A sound file as the game plays it: Ogg Vorbis or 16-bit PCM WAV. Loading checks
// the header and reads the length at once (so a headless run knows how long a
// sound lasts without decoding it); the samples are decoded on first use by a
// real device and kept. Clips are loaded once per file for the whole process.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    enum class Format { Vorbis, Wav };

    // A damaged, truncated or unknown file gives null and an error naming it.
    static std::unique_ptr<AudioClip> TryLoadFromBytes(std::vector<std::uint8_t> bytes, std::string name,
                                                       std::string& error);
    // path: relative to the assets folder ("Sounds/hit.ogg"). Logs the error once
    // and gives null when the file is missing or damaged.
    static const AudioClip* Load(const std::string& path);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    std::int64_t samples() const { return _frames; }  // per channel
    float length() const { return _frequency > 0 ? static_cast<float>(static_cast<double>(_frames) / _frequency) : 0.0f; }

    // Interleaved 16-bit samples at the clip's own rate and channels; empty (with
    // one logged error) when the stream turns out damaged past its header.
    const std::vector<std::int16_t>& Pcm() const;

private:
    AudioClip() = default;
    bool Decode(std::vector<std::int16_t>& out, std::string& error) const;

    std::string _name;
    Format _format = Format::Vorbis;
    std::vector<std::uint8_t> _bytes;
    std::size_t _wavDataOffset = 0;
    int _channels = 0;
    int _frequency = 0;
    std::int64_t _frames = 0;
    mutable std::once_flag _decoded;
    mutable std::vector<std::int16_t> _pcm;
};

}  // namespace Engine
