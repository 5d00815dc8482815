/*
 * Synthesises the game's sound effects and a looping sea ambience from sines, filtered noise and
 * envelopes. Small generators return mono buffers, the recipes layer them with MixInto at sample
 * offsets, and Effects levels the results and pairs them with file names. Its recipes draw from
 * one Noise passed by reference, so reordering them or adding a draw changes the noise in the
 * sounds that follow. Ambience has its own generator and renders two channels, which it folds into
 * a loop and interleaves.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

namespace Sounds {

using namespace Synth;

namespace {

// A body thump: a sine sliding down in pitch.
Buffer Thump(float fromHz, float toHz, float t60, float gain) {
    Buffer b(static_cast<std::size_t>(Samples(t60 * 1.1f)));
    float phase = 0.0f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        // The pitch closes in on toHz with a time constant of 1/30 s: from 220 to 90 Hz it has
        // reached about 138 Hz after 33 ms.
        float hz = toHz + (fromHz - toHz) * std::exp(-t * 30.0f);
        // The phase is summed sample by sample because the pitch moves; computing it as hz * t
        // would bend the slide.
        phase += 2.0f * Pi * hz / Rate;
        b[i] = std::sin(phase) * Perc(t, 0.002f, t60) * gain;
    }
    return b;
}

// Filtered noise with a percussive envelope; crunch adds sparse grit.
Buffer NoiseBurst(Noise& n, float seconds, float centreHz, float q, float t60, float crunch, float gain) {
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    Biquad bp;
    bp.SetBandPass(centreHz, q);
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        float x = n.White();
        // crunch acts as a chance per sample: with Value spread evenly over 0 to 1, 0.02 adds a
        // spike to about one sample in fifty. The spikes go in before the band-pass, so they ring
        // at its centre. A crunch of 0 takes no extra draws.
        if (crunch > 0.0f && n.Value() < crunch) x += n.Range(-4.0f, 4.0f);
        b[i] = bp.Process(x) * Perc(t, 0.001f, t60) * gain;
    }
    return b;
}

// A struck bell or chime: a few inharmonic sine partials.
Buffer Bell(float hz, float seconds, float gain) {
    // 2.76 and 5.4 are not whole multiples of the base, which gives the metallic colour. Higher
    // partials also fade sooner: the last gets a decay of seconds / 3.4.
    static const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
    static const float amps[] = {1.0f, 0.45f, 0.25f, 0.1f};
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        float v = 0.0f;
        for (int p = 0; p < 4; ++p)
            v += std::sin(2.0f * Pi * hz * ratios[p] * t) * amps[p] * Perc(t, 0.003f, seconds / (1.0f + p * 0.8f));
        b[i] = v * gain;
    }
    return b;
}

// A short tone with a soft square-ish edge, for UI beeps.
Buffer Tone(float hz, float seconds, float t60, float edge, float gain) {
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    OnePole lp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        float s = std::sin(2.0f * Pi * hz * t);
        // edge sets how hard the sine is driven: 0 gives tanh(s), still round, while 1 gives
        // tanh(7s), close to a square. The low-pass then takes the sharpness off the corners.
        float sq = std::tanh(s * (1.0f + edge * 6.0f));
        b[i] = lp.LowPass(sq, 5000.0f) * Perc(t, 0.002f, t60) * gain;
    }
    return b;
}

// Noise through a band-pass sweeping from fromHz to toHz: whooshes and swells.
// hold, attack, decay, sustain and release shape it as Adsr does.
Buffer NoiseSweep(Noise& n, float seconds, float fromHz, float toHz, float q, float hold, float a, float d, float s,
                  float r, float gain) {
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    Biquad bp;
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        // The filter is retuned for each sample, moving linearly: a sweep from 500 to 2300 Hz is
        // at 1400 Hz halfway. Its state carries over, so the sweep has no steps.
        bp.SetBandPass(fromHz + (toHz - fromHz) * t / seconds, q);
        b[i] = bp.Process(n.White()) * Adsr(t, hold, a, d, s, r) * gain;
    }
    return b;
}

// The dry sound keeps its level and wet scales just the reverb. room goes to Reverb twice, as it
// is and times 12, so one number changes both settings.
Buffer WithRoom(const Buffer& dry, float room, float wet) {
    Buffer out = dry;
    Buffer r = Reverb(dry, room, 0.4f, room * 12.0f);
    MixInto(out, r, 0, wet);
    return out;
}

// The buffer is taken by value so it can be levelled in place and moved into the Sound. The start
// gets no fade, which keeps the attack sharp; the last 10 ms are faded so a cut tail does not
// click.
Sound Mono(const char* file, Buffer b, float peak = 0.9f) {
    Normalize(b, peak);
    FadeEdges(b, 0.0f, 0.01f);
    return Sound{file, 1, std::move(b), 0.3f};
}

// A dig hit: the tool's thump into the block and a crunch of grit.
Buffer HitSound(Noise& n) {
    // The three layers start together and split the range: grit around 1500 Hz, a shorter and
    // brighter click at 4200 Hz, and the thump below.
    Buffer b = NoiseBurst(n, 0.16f, 1500.0f, 0.9f, 0.09f, 0.02f, 1.0f);
    MixInto(b, NoiseBurst(n, 0.1f, 4200.0f, 1.5f, 0.04f, 0.04f, 0.5f), 0);
    MixInto(b, Thump(220.0f, 90.0f, 0.09f, 0.9f), 0);
    return b;
}

// A block giving way: a thump and a shower of crumbling grains.
Buffer DestroyBlockSound(Noise& n) {
    Buffer b = Thump(160.0f, 55.0f, 0.22f, 1.0f);
    MixInto(b, NoiseBurst(n, 0.25f, 900.0f, 0.7f, 0.2f, 0.03f, 0.9f), 0);
    // The grains start about 22 ms apart with some jitter, the last near 0.32 s, after the main
    // burst has ended. Their gain falls from 0.7 to 0.7 * exp(-1.56) = about 0.15.
    for (int g = 0; g < 14; ++g) {
        float at = 0.03f + g * 0.022f + n.Range(0.0f, 0.015f);
        float centre = n.Range(700.0f, 2600.0f);
        MixInto(b, NoiseBurst(n, 0.07f, centre, 2.0f, 0.04f, 0.05f, 0.7f * std::exp(-g * 0.12f)), Samples(at));
    }
    // Sized after the mixing, since the late grains lengthen b. Filtering the finished mix dulls
    // the layers together.
    Buffer out(b.size());
    OnePole lp;
    for (std::size_t i = 0; i < b.size(); ++i) out[i] = lp.LowPass(b[i], 6000.0f);
    return out;
}

Buffer JumpSound(Noise& n) {
    Buffer b = NoiseSweep(n, 0.25f, 500.0f, 2300.0f, 1.2f, 0.08f, 0.03f, 0.05f, 0.6f, 0.14f, 0.8f);
    MixInto(b, Thump(130.0f, 70.0f, 0.08f, 0.8f), 0);
    return b;
}

// One footstep on earth and grass: a dull pad and a scuff.
Buffer Step(Noise& n, float weight) {
    // The random centres make the steps differ from one another, while weight scales the three
    // layers alike.
    Buffer b = NoiseBurst(n, 0.12f, n.Range(350.0f, 520.0f), 0.8f, 0.07f, 0.015f, 0.8f * weight);
    MixInto(b, NoiseBurst(n, 0.09f, n.Range(2200.0f, 3200.0f), 1.2f, 0.04f, 0.03f, 0.25f * weight), Samples(0.012f));
    MixInto(b, Thump(100.0f, 60.0f, 0.05f, 0.5f * weight), 0);
    return b;
}

Buffer FootstepsLoop(Noise& n) {
    const float interval = 0.42f;
    const int steps = 8;
    // Eight steps of 0.42 s make a 3.36 s loop, with every second step lighter. The last one ends
    // near 3.07 s; WrapTail sets the exact length, so a longer step would still fit the loop.
    Buffer b(static_cast<std::size_t>(Samples(interval * steps)), 0.0f);
    for (int s = 0; s < steps; ++s) MixInto(b, Step(n, s % 2 == 0 ? 1.0f : 0.85f), Samples(s * interval + 0.01f));
    WrapTail(b, Samples(interval * steps));
    return b;
}

Buffer TakeDamageSound(Noise& n) {
    Buffer b = Thump(180.0f, 60.0f, 0.2f, 1.0f);
    MixInto(b, NoiseBurst(n, 0.12f, 1100.0f, 0.8f, 0.08f, 0.0f, 0.7f), 0);
    // A short pained groan: a buzzy voice falling in pitch through a formant.
    Buffer voice(static_cast<std::size_t>(Samples(0.32f)));
    // Two band-passes side by side act as the formants that turn the saw into a voice.
    Biquad f1, f2;
    f1.SetBandPass(700.0f, 3.0f);
    f2.SetBandPass(1200.0f, 4.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        // This phase counts cycles, not radians, so its fraction gives the saw directly. The pitch
        // falls from 210 to 140 Hz over the 0.32 s.
        phase += (210.0f - 70.0f * t / 0.32f) / Rate;
        float saw = 2.0f * (phase - std::floor(phase)) - 1.0f;
        voice[i] = (f1.Process(saw) + 0.6f * f2.Process(saw)) * Adsr(t, 0.18f, 0.02f, 0.1f, 0.7f, 0.12f) * 1.6f;
    }
    MixInto(b, voice, Samples(0.01f));
    return b;
}

// notes are MIDI numbers. The buffer starts empty and grows as bells are mixed in. Bells ring
// longer than the step, so they overlap: five notes 0.09 s apart and 1.1 s long end at 1.46 s
// before the reverb.
Buffer Arpeggio(const float* notes, int count, float step, float length, float gain) {
    Buffer b;
    for (int i = 0; i < count; ++i) MixInto(b, Bell(MidiToHz(notes[i]), length, gain), Samples(i * step));
    return WithRoom(b, 0.05f, 0.5f);
}

Buffer RespawnSound(Noise& n) {
    static const float notes[] = {60, 64, 67, 72, 76};
    Buffer b = Arpeggio(notes, 5, 0.09f, 1.1f, 0.5f);
    // A soft rising air swell under the chime.
    MixInto(b, NoiseSweep(n, 0.9f, 600.0f, 3600.0f, 2.0f, 0.6f, 0.4f, 0.2f, 0.8f, 0.3f, 0.35f), 0);
    return b;
}

// The sweep falls, where the one in JumpSound rises.
Buffer UseItemSound(Noise& n) {
    Buffer b = NoiseSweep(n, 0.18f, 2500.0f, 900.0f, 1.5f, 0.05f, 0.01f, 0.04f, 0.5f, 0.12f, 1.0f);
    MixInto(b, Thump(320.0f, 160.0f, 0.06f, 0.6f), 0);
    return b;
}

// The second tone is a fifth above the first and enters while that is still sounding.
Buffer ItemPickupSound() {
    Buffer b = Tone(988.0f, 0.12f, 0.09f, 0.0f, 0.7f);
    MixInto(b, Tone(1480.0f, 0.2f, 0.16f, 0.0f, 0.7f), Samples(0.06f));
    return WithRoom(b, 0.03f, 0.3f);
}

// Hollow wood: resonant modes rung by a short knock.
Buffer WoodKnock(Noise& n, float pitch, float t60) {
    static const float modes[] = {1.0f, 2.3f, 3.9f};
    Buffer b(static_cast<std::size_t>(Samples(t60 * 1.2f)));
    Biquad bp[3];
    for (int m = 0; m < 3; ++m) bp[m].SetBandPass(pitch * modes[m], 18.0f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        // The noise lasts 4 ms; after that the filters are fed silence and what is heard is their
        // own ringing, which the high q of 18 prolongs. The modes are weighted 1, 1/2 and 1/3.
        float excite = t < 0.004f ? n.White() : 0.0f;
        float v = 0.0f;
        for (int m = 0; m < 3; ++m) v += bp[m].Process(excite) * (1.0f / (1 + m));
        // The factor 14 sets the ringing against the click mixed in below; Normalize later changes
        // just the overall level.
        b[i] = v * Perc(t, 0.0005f, t60) * 14.0f;
    }
    MixInto(b, NoiseBurst(n, 0.04f, 2500.0f, 1.0f, 0.02f, 0.0f, 0.3f), 0);
    return b;
}

// One deep knock, then six weaker and higher ones at irregular gaps, as if staves fell apart, over
// a longer bed of splintering noise.
Buffer DestroyBarrelSound(Noise& n) {
    Buffer b = WoodKnock(n, 260.0f, 0.3f);
    for (int k = 0; k < 6; ++k)
        MixInto(b, WoodKnock(n, n.Range(320.0f, 700.0f), 0.12f), Samples(0.05f + k * 0.06f + n.Range(0.0f, 0.03f)), 0.6f);
    MixInto(b, NoiseBurst(n, 0.45f, 1300.0f, 0.6f, 0.35f, 0.04f, 0.5f), Samples(0.02f));
    return b;
}

Buffer WaterSplashSound(Noise& n) {
    Buffer b(static_cast<std::size_t>(Samples(0.9f)));
    Biquad hp, lp;
    hp.SetHighPass(700.0f, 0.7f);
    lp.SetLowPass(7000.0f, 0.7f);
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        b[i] = lp.Process(hp.Process(n.White())) * Perc(t, 0.015f, 0.45f) * 0.9f;
    }
    // Bubbles: short sines rising in pitch.
    for (int k = 0; k < 12; ++k) {
        float at = 0.05f + n.Range(0.0f, 0.5f);
        float hz = n.Range(500.0f, 1300.0f), len = n.Range(0.03f, 0.07f);
        Buffer bubble(static_cast<std::size_t>(Samples(len)));
        for (std::size_t i = 0; i < bubble.size(); ++i) {
            float t = static_cast<float>(i) / Rate;
            // t also multiplies itself inside the phase, so the heard pitch is hz * (1 + 5t /
            // len): a 1000 Hz bubble ends near 6000 Hz, not 3500.
            bubble[i] = std::sin(2.0f * Pi * hz * (1.0f + 2.5f * t / len) * t) * Perc(t, 0.003f, len) * 0.35f;
        }
        MixInto(b, bubble, Samples(at));
    }
    MixInto(b, Thump(120.0f, 60.0f, 0.12f, 0.5f), 0);
    return WithRoom(b, 0.03f, 0.25f);
}

Buffer EnemyHitSound(Noise& n) {
    Buffer b = Thump(150.0f, 70.0f, 0.15f, 1.0f);
    MixInto(b, NoiseBurst(n, 0.1f, 1800.0f, 0.7f, 0.06f, 0.03f, 0.9f), 0);
    MixInto(b, NoiseBurst(n, 0.05f, 5000.0f, 1.0f, 0.02f, 0.0f, 0.4f), 0);
    return b;
}

Buffer ThunderSound(Noise& n) {
    const float seconds = 5.0f;
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    Biquad lp, crackHp;
    lp.SetLowPass(180.0f, 0.8f);
    crackHp.SetHighPass(1500.0f, 0.7f);
    float rumbleLevel = 0.0f, target = 1.0f, nextChange = 0.0f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        // nextChange starts at 0, so the first sample already draws a target. The level then
        // follows slowly, over some 2000 samples, which makes the rumble roll instead of jump. It
        // starts from 0, so the crack is heard first.
        if (t >= nextChange) {
            target = n.Range(0.4f, 1.0f);
            nextChange = t + n.Range(0.08f, 0.35f);
        }
        rumbleLevel += (target - rumbleLevel) * 0.0005f;
        float rumble = lp.Process(n.Brown() + n.White() * 0.3f) * rumbleLevel * Adsr(t, 1.2f, 0.15f, 0.5f, 0.8f, 3.6f) * 4.0f;
        float crack = crackHp.Process(n.White()) * Perc(t, 0.002f, 0.35f) * 0.8f;
        b[i] = rumble + crack;
    }
    // Clipping comes before the reverb, so the room answers the already thickened sound.
    SoftClip(b, 1.5f);
    return WithRoom(b, 0.08f, 0.4f);
}

Buffer ClickSound(Noise& n, float hz) {
    Buffer b = Tone(hz, 0.05f, 0.03f, 0.2f, 0.6f);
    MixInto(b, NoiseBurst(n, 0.01f, 3500.0f, 1.0f, 0.004f, 0.0f, 0.8f), 0);
    return b;
}

// The click is followed 45 ms later by a tone a fourth higher, which sets it apart from the plain
// click.
Buffer SelectSound(Noise& n) {
    Buffer b = ClickSound(n, 1175.0f);
    MixInto(b, Tone(1568.0f, 0.08f, 0.06f, 0.1f, 0.5f), Samples(0.045f));
    return b;
}

// Two falling tones at full edge give the buzzy refusal.
Buffer ErrorSound() {
    Buffer b = Tone(233.0f, 0.12f, 0.2f, 1.0f, 0.7f);
    MixInto(b, Tone(185.0f, 0.18f, 0.25f, 1.0f, 0.7f), Samples(0.11f));
    return b;
}

Buffer RewardSound() {
    static const float notes[] = {67, 71, 74, 79, 83};
    Buffer b = Arpeggio(notes, 5, 0.075f, 1.2f, 0.45f);
    // The top bell enters just after the last arpeggio note at 0.3 s. It is added after the reverb
    // and so stays dry.
    MixInto(b, Bell(MidiToHz(91), 0.8f, 0.15f), Samples(0.32f));
    return b;
}

}  // namespace

std::vector<Sound> Effects() {
    std::vector<Sound> sounds;
    Noise n(0x5eed0001u);
    sounds.push_back(Mono("hit.ogg", HitSound(n)));
    sounds.push_back(Mono("destroy_block.ogg", DestroyBlockSound(n)));
    sounds.push_back(Mono("jump.ogg", JumpSound(n), 0.7f));
    // This skips Mono, whose end fade would leave a dip at the loop point.
    Buffer steps = FootstepsLoop(n);
    Normalize(steps, 0.8f);
    sounds.push_back(Sound{"footsteps.ogg", 1, steps, 0.3f});  // a loop: no edge fades
    sounds.push_back(Mono("take_damage.ogg", TakeDamageSound(n)));
    sounds.push_back(Mono("respawn.ogg", RespawnSound(n), 0.8f));
    sounds.push_back(Mono("use_item.ogg", UseItemSound(n), 0.7f));
    sounds.push_back(Mono("item_pickup.ogg", ItemPickupSound(), 0.7f));
    sounds.push_back(Mono("hit_barrel.ogg", WoodKnock(n, 300.0f, 0.25f)));
    sounds.push_back(Mono("destroy_barrel.ogg", DestroyBarrelSound(n)));
    sounds.push_back(Mono("water_splash.ogg", WaterSplashSound(n)));
    sounds.push_back(Mono("enemy_hit.ogg", EnemyHitSound(n)));
    sounds.push_back(Mono("thunder.ogg", ThunderSound(n), 0.95f));
    sounds.push_back(Mono("button_click.ogg", ClickSound(n, 1568.0f), 0.6f));
    sounds.push_back(Mono("button_select.ogg", SelectSound(n), 0.6f));
    sounds.push_back(Mono("click_error.ogg", ErrorSound(), 0.6f));
    sounds.push_back(Mono("reward_earned.ogg", RewardSound(), 0.8f));
    return sounds;
}

Sound Ambience() {
    // Wind over the sea and waves on the shore, looping every 24 s: every slow
    // movement repeats within the loop, and the noise tail folds back on the start.
    const float seconds = 24.0f;
    const int length = Samples(seconds);
    Noise n(0x5eed0002u);
    // Three seconds more than the loop are rendered, as material for the fold below.
    Buffer left(static_cast<std::size_t>(length + Samples(3.0f))), right(left.size());
    Biquad windL, windR, surfL, surfR, hissL, hissR;
    OnePole rumble;
    for (std::size_t i = 0; i < left.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        // The periods 12, 4.8, 8 and 3 s fit 24 s a whole number of times (2, 5, 3 and 8). A new
        // period must do the same, or the movement jumps at the seam. The filter centre stays
        // between 30 and 970 Hz.
        float gust = 0.55f + 0.25f * std::sin(2 * Pi * t / 12.0f) + 0.15f * std::sin(2 * Pi * t / 4.8f + 1.0f);
        float centre = 500.0f + 350.0f * std::sin(2 * Pi * t / 8.0f) + 120.0f * std::sin(2 * Pi * t / 3.0f);
        // The movement is slow, so new coefficients every 64 samples are enough. Index 0 is
        // included, which sets the filters before their first use.
        if (i % 64 == 0) {
            windL.SetBandPass(centre, 1.8f);
            windR.SetBandPass(centre * 1.12f, 1.8f);
        }
        float wind = 0.9f * gust;
        // A wave every 6 s (4 per loop): a rising swell, a crash, a long hiss back.
        float phase = std::fmod(t, 6.0f) / 6.0f;
        // The swell rises as a square to 1 at phase 0.35, which is 2.1 s into the wave, then
        // decays to about 0.04 by the end.
        float swell = phase < 0.35f ? std::pow(phase / 0.35f, 2.0f) : std::exp(-(phase - 0.35f) * 5.0f);
        if (i % 64 == 0) {
            surfL.SetLowPass(300.0f + 1800.0f * swell, 0.7f);
            surfR.SetLowPass(320.0f + 1700.0f * swell, 0.7f);
            hissL.SetHighPass(2500.0f, 0.7f);
            hissR.SetHighPass(2600.0f, 0.7f);
        }
        // Separate draws for left and right make the sea sound wide, while the deep rumble is one
        // signal shared by both.
        float wl = n.White(), wr = n.White(), pl = n.Pink(), pr = n.Pink();
        float deep = rumble.LowPass(n.Brown(), 90.0f) * 0.5f;
        float hissLevel = phase > 0.35f ? swell * 0.25f : 0.0f;
        left[i] = windL.Process(wl) * wind * 0.6f + surfL.Process(pl) * swell * 1.1f + hissL.Process(wl) * hissLevel + deep;
        right[i] = windR.Process(wr) * wind * 0.6f + surfR.Process(pr) * swell * 1.0f + hissR.Process(wr) * hissLevel + deep;
    }
    // Fold the tail over the start with a crossfade, so the seam is inaudible.
    const int fold = Samples(3.0f);
    // At i = 0 the output is purely the sample that was rendered right after the loop's last one,
    // so the jump back continues the same waveform. Over 3 s the weight moves to the original
    // start.
    for (int i = 0; i < fold; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(fold);
        std::size_t head = static_cast<std::size_t>(i), tail = static_cast<std::size_t>(length + i);
        left[head] = left[head] * w + left[tail] * (1.0f - w);
        right[head] = right[head] * w + right[tail] * (1.0f - w);
    }
    // The tail may be cut off only now that it has been folded in.
    left.resize(static_cast<std::size_t>(length));
    right.resize(static_cast<std::size_t>(length));
    Buffer stereo(static_cast<std::size_t>(length) * 2);
    for (int i = 0; i < length; ++i) {
        stereo[static_cast<std::size_t>(2 * i)] = left[static_cast<std::size_t>(i)];
        stereo[static_cast<std::size_t>(2 * i + 1)] = right[static_cast<std::size_t>(i)];
    }
    // Levelling the interleaved buffer applies one gain to both sides and keeps their balance.
    Normalize(stereo, 0.7f);
    return Sound{"ambience.ogg", 2, std::move(stereo), 0.0f};
}

}  // namespace Sounds
