// The hub's audio service with the shipped tracks on the recording device, on a
// fixed 1/60 s clock: background fades and swaps, continuous loops, one-shots,
// group volumes applied at once and stored, and stored volumes kept in range.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Audio/AudioTrackPlayer.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Game/Audio/AudioSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Support/RuntimeFixture.h"

namespace {

using Engine::PlayerPrefs;
using Tolvarin::Core::Audio::AudioMixerGroupType;
using Tolvarin::Core::Audio::AudioTrackItem;
using Tolvarin::Core::Audio::AudioTracksData;
using Tolvarin::Game::Audio::AudioSystem;

// Starts a hub with the real audio component and its tracks for each test. Boot has to run before
// audio or tracks is used, and preferences meant to be found at startup have to be written before
// it.
class AudioTrackPlayerTest : public TestSupport::RuntimeFixture {
protected:
    void Boot() {
        auto* object = Tolvarin::Game::GameHub::CreateHubObject(nullptr, [](Engine::GameObject& hub) { hub.AddComponent<AudioSystem>(); });
        audio = object->GetComponent<AudioSystem>();
        Frames(1);
        // ASSERT_NE returns from the function it stands in, so Boot must return void.
        ASSERT_NE(audio->Tracks(), nullptr);
        tracks = audio->Tracks();
    }
    // Dereferences the track's player, so the tests call it once the track has been started.
    Engine::AudioSource& SourceOf(AudioTrackItem& track) { return *track.GetPlayer()->Source(); }
    // Counts starts and one-shots alike by clip name; stop records are left out.
    int PlaysOf(const std::string& clip) {
        int n = 0;
        for (const auto& r : Engine::Audio::Recorder()->records())
            if (r.kind != Engine::AudioRecord::Kind::Stop && r.clip == clip) ++n;
        return n;
    }
    // Rounds up and adds one frame so that a fade has surely ended: 0.5 s gives 31 frames.
    static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f)) + 1; }

    AudioSystem* audio = nullptr;
    AudioTracksData* tracks = nullptr;
};

// Follows one source through a fade-in, a swap, a stop and a new start. The swap has to finish the
// fade-out before the clip changes, so the volume and the clip are checked on both sides of that
// moment.
TEST_F(AudioTrackPlayerTest, BackgroundFadesInThenSwapsClipsThroughAFadeOut) {
    Boot();
    AudioTrackItem& music = tracks->Music;
    ASSERT_GT(music.FadeInDuration, 0.0f);
    music.PlayBackground();
    auto& source = SourceOf(music);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.volume(), 0.01f) << "starts from silence";
    // 30 frames per second of fade is half of it on the 60 Hz clock: a 2 s fade is read after 60
    // frames, at 1 s.
    Frames(static_cast<int>(music.FadeInDuration * 30.0f));
    EXPECT_NEAR(source.volume(), music.Volume / 2.0f, 0.02f) << "half way through the fade-in";
    Frames(FramesFor(music.FadeInDuration / 2.0f));
    EXPECT_FLOAT_EQ(source.volume(), music.Volume);

    const Engine::AudioClip* other = tracks->Ambience.Clip;
    ASSERT_NE(other, nullptr);
    music.PlayBackground(other);
    Frames(static_cast<int>(music.FadeOutDuration * 30.0f));
    EXPECT_NEAR(source.volume(), music.Volume / 2.0f, 0.02f) << "half way out";
    EXPECT_EQ(source.clip(), music.Clip) << "the old clip until the fade-out ends";
    Frames(FramesFor(music.FadeOutDuration / 2.0f));
    EXPECT_EQ(source.clip(), other);
    EXPECT_LT(source.volume(), 0.05f) << "the new clip fades in from silence";
    Frames(FramesFor(music.FadeInDuration));
    EXPECT_FLOAT_EQ(source.volume(), music.Volume);
    EXPECT_EQ(PlaysOf(other->name()), 1);
    // PlayCount goes up with each PlayBackground call, here the first start and the swap.
    EXPECT_EQ(music.PlayCount, 2);

    // Stopped, it plays on at silence, so the next start fades out from 0 first.
    music.StopBackground();
    Frames(FramesFor(music.FadeOutDuration));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    music.PlayBackground();
    // Stops just short of the end: a 1 s fade-out gives 61 - 2 = 59 frames, and the three frames
    // after that carry it past 60.
    Frames(FramesFor(music.FadeOutDuration) - 2);
    EXPECT_EQ(source.clip(), other) << "still fading out from silence";
    Frames(3);
    EXPECT_EQ(source.clip(), music.Clip);
}

// A repeated start must not begin the loop again, which the play count shows, and a start during a
// fade-out must bring the volume back on the same running loop.
TEST_F(AudioTrackPlayerTest, AContinuousLoopStartedTwicePlaysOnceAndARestartCancelsItsFadeOut) {
    Boot();
    AudioTrackItem& steps = tracks->Movement;
    steps.PlayContinuous(true);
    Frames(3);
    steps.PlayContinuous(true);
    auto& source = SourceOf(steps);
    EXPECT_EQ(PlaysOf(steps.Clip->name()), 1);
    EXPECT_TRUE(source.loop());
    EXPECT_FLOAT_EQ(source.volume(), steps.Volume);

    steps.PlayContinuous(false);
    Frames(2);
    EXPECT_LT(source.volume(), steps.Volume) << "fading out";
    for (int i = 0; i < 3; ++i) steps.PlayContinuous(false);  // asked again every frame: one fade
    steps.PlayContinuous(true);
    // Waits a whole fade-out: had the fade gone on, the volume would be 0 by now.
    Frames(FramesFor(steps.FadeOutDuration));
    EXPECT_FLOAT_EQ(source.volume(), steps.Volume) << "the fade-out was cancelled";
    EXPECT_EQ(PlaysOf(steps.Clip->name()), 1) << "the loop went on, never restarted";

    steps.PlayContinuous(false);
    Frames(FramesFor(steps.FadeOutDuration));
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

// The gain of a one-shot is the track's volume times its group's, so with Sfx at 0.5 it is half of
// Hit.Volume. Both calls count, in PlayCount and in the state report.
TEST_F(AudioTrackPlayerTest, OneShotsPlayOnTopAtTheTrackAndGroupVolume) {
    Boot();
    audio->SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType::Sfx, 0.5f);
    tracks->Hit.PlayOneShot();
    tracks->Hit.PlayOneShot();
    const auto& records = Engine::Audio::Recorder()->records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records.back().kind, Engine::AudioRecord::Kind::OneShot);
    EXPECT_NEAR(records.back().gain, tracks->Hit.Volume * 0.5f, 1e-4f);
    EXPECT_EQ(tracks->Hit.PlayCount, 2);
    const auto report = Engine::StateReport::Collect()["audio"];
    EXPECT_EQ(report["tracksPlayed"]["Hit"], 2) << report.dump();
    EXPECT_EQ(report["device"], "null");
    EXPECT_FLOAT_EQ(report["volumes"]["Sfx"].get<float>(), 0.5f);
}

TEST_F(AudioTrackPlayerTest, AVolumeAppliesAtOnceWhileOnlyTheSaveStoresIt) {
    Boot();
    tracks->Music.PlayBackground();
    Frames(FramesFor(tracks->Music.FadeInDuration));
    auto& source = SourceOf(tracks->Music);
    // Taken after the fade-in, so the later gains differ from it by the group volumes alone.
    const float full = source.EffectiveGain();

    // A slider drag: every small step is heard at once, nothing is written.
    audio->SetVolume(AudioMixerGroupType::Music, 0.95f);
    EXPECT_NEAR(source.EffectiveGain(), full * 0.95f, 1e-5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("MusicVolume"));

    audio->SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType::Music, 0.5f);
    float db = 0.0f;
    ASSERT_TRUE(audio->Mixer()->GetFloat("MusicVolume", db));
    EXPECT_NEAR(db, -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(audio->GetVolume(AudioMixerGroupType::Music), 0.5f);
    EXPECT_NEAR(source.EffectiveGain(), full * 0.5f, 1e-5f);
    // Opens a second store on the same file, which shows that the value reached the disk and not
    // just memory; -1 would mean the key is absent.
    EXPECT_FLOAT_EQ(Engine::PreferenceStore(PlayerPrefs::Store().filePath()).GetFloat("MusicVolume", -1.0f), 0.5f);

    // Music keeps its own 0.5 here; it falls silent because Master's gain multiplies into it.
    audio->SaveMixerSettingsToPlayerPrefs(AudioMixerGroupType::Master, 0.0f);
    ASSERT_TRUE(audio->Mixer()->GetFloat("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, -144.0f);
    EXPECT_EQ(source.EffectiveGain(), 0.0f);
}

// The values are stored before Boot so that the service meets them as it starts. 3 comes back as 1
// and -2 as 0, while NaN, which has no nearest end, gives full volume.
TEST_F(AudioTrackPlayerTest, StoredVolumesOutsideZeroToOneAreKeptInRange) {
    PlayerPrefs::SetFloat("MasterVolume", 3.0f);
    PlayerPrefs::SetFloat("MusicVolume", -2.0f);
    PlayerPrefs::SetFloat("SfxVolume", std::numeric_limits<float>::quiet_NaN());
    Boot();
    EXPECT_FLOAT_EQ(audio->GetVolume(AudioMixerGroupType::Master), 1.0f);
    EXPECT_FLOAT_EQ(audio->GetVolume(AudioMixerGroupType::Music), 0.0f);
    EXPECT_FLOAT_EQ(audio->GetVolume(AudioMixerGroupType::Sfx), 1.0f);
}

// The hub is created without the callback that adds AudioSystem, yet Audio() still returns an
// object that can be called. It has no tracks, reports full volume and sends nothing to the
// device.
TEST_F(AudioTrackPlayerTest, WithoutAnAudioComponentEveryTrackCallDoesNothing) {
    auto* object = Tolvarin::Game::GameHub::CreateHubObject(nullptr);
    Frames(1);
    auto& hubAudio = object->GetComponent<Tolvarin::Game::GameHub>()->Audio();
    EXPECT_EQ(hubAudio.Tracks(), nullptr);
    EXPECT_FLOAT_EQ(hubAudio.GetVolume(AudioMixerGroupType::Music), 1.0f);
    hubAudio.PlayOneShot(&AudioTracksData::Hit);
    hubAudio.PlayBackground(&AudioTracksData::Music);
    EXPECT_TRUE(Engine::Audio::Recorder()->records().empty());
}

}  // namespace
