/*
 * Turns seeded numbers into pixels. Hash supplies the numbers: smooth noise blends them between
 * grid points, the octaves add up that noise, and the cell pattern uses them to place its points.
 * A palette lookup turns a 0..1 value into a colour, and the pattern functions paint the result
 * straight onto the caller's tile.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>

namespace Painter {

Rgba Hex(std::uint32_t rgb, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        // t belongs in 0..1: beyond it the result can leave 0..255 and no longer fit the byte.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba Shade(Rgba c, float f) {
    // Brightening can overflow a byte: 200 * 1.5 is 300, held at 255. Alpha is kept.
    auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(std::lround(static_cast<float>(v) * f), 0L, 255L)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

void Tile::Fill(Rgba c) { std::fill(_px.begin(), _px.end(), c); }

float Hash(int x, int y, std::uint32_t seed) {
    // Murmur's finaliser over the packed inputs: every output bit depends on every input bit.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ (static_cast<std::uint32_t>(y) + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so the result stays below 1, and Hash * TileSize cast to int
    // stays below TileSize.
    return static_cast<float>(h >> 8) / static_cast<float>(0x1000000);
}

float Noise(int x, int y, int period, std::uint32_t seed) {
    // period must divide 16, or the grid would not close at the tile edge. At period 8 there are 2
    // cells, so x = 16 reads the same corner as x = 0.
    const int cells = TileSize / period;
    const float fx = static_cast<float>(x) / static_cast<float>(period), fy = static_cast<float>(y) / static_cast<float>(period);
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    // Easing the blend makes the slope zero at the grid points, which hides the grid lines.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto h = [&](int cx, int cy) { return Hash(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed); };
    float a = h(x0, y0), b = h(x0 + 1, y0), c = h(x0, y0 + 1), d = h(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fractal(int x, int y, std::uint32_t seed, int octaves) {
    float sum = 0, weight = 0.5f, total = 0;
    int period = 8;  // a period of 16 would be one flat cell
    for (int o = 0; o < octaves && period >= 1; ++o) {
        sum += Noise(x, y, period, seed + static_cast<std::uint32_t>(o) * 101u) * weight;
        // Dividing by total keeps the average the same for any number of octaves, which must be at
        // least 1.
        total += weight;
        weight *= 0.5f;
        period /= 2;
    }
    // Averaged octaves bunch up around the middle; spread them back over 0..1.
    return std::clamp(0.5f + (sum / total - 0.5f) * 1.8f, 0.0f, 1.0f);
}

Rgba FromPalette(const std::vector<Rgba>& palette, float v) {
    // The cap keeps v = 1 inside the palette: with 5 colours, 4.9995 gives index 4. The palette
    // must not be empty.
    int i = static_cast<int>(std::floor(std::clamp(v, 0.0f, 0.9999f) * static_cast<float>(palette.size())));
    return palette[static_cast<std::size_t>(i)];
}

Cells Cellular(int x, int y, int n, std::uint32_t seed) {
    const float cell = static_cast<float>(TileSize) / static_cast<float>(n);
    float best = 1e9f, second = 1e9f;
    int bestId = 0;
    const int cx = static_cast<int>(static_cast<float>(x) / cell), cy = static_cast<int>(static_cast<float>(y) / cell);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = cx + dx, gy = cy + dy;
            int wx = ((gx % n) + n) % n, wy = ((gy % n) + n) % n;
            // Hash takes the wrapped cell but the position uses the unwrapped one, so a cell
            // across the tile edge has the same point, set in the right place beside this pixel.
            float px = (static_cast<float>(gx) + 0.2f + 0.6f * Hash(wx, wy, seed)) * cell;
            float py = (static_cast<float>(gy) + 0.2f + 0.6f * Hash(wx, wy, seed + 7)) * cell;
            float d = std::hypot(px - (static_cast<float>(x) + 0.5f), py - (static_cast<float>(y) + 0.5f));
            if (d < best) {
                second = best;
                best = d;
                bestId = wy * n + wx;
            } else if (d < second) {
                second = d;
            }
        }
    }
    // Near 0 the two closest points are equally far, which marks a border between cells.
    return {bestId, second - best};
}

void Grain(Tile& t, const std::vector<Rgba>& palette, std::uint32_t seed, float grain) {
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            float v = Fractal(x, y, seed) * (1 - grain) + Hash(x, y, seed + 99) * grain;
            t.at(x, y) = FromPalette(palette, v);
        }
    }
}

void Ore(Tile& t, const std::vector<Rgba>& ore, std::uint32_t seed, int clusters) {
    for (int c = 0; c < clusters; ++c) {
        int cx = static_cast<int>(Hash(c, 1, seed) * TileSize), cy = static_cast<int>(Hash(c, 2, seed) * TileSize);
        static const int shape[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {2, 1}, {1, 2}};
        // Gives 3 to 6 specks, which stays within the shape table.
        int n = 3 + static_cast<int>(Hash(c, 3, seed) * 4);
        for (int k = 0; k < n; ++k) {
            int x = cx + shape[k][0], y = cy + shape[k][1];
            float v = Hash(x, y, seed + 5);
            Rgba col = FromPalette(ore, v);
            if (k == 0) col = ore.back();  // a bright glint
            t.at(x, y) = col;
            // Shadow below right gives each speck some depth.
            Rgba& s = t.at(x + 1, y + 1);
            if (Hash(x, y, seed + 9) < 0.5f) s = Shade(s, 0.8f);
        }
    }
}

void Rim(Tile& t, float factor) {
    // Each corner lies on two sides and is shaded twice: at 0.88, 200 becomes 176, then 155.
    for (int i = 0; i < TileSize; ++i) {
        t.at(i, 0) = Shade(t.at(i, 0), factor);
        t.at(i, TileSize - 1) = Shade(t.at(i, TileSize - 1), factor);
        t.at(0, i) = Shade(t.at(0, i), factor);
        t.at(TileSize - 1, i) = Shade(t.at(TileSize - 1, i), factor);
    }
}

}  // namespace Painter
