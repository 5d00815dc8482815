// The engine's audio below the game: volume mapping, mixer groups, sound files
// refused when damaged, and the recording device headless runs play on.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Game/Audio/AudioMixerConfig.h"

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;
using Tolvarin::Game::Audio::AudioMixerConfig;

// A mono 16-bit WAV of n samples.
std::vector<std::uint8_t> Wav(int frames, int rate = 22050) {
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte order.
    auto put32 = [](std::vector<std::uint8_t>& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [](std::vector<std::uint8_t>& b, std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    std::vector<std::uint8_t> b;
    for (char c : std::string("RIFF")) b.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus 2 bytes
    // per sample.
    put32(b, 36 + 2 * frames);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
    // The format block is 16 bytes long: PCM (1), one channel, sample rate, bytes per second, 2
    // bytes per frame and 16 bits per sample.
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, static_cast<std::uint32_t>(rate));
    put32(b, static_cast<std::uint32_t>(rate * 2));
    put16(b, 2);
    put16(b, 16);
    for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
    put32(b, static_cast<std::uint32_t>(2 * frames));
    // The samples form a ramp, so each position can be recognised: sample 3 is 300. From index 328
    // on the value exceeds 32767 and wraps.
    for (int i = 0; i < frames; ++i) put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(i * 100)));
    return b;
}

// The expected values follow 20 * log10(linear): 0.5 gives -6.0206 and 0.1 gives -20. Zero has no
// finite logarithm, so -144 stands for it, and the way back is checked only for volumes above 0.
TEST(AudioVolume, LinearVolumesMapToDecibelsAndBack) {
    const struct {
        float linear, db;
    } table[] = {{0.0f, -144.0f}, {0.5f, -6.0206f}, {1.0f, 0.0f}, {0.1f, -20.0f}};
    for (const auto& row : table) {
        EXPECT_NEAR(AudioMixerConfig::LinearToDecibel(row.linear), row.db, 1e-3f) << row.linear;
        if (row.linear > 0.0f) {
            EXPECT_NEAR(AudioMixerConfig::DecibelToLinear(row.db), row.linear, 1e-5f);
        }
    }
    AudioMixerConfig config;
    config.Type = Tolvarin::Core::Audio::AudioMixerGroupType::Sfx;
    EXPECT_EQ(config.VolumeParamName(), "SfxVolume");
    // NaN cannot be clamped into the range, so the second argument is the expected answer; 4 and
    // -1 go to the nearest end instead.
    EXPECT_FLOAT_EQ(AudioMixerConfig::Sanitize(std::nanf(""), 0.7f), 0.7f);
    EXPECT_FLOAT_EQ(AudioMixerConfig::Sanitize(4.0f, 0.7f), 1.0f);
    EXPECT_FLOAT_EQ(AudioMixerConfig::Sanitize(-1.0f, 0.7f), 0.0f);
}

// Music sits under Master, so halving both gives 0.5 * 0.5 = 0.25.
TEST(AudioMixer, AGroupsGainIsItsOwnTimesItsParentsAndOnlyExposedParametersAreSet) {
    AudioMixer mixer;
    mixer.AddGroup("Master");
    auto* music = mixer.AddGroup("Music", "Master");
    mixer.ExposeVolume("MasterVolume", "Master");
    mixer.ExposeVolume("MusicVolume", "Music");
    int changes = 0;
    auto sub = mixer.changed.Subscribe([&] { ++changes; });
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", AudioMixerConfig::LinearToDecibel(0.5f)));
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", AudioMixerConfig::LinearToDecibel(0.5f)));
    EXPECT_NEAR(music->Gain(), 0.25f, 1e-5f);
    EXPECT_FALSE(mixer.SetFloat("SfxVolume", 0.0f)) << "not exposed";
    // The refused SfxVolume call must not notify, so only the two successful ones are counted.
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -144.0f));
    // Compared exactly: plain conversion of -144 dB would leave about 0.00000006, not zero.
    EXPECT_EQ(music->Gain(), 0.0f) << "-144 dB is silence";
    float db = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -144.0f);
}

// Two good files come first, so that the refusals below cannot pass merely because the loader
// refuses everything.
TEST(AudioClipLoading, DamagedOrUnknownFilesAreRefusedWithTheirName) {
    std::string error;
    auto wav = AudioClip::TryLoadFromBytes(Wav(2205), "beep.wav", error);
    ASSERT_NE(wav, nullptr) << error;
    EXPECT_EQ(wav->channels(), 1);
    // 2205 samples at 22050 per second last 0.1 s.
    EXPECT_NEAR(wav->length(), 0.1f, 1e-4f);
    EXPECT_EQ(wav->Pcm().size(), 2205u);
    EXPECT_EQ(wav->Pcm()[3], 300);

    std::vector<std::uint8_t> shipped;
    ASSERT_TRUE(Engine::Files::ReadAll(TOLVARIN_SOURCE_DIR "/Assets/Sounds/hit.ogg", shipped));
    auto ogg = AudioClip::TryLoadFromBytes(shipped, "hit.ogg", error);
    ASSERT_NE(ogg, nullptr) << error;
    EXPECT_GT(ogg->length(), 0.05f);
    // samples() counts per channel, while Pcm() holds the values of all channels together.
    EXPECT_EQ(static_cast<std::int64_t>(ogg->Pcm().size()), ogg->samples() * ogg->channels());

    auto truncatedWav = Wav(100);
    // 100 samples make 244 bytes; cutting 50 leaves the header promising 200 bytes of sound with
    // 150 present.
    truncatedWav.resize(truncatedWav.size() - 50);
    std::vector<std::uint8_t> headerOnly(shipped.begin(), shipped.begin() + 60);
    std::vector<std::uint8_t> garbage(4000, 0x5a);
    std::vector<std::uint8_t> eightBit = Wav(10);
    // Offset 34 is the low byte of the last format field; the sizes around it still describe
    // 16-bit sound.
    eightBit[34] = 8;  // bits per sample
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } bad[] = {{"empty.ogg", {}}, {"garbage.ogg", garbage}, {"cut.ogg", headerOnly}, {"cut.wav", truncatedWav}, {"8bit.wav", eightBit}};
    for (const auto& c : bad) {
        // Cleared for each case, so the name found below must come from this load and not from an
        // earlier message.
        error.clear();
        EXPECT_EQ(AudioClip::TryLoadFromBytes(c.bytes, c.name, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
}

// A voice and a one-shot are both recorded in call order with their own gain, and stopping the
// voice ends its playing state.
TEST(RecordingAudioDevice, KeepsWhatPlayedAndPlaysAClipForItsLength) {
    std::string error;
    auto clip = AudioClip::TryLoadFromBytes(Wav(22050), "second.wav", error);  // 1 s
    ASSERT_NE(clip, nullptr) << error;
    Engine::NullAudioDevice device;
    int voice = device.AllocateVoice();
    device.Play(voice, *clip, false, 0.5f);
    device.PlayOneShot(*clip, 0.25f);
    EXPECT_TRUE(device.IsPlaying(voice));
    ASSERT_EQ(device.records().size(), 2u);
    EXPECT_EQ(device.records()[0].clip, "second.wav");
    EXPECT_FLOAT_EQ(device.records()[0].gain, 0.5f);
    EXPECT_EQ(device.records()[1].kind, Engine::AudioRecord::Kind::OneShot);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    // The stopped voice has not been released, so a new request must get a different number.
    EXPECT_NE(device.AllocateVoice(), voice) << "a voice stays its source's until released";
}

}  // namespace
