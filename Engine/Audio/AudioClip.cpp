/*
 * Loads sounds in two stages. TryLoadFromBytes checks the header, notes the length and keeps the
 * file's bytes; Pcm later decodes those same bytes, once, on first request. WAV chunks are parsed
 * by hand, while Vorbis goes through vorbisfile over a memory stream. Load wraps the first stage
 * in a process-wide cache that remembers failures as well.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include <vorbis/vorbisfile.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

namespace Engine {
namespace {

// vorbisfile reads the clip's bytes from memory through these.
struct MemoryStream {
    // Not owned; the bytes must stay in place until ov_clear.
    const std::vector<std::uint8_t>* bytes;
    std::size_t position = 0;
};

std::size_t ReadMem(void* ptr, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    std::size_t wanted = size * count;
    // Cannot wrap below zero: reads are clamped and seeks checked, so position never passes the
    // end.
    std::size_t left = s->bytes->size() - s->position;
    std::size_t n = std::min(wanted, left);
    if (n > 0) std::memcpy(ptr, s->bytes->data() + s->position, n);
    s->position += n;
    // Like fread, counts whole items: with size 4, count 3 and 10 bytes left, it copies 10 bytes
    // and returns 2.
    return size > 0 ? n / size : 0;
}

int SeekMem(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->position)
                                                                   : static_cast<ogg_int64_t>(s->bytes->size());
    ogg_int64_t to = base + offset;
    // The end itself is a valid target, since vorbisfile seeks there to find the length. A refused
    // seek leaves the position unchanged.
    if (to < 0 || to > static_cast<ogg_int64_t>(s->bytes->size())) return -1;
    s->position = static_cast<std::size_t>(to);
    return 0;
}

long TellMem(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// There is no close callback, because the bytes belong to the clip.
const ov_callbacks kMemoryCallbacks{ReadMem, SeekMem, nullptr, TellMem};

// The top byte is widened before its shift; as a promoted int, 128 or more shifted by 24 would not
// fit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The longest sound we accept: keeps a bad header from asking for gigabytes.
constexpr std::int64_t kMaxFrames = 48000LL * 60 * 10;

}  // namespace

std::unique_ptr<AudioClip> AudioClip::TryLoadFromBytes(std::vector<std::uint8_t> bytes, std::string name,
                                                       std::string& error) {
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_bytes = std::move(bytes);
    // Refers to the clip's own copy, as the parameter has been moved from.
    const auto& b = clip->_bytes;
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0) {
        clip->_format = Format::Wav;
        bool haveFormat = false;
        std::size_t pos = 12;
        while (pos + 8 <= b.size()) {
            std::uint32_t size = U32(&b[pos + 4]);
            std::size_t body = pos + 8;
            // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap,
            // while body + size could where size_t has 32 bits.
            if (size > b.size() - body) {
                error = clip->_name + ": truncated WAV chunk";
                return nullptr;
            }
            if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16) {
                // The size test above keeps these reads inside the chunk: the format tag sits at
                // byte 0 and the bits per sample at byte 14.
                if (U16(&b[body]) != 1 || U16(&b[body + 14]) != 16) {
                    error = clip->_name + ": only 16-bit PCM WAV files are played";
                    return nullptr;
                }
                clip->_channels = U16(&b[body + 2]);
                clip->_frequency = static_cast<int>(U32(&b[body + 4]));
                haveFormat = true;
            } else if (std::memcmp(&b[pos], "data", 4) == 0) {
                // Data ahead of the format cannot be interpreted; the offset stays 0 and the check
                // after the loop reports it.
                if (!haveFormat) break;
                clip->_wavDataOffset = body;
                // Each sample takes two bytes, so 400 bytes of stereo are 100 frames. Zero
                // channels give 0 here and are refused below.
                clip->_frames = clip->_channels > 0 ? size / (2u * clip->_channels) : 0;
                break;
            }
            // Chunks are padded to an even length: a 5-byte chunk at 12 has its body at 20, and
            // the next chunk starts at 26.
            pos = body + size + (size & 1u);
        }
        // Zero can stand for "not found" because the first possible chunk body is at 20.
        if (clip->_wavDataOffset == 0) {
            error = clip->_name + ": WAV file without a format and data chunk";
            return nullptr;
        }
    } else {
        clip->_format = Format::Vorbis;
        MemoryStream stream{&b};
        OggVorbis_File vf;
        if (ov_open_callbacks(&stream, &vf, nullptr, 0, kMemoryCallbacks) != 0) {
            error = clip->_name + ": not an Ogg Vorbis or WAV sound";
            return nullptr;
        }
        // The info belongs to vf, so its values are copied before ov_clear.
        vorbis_info* info = ov_info(&vf, -1);
        ogg_int64_t total = ov_pcm_total(&vf, -1);
        if (info) {
            clip->_channels = info->channels;
            clip->_frequency = static_cast<int>(info->rate);
        }
        clip->_frames = total;
        ov_clear(&vf);
        // Tested after ov_clear so that this exit frees the decoder too.
        if (total < 0) {
            error = clip->_name + ": damaged Ogg Vorbis stream (no length)";
            return nullptr;
        }
    }
    if (clip->_channels < 1 || clip->_channels > 2 || clip->_frequency < 8000 || clip->_frequency > 96000) {
        error = clip->_name + ": unsupported channels or sample rate";
        return nullptr;
    }
    // The limit is 28,800,000 frames, ten minutes at 48 kHz but five at 96 kHz. It also bounds the
    // buffer sizes computed in Decode.
    if (clip->_frames <= 0 || clip->_frames > kMaxFrames) {
        error = clip->_name + ": empty or overlong sound";
        return nullptr;
    }
    return clip;
}

const AudioClip* AudioClip::Load(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<AudioClip>> cache;  // null: failed once, logged
    std::filesystem::path full = std::filesystem::path(Paths::AssetsPath()) / path;
    std::string key = full.lexically_normal().string();
    // Held through the file read, so two threads asking for the same sound cannot load it twice.
    std::lock_guard lock(mutex);
    // A null entry is a hit as well: a failed sound is neither read nor logged again.
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::unique_ptr<AudioClip> clip;
    // Refuses two dots anywhere, even within a file name such as "a..b.ogg".
    if (path.empty() || path.find("..") != std::string::npos) error = "bad sound path \"" + path + "\"";
    else if (Files::ReadAll(full, bytes, &error)) clip = TryLoadFromBytes(std::move(bytes), path, error);
    if (!clip) Log::Error("Sound not loaded: " + error);
    return cache.emplace(key, std::move(clip)).first->second.get();
}

const std::vector<std::int16_t>& AudioClip::Pcm() const {
    // Concurrent first callers wait for a single decode. A failed decode still counts as done, so
    // later calls get the empty result without a retry.
    std::call_once(_decoded, [this] {
        std::string error;
        if (!Decode(_pcm, error)) {
            // Drops samples decoded before the error, so callers get the whole sound or nothing.
            _pcm.clear();
            Log::Error("Sound " + _name + " not decoded: " + error);
        }
    });
    return _pcm;
}

bool AudioClip::Decode(std::vector<std::int16_t>& out, std::string& error) const {
    out.clear();
    if (_format == Format::Wav) {
        const auto* p = _bytes.data() + _wavDataOffset;
        out.resize(static_cast<std::size_t>(_frames * _channels));
        // Assembled from bytes, so neither the alignment of the data nor the host's byte order
        // matters.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::int16_t>(U16(p + 2 * i));
        return true;
    }
    MemoryStream stream{&_bytes};
    OggVorbis_File vf;
    if (ov_open_callbacks(&stream, &vf, nullptr, 0, kMemoryCallbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    out.reserve(static_cast<std::size_t>(_frames * _channels));
    char buffer[8192];
    int section = 0;
    bool ok = true;
    while (true) {
        // Asks for little-endian, two-byte, signed samples. The result is a byte count, 0 at the
        // end and negative on an error.
        long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            error = "damaged Ogg Vorbis stream";
            ok = false;
            break;
        }
        vorbis_info* info = ov_info(&vf, section);
        // Chained Vorbis streams may switch channel count between sections, which would break the
        // interleaving of a single buffer.
        if (!info || info->channels != _channels) {
            error = "channel count changes inside the stream";
            ok = false;
            break;
        }
        auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        // n counts bytes: 4096 give 2048 values, or 1024 stereo frames.
        out.insert(out.end(), samples, samples + n / 2);
        // Measured against kMaxFrames per channel, not _frames, so the buffer stays bounded
        // whatever length the header gave.
        if (static_cast<std::int64_t>(out.size()) > kMaxFrames * _channels) {
            error = "stream longer than its header says";
            ok = false;
            break;
        }
    }
    // The loop leaves by break, never by return, so the decoder is released on success and on
    // error.
    ov_clear(&vf);
    return ok;
}

}  // namespace Engine
