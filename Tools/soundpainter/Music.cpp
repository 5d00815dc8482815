// The island theme: a calm 72 s loop in C major at 80 beats a minute, 24 bars in
// three phrases (A, B, A') of soft pad chords, a bell arpeggio, a round bass and a
// sung-like lead, in a wide room. Note releases and the reverb fold back onto the
// start, so it loops without a seam.
#include <cmath>

#include "Effects.h"

namespace Sounds {

using namespace Synth;

namespace {

constexpr float Beat = 0.75f;
constexpr float Bar = 4 * Beat;
constexpr int Bars = 24;

struct Chord {
    int bass;
    int notes[3];
};

const Chord C{48, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, G{43, {59, 62, 67}}, Em{40, {59, 64, 67}},
    Dm{38, {57, 62, 65}};
const Chord Progression[Bars] = {C, Am, F, G, C, Em, F, G,    // A
                                 Am, F, C, G, Am, F, Dm, G,   // B
                                 F, G, Em, Am, F, G, C, C};   // A'

struct Note {
    int bar;
    float beat, length;
    int pitch;
};

const Note Melody[] = {
    {0, 0, 2, 76}, {0, 2, 1, 79}, {0, 3, 1, 76}, {1, 0, 3, 72}, {1, 3, 1, 74}, {2, 0, 2, 72}, {2, 2, 1, 69},
    {2, 3, 1, 72}, {3, 0, 3, 74}, {4, 0, 1, 76}, {4, 1, 1, 79}, {4, 2, 2, 84}, {5, 0, 2, 83}, {5, 2, 2, 79},
    {6, 0, 1.5f, 81}, {6, 1.5f, 0.5f, 79}, {6, 2, 1, 77}, {6, 3, 1, 76}, {7, 0, 4, 74},
    {8, 0, 2, 81}, {8, 2, 2, 76}, {9, 0, 1, 77}, {9, 1, 1, 76}, {9, 2, 2, 72}, {10, 0, 3, 79}, {10, 3, 1, 76},
    {11, 0, 2, 74}, {11, 2, 2, 71}, {12, 0, 1, 72}, {12, 1, 1, 76}, {12, 2, 2, 81}, {13, 0, 2, 84}, {13, 2, 1, 81},
    {13, 3, 1, 77}, {14, 0, 2, 74}, {14, 2, 1, 77}, {14, 3, 1, 81}, {15, 0, 4, 79},
    {16, 0, 2, 81}, {16, 2, 2, 84}, {17, 0, 2, 83}, {17, 2, 1, 86}, {17, 3, 1, 83}, {18, 0, 3, 79}, {18, 3, 1, 76},
    {19, 0, 2, 81}, {19, 2, 2, 76}, {20, 0, 1, 77}, {20, 1, 1, 81}, {20, 2, 1, 84}, {20, 3, 1, 81}, {21, 0, 2, 79},
    {21, 2, 2, 74}, {22, 0, 4, 76},
};

float Saw(float& phase, float hz) {
    phase += hz / Rate;
    phase -= std::floor(phase);
    return 2.0f * phase - 1.0f;
}

// Three detuned saws, darkened, swelling in and out over the bar.
Buffer PadNote(int pitch, float seconds, float detune) {
    Buffer b(static_cast<std::size_t>(Samples(seconds + 1.2f)));
    float p[3] = {0.0f, 0.31f, 0.67f};
    float hz = MidiToHz(static_cast<float>(pitch));
    OnePole lp1, lp2;
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        float v = Saw(p[0], hz) + Saw(p[1], hz * (1.0f + detune)) + Saw(p[2], hz * (1.0f - detune));
        float cutoff = 900.0f + 300.0f * std::sin(2.0f * Pi * t / seconds);
        b[i] = lp2.LowPass(lp1.LowPass(v, cutoff), cutoff) * Adsr(t, seconds, 0.9f, 0.5f, 0.8f, 1.2f) * 0.12f;
    }
    return b;
}

// A soft electric-piano bell: two-operator FM with a fading index.
Buffer Pluck(int pitch, float seconds, float gain) {
    Buffer b(static_cast<std::size_t>(Samples(seconds)));
    float hz = MidiToHz(static_cast<float>(pitch));
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        float index = 1.6f * std::exp(-t * 6.0f);
        float mod = std::sin(2.0f * Pi * hz * t) * index;
        b[i] = std::sin(2.0f * Pi * hz * t + mod) * Perc(t, 0.004f, seconds) * gain;
    }
    return b;
}

Buffer BassNote(int pitch, float seconds) {
    Buffer b(static_cast<std::size_t>(Samples(seconds + 0.3f)));
    float hz = MidiToHz(static_cast<float>(pitch));
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        float v = std::sin(2.0f * Pi * hz * t) + 0.25f * std::sin(4.0f * Pi * hz * t);
        b[i] = v * Adsr(t, seconds, 0.03f, 0.4f, 0.6f, 0.3f) * 0.32f;
    }
    return b;
}

// The lead: a triangle with a late, gentle vibrato and a breathy attack.
Buffer LeadNote(Noise& n, int pitch, float seconds) {
    Buffer b(static_cast<std::size_t>(Samples(seconds + 0.5f)));
    float hz = MidiToHz(static_cast<float>(pitch));
    float phase = 0.0f;
    OnePole lp, breath;
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Rate;
        float vibrato = 1.0f + 0.004f * std::sin(2.0f * Pi * 5.0f * t) * std::min(1.0f, t / 0.6f);
        phase += hz * vibrato / Rate;
        phase -= std::floor(phase);
        float tri = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        float air = breath.HighPass(n.White(), 3000.0f) * 0.05f * std::exp(-t * 12.0f);
        b[i] = (lp.LowPass(tri, 2600.0f) + air) * Adsr(t, seconds * 0.95f, 0.06f, 0.3f, 0.75f, 0.45f) * 0.22f;
    }
    return b;
}

}  // namespace

Sound Music() {
    Noise n(0x5eed0003u);
    const int length = Samples(Bar * Bars);
    Buffer left(static_cast<std::size_t>(length), 0.0f), right(left.size(), 0.0f);
    Buffer bells, lead;  // bells go to the room more than the rest
    for (int bar = 0; bar < Bars; ++bar) {
        const Chord& chord = Progression[bar];
        int start = Samples(bar * Bar);
        for (int k = 0; k < 3; ++k) {
            MixInto(left, PadNote(chord.notes[k], Bar, 0.004f + 0.001f * k), start);
            MixInto(right, PadNote(chord.notes[k], Bar, 0.005f - 0.001f * k), start);
        }
        MixInto(left, BassNote(chord.bass, Beat * 1.8f), start);
        MixInto(right, BassNote(chord.bass, Beat * 1.8f), start);
        MixInto(left, BassNote(chord.bass + (bar % 2 ? 7 : 12), Beat * 1.6f), start + Samples(2 * Beat), 0.8f);
        MixInto(right, BassNote(chord.bass + (bar % 2 ? 7 : 12), Beat * 1.6f), start + Samples(2 * Beat), 0.8f);
        // The arpeggio walks up and back down the chord in eighths; it rests in the last bar.
        if (bar == Bars - 1) continue;
        static const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            int idx = pattern[e];
            int pitch = idx == 3 ? chord.notes[0] + 12 : chord.notes[idx] + 12;
            float gain = (e % 2 == 0 ? 0.16f : 0.11f) * (bar < 8 && bar < 2 ? 0.6f : 1.0f);
            Buffer pluck = Pluck(pitch, 1.4f, gain);
            float pan = e % 2 == 0 ? 0.35f : 0.65f;
            int at = start + Samples(e * Beat * 0.5f);
            MixInto(left, pluck, at, 1.0f - pan);
            MixInto(right, pluck, at, pan);
            MixInto(bells, pluck, at);
        }
    }
    for (const Note& note : Melody) {
        Buffer v = LeadNote(n, note.pitch, note.length * Beat);
        int at = Samples(note.bar * Bar + note.beat * Beat);
        MixInto(left, v, at, 0.95f);
        MixInto(right, v, at, 0.95f);
        MixInto(lead, v, at);
    }
    // A wide room: different room sizes on each side.
    Buffer dryMix(left.size());
    for (std::size_t i = 0; i < dryMix.size(); ++i) dryMix[i] = 0.5f * (left[i] + right[i]);
    MixInto(bells, dryMix, 0, 0.35f);
    MixInto(bells, lead, 0, 0.6f);
    Buffer roomL = Reverb(bells, 0.055f, 0.45f, 4.0f), roomR = Reverb(bells, 0.062f, 0.45f, 4.0f);
    MixInto(left, roomL, 0, 0.55f);
    MixInto(right, roomR, 0, 0.55f);
    WrapTail(left, length);
    WrapTail(right, length);
    Buffer stereo(static_cast<std::size_t>(length) * 2);
    for (int i = 0; i < length; ++i) {
        stereo[static_cast<std::size_t>(2 * i)] = left[static_cast<std::size_t>(i)];
        stereo[static_cast<std::size_t>(2 * i + 1)] = right[static_cast<std::size_t>(i)];
    }
    Normalize(stereo, 0.85f);
    SoftClip(stereo, 1.2f);
    return Sound{"music.ogg", 2, std::move(stereo), 0.1f};
}

}  // namespace Sounds
