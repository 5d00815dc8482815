/*
 * Generates, filters and mixes sound as plain float samples. The noise sources and filters keep
 * their past between calls, so one object serves one signal and is called once per sample, in
 * order. The envelopes are pure functions of time. The buffer functions change their first
 * argument in place, except the reverb, which returns a new buffer.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Synth {

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float Noise::Brown() {
    // Without the 0.998 leak the running sum would drift away. The clamp touches only the returned
    // value, not the sum.
    _brown += White() * 0.02f;
    _brown *= 0.998f;
    return std::clamp(_brown * 3.5f, -1.0f, 1.0f);
}

float Noise::Pink() {
    float w = White();
    _p[0] = 0.99886f * _p[0] + w * 0.0555179f;
    _p[1] = 0.99332f * _p[1] + w * 0.0750759f;
    _p[2] = 0.96900f * _p[2] + w * 0.1538520f;
    _p[3] = 0.86650f * _p[3] + w * 0.3104856f;
    _p[4] = 0.55000f * _p[4] + w * 0.5329522f;
    _p[5] = -0.7616f * _p[5] - w * 0.0168980f;
    // _p[6] still holds the previous call's white sample here, so it must be updated after the
    // sum.
    float out = _p[0] + _p[1] + _p[2] + _p[3] + _p[4] + _p[5] + _p[6] + w * 0.5362f;
    _p[6] = w * 0.115926f;
    return out * 0.11f;
}

float OnePole::LowPass(float x, float cutoffHz) {
    // At 1000 Hz a is about 0.13, so z moves 13% of the way to x each sample.
    float a = 1.0f - std::exp(-2.0f * Pi * cutoffHz / Rate);
    z += a * (x - z);
    return z;
}

namespace {
void Rbj(Biquad& f, float b0, float b1, float b2, float a0, float a1, float a2) {
    // Dividing by a0 here lets Process leave that term out. The sample history stays, so a filter
    // can be retuned while running.
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
}
}  // namespace

void Biquad::SetLowPass(float hz, float q) {
    // The cap at 19845 Hz keeps w below pi; q must not be 0.
    float w = 2.0f * Pi * std::min(hz, Rate * 0.45f) / Rate, c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Rbj(*this, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(float hz, float q) {
    float w = 2.0f * Pi * std::min(hz, Rate * 0.45f) / Rate, c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Rbj(*this, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(float hz, float q) {
    float w = 2.0f * Pi * std::min(hz, Rate * 0.45f) / Rate, c = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    Rbj(*this, alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // Older values move first, or x2 and y2 would receive the newest sample.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

float Perc(float t, float attack, float t60) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    // 6.9078 is ln 1000, so the level is 0.001 (-60 dB) t60 seconds after the attack ends.
    return std::exp(-6.9078f * (t - attack) / t60);
}

float Adsr(float t, float length, float a, float d, float s, float r) {
    if (t < 0.0f) return 0.0f;
    float level;
    if (t < a) level = t / a;
    else if (t < a + d) level = 1.0f - (1.0f - s) * (t - a) / d;
    else level = s;
    // The release scales whatever level the note has reached, so a note shorter than its attack
    // and decay fades without a jump.
    if (t > length) level *= std::max(0.0f, 1.0f - (t - length) / r);
    return level;
}

void MixInto(Buffer& dst, const Buffer& src, int offset, float gain) {
    if (offset < 0) offset = 0;
    if (dst.size() < src.size() + static_cast<std::size_t>(offset)) dst.resize(src.size() + static_cast<std::size_t>(offset), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[i + static_cast<std::size_t>(offset)] += src[i] * gain;
}

void Normalize(Buffer& b, float peak) {
    float m = 0.0f;
    for (float v : b) m = std::max(m, std::fabs(v));
    if (m > 0.0f)
        for (float& v : b) v *= peak / m;
}

void FadeEdges(Buffer& b, float inSeconds, float outSeconds) {
    int in = std::min<int>(Samples(inSeconds), static_cast<int>(b.size()));
    int out = std::min<int>(Samples(outSeconds), static_cast<int>(b.size()));
    for (int i = 0; i < in; ++i) b[static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
    for (int i = 0; i < out; ++i) b[b.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(out);
}

Buffer Reverb(const Buffer& dry, float roomSeconds, float damping, float tailSeconds) {
    static const int combBase[4] = {1557, 1617, 1491, 1422};
    static const int allpassLen[2] = {225, 556};
    float scale = roomSeconds / 0.035f;
    Buffer wet(dry.size() + static_cast<std::size_t>(Samples(tailSeconds)), 0.0f);
    for (int c = 0; c < 4; ++c) {
        // Four combs run side by side, and their unequal lengths keep the echoes from lining up.
        // The minimum of 1 keeps the modulo by len valid in a tiny room.
        int len = std::max(1, static_cast<int>(combBase[c] * scale));
        std::vector<float> line(static_cast<std::size_t>(len), 0.0f);
        float feedback = 0.84f, store = 0.0f;
        int pos = 0;
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float in = i < dry.size() ? dry[i] : 0.0f;
            float out = line[static_cast<std::size_t>(pos)];
            // More damping dulls every repeat, because store smooths the sound before it is fed
            // back.
            store = out * (1.0f - damping) + store * damping;
            line[static_cast<std::size_t>(pos)] = in + store * feedback;
            wet[i] += out * 0.25f;
            pos = (pos + 1) % len;
        }
    }
    for (int a = 0; a < 2; ++a) {
        std::vector<float> line(static_cast<std::size_t>(allpassLen[a]), 0.0f);
        int pos = 0;
        for (float& v : wet) {
            float buffered = line[static_cast<std::size_t>(pos)];
            float out = -v + buffered;
            line[static_cast<std::size_t>(pos)] = v + buffered * 0.5f;
            v = out;
            pos = (pos + 1) % allpassLen[a];
        }
    }
    return wet;
}

void WrapTail(Buffer& b, int length) {
    if (static_cast<int>(b.size()) <= length) {
        b.resize(static_cast<std::size_t>(length), 0.0f);
        return;
    }
    // With length 4, sample 9 lands on 1. Reads lie at or past length and writes before it, so no
    // sample is folded twice.
    for (std::size_t i = static_cast<std::size_t>(length); i < b.size(); ++i) b[i % static_cast<std::size_t>(length)] += b[i];
    b.resize(static_cast<std::size_t>(length));
}

void SoftClip(Buffer& b, float drive) {
    // Dividing by this makes an input of 1 come out as 1; drive must not be 0.
    float norm = std::tanh(drive);
    for (float& v : b) v = std::tanh(v * drive) / norm;
}

}  // namespace Synth
