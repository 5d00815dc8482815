// Drawing helpers for 16 x 16 pixel-art tiles: a canvas, colours, seeded noise that
// wraps at the tile edge (so tiles repeat without seams) and a few stock patterns.
// Everything is deterministic: the same seed paints the same pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace Painter {

constexpr int TileSize = 16;

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float factor);  // < 1 darker, > 1 lighter

class Tile {
public:
    Tile() : _px(TileSize * TileSize, Rgba{0, 0, 0, 0}) {}
    Rgba& at(int x, int y) { return _px[static_cast<std::size_t>(Wrap(y) * TileSize + Wrap(x))]; }
    Rgba get(int x, int y) const { return _px[static_cast<std::size_t>(Wrap(y) * TileSize + Wrap(x))]; }
    void Fill(Rgba c);
    static int Wrap(int v) { return ((v % TileSize) + TileSize) % TileSize; }

private:
    std::vector<Rgba> _px;  // rows from the top
};

// 0..1 from integer coordinates and a seed.
float Hash(int x, int y, std::uint32_t seed);
// Smooth value noise of the given period in pixels (a divisor of 16), wrapping.
float Noise(int x, int y, int period, std::uint32_t seed);
// Octaves at periods 8, 4, 2, 1 with halving weights, stretched to about 0..1.
float Fractal(int x, int y, std::uint32_t seed, int octaves = 4);
// Picks a palette entry from 0..1 (darkest first).
Rgba FromPalette(const std::vector<Rgba>& palette, float v);

// Cellular pattern for stones: per pixel the cell id and how close it is to an edge
// (0 on the edge, growing inward). Cells wrap across the tile.
struct Cells {
    int id;
    float edge;
};
Cells Cellular(int x, int y, int cellsPerSide, std::uint32_t seed);

// Noise-grained base: each pixel picks from the palette by fractal noise plus grain.
void Grain(Tile& t, const std::vector<Rgba>& palette, std::uint32_t seed, float grain = 0.35f);
// Clusters of ore specks in the ore's palette over whatever is painted.
void Ore(Tile& t, const std::vector<Rgba>& ore, std::uint32_t seed, int clusters);
// A 1-pixel darker rim, for tiles that read as blocks from afar.
void Rim(Tile& t, float factor);

}  // namespace Painter
