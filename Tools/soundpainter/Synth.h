// The sound tool's building blocks: mono float buffers at 44.1 kHz, a seeded
// noise source, oscillators, filters, envelopes, a small reverb and mixing.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Random.h"

namespace Synth {

constexpr int Rate = 44100;
constexpr float Pi = 3.14159265358979f;

using Buffer = std::vector<float>;

inline int Samples(float seconds) { return static_cast<int>(seconds * Rate + 0.5f); }
float MidiToHz(float note);

// Deterministic noise: the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _rng(seed) {}
    float White() { return _rng.Value() * 2.0f - 1.0f; }
    float Brown();  // integrated white noise, kept within -1..1
    float Pink();   // Paul Kellet's cheap pink filter
    float Range(float a, float b) { return _rng.Range(a, b); }
    float Value() { return _rng.Value(); }

private:
    Engine::RandomGenerator _rng;
    float _brown = 0.0f;
    float _p[7] = {};
};

// One-pole low- and high-pass.
struct OnePole {
    float z = 0.0f;
    float LowPass(float x, float cutoffHz);
    float HighPass(float x, float cutoffHz) { return x - LowPass(x, cutoffHz); }
};

// RBJ biquad with its coefficients set per call group.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void SetLowPass(float hz, float q);
    void SetHighPass(float hz, float q);
    void SetBandPass(float hz, float q);
    float Process(float x);
};

// Exponential decay to -60 dB over t60 seconds after an attack of attack seconds.
float Perc(float t, float attack, float t60);
// Attack, decay to sustain, release from the note's end.
float Adsr(float t, float length, float a, float d, float s, float r);

// Adds src into dst at offset (samples), growing dst as needed.
void MixInto(Buffer& dst, const Buffer& src, int offset, float gain = 1.0f);
// Scales so the loudest sample reaches peak.
void Normalize(Buffer& b, float peak);
void FadeEdges(Buffer& b, float inSeconds, float outSeconds);
// A mono Schroeder reverb; returns the wet signal only, tail included.
Buffer Reverb(const Buffer& dry, float roomSeconds, float damping, float tailSeconds);
// Folds everything past length back onto the start, so the sound loops seamlessly.
void WrapTail(Buffer& b, int length);
// A soft limiter that keeps peaks below 1 without clipping edges.
void SoftClip(Buffer& b, float drive);

}  // namespace Synth
