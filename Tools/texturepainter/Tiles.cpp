/*
 * Paints the block textures and the crack overlays. Each small painter starts from a transparent
 * tile, or a copy of one already painted, often fills it from a palette by noise, and adds details
 * on top; later writes win, so the order of steps matters. Seeds are fixed, and changing one
 * repaints its tile. One public function collects the named block tiles in a set order; the other
 * grows a single crack network and renders it in stages, each with a colour, a height and a normal
 * tile.
 */
#include "Tiles.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Painter {
namespace {

using Palette = std::vector<Rgba>;
constexpr int N = TileSize;

// Palettes run from dark to light because noise values are mapped by position. Some painters also
// index them directly, such as the last grass colour for highlights, so reordering a palette
// changes details too.
const Palette Dirt{Hex(0x5a3d26), Hex(0x6b4a2f), Hex(0x7a5535), Hex(0x86603c), Hex(0x94704a)};
const Palette Grass{Hex(0x3f7a2a), Hex(0x4c8c31), Hex(0x58a037), Hex(0x66b33f), Hex(0x77c24b)};
const Palette Stone{Hex(0x5d5d60), Hex(0x6c6c70), Hex(0x7a7a7e), Hex(0x88888c), Hex(0x96969a)};
const Palette Sand{Hex(0xcdb77f), Hex(0xd8c48c), Hex(0xe0cd98), Hex(0xe8d6a3), Hex(0xefdfb0)};
const Palette Wood{Hex(0x8a6234), Hex(0x9a6f3c), Hex(0xa97c45), Hex(0xb88a50)};
const Palette Bark{Hex(0x3e2a17), Hex(0x4c3420), Hex(0x5a3f27), Hex(0x6a4b2f)};
const Palette Leaves{Hex(0x23551d), Hex(0x2d6a24), Hex(0x377e2b), Hex(0x449434), Hex(0x52a83e)};

Tile GrassTop(std::uint32_t seed) {
    Tile t;
    Grain(t, Grass, seed, 0.45f);
    // Short blades catch the light.
    for (int i = 0; i < 22; ++i) {
        int x = static_cast<int>(Hash(i, 0, seed + 3) * N), y = static_cast<int>(Hash(i, 1, seed + 3) * N);
        t.at(x, y) = Grass.back();
        // One shade darker below the tip; from the bottom row this wraps to row 0, so the tile
        // still repeats.
        t.at(x, y + 1) = Grass[3];
    }
    return t;
}

Tile DirtTile(std::uint32_t seed) {
    Tile t;
    Grain(t, Dirt, seed, 0.5f);
    for (int i = 0; i < 9; ++i) {  // pebbles
        int x = static_cast<int>(Hash(i, 5, seed) * N), y = static_cast<int>(Hash(i, 6, seed) * N);
        t.at(x, y) = Hex(0x8c7a68);
        t.at(x + 1, y) = Hex(0x6f6050);
    }
    return t;
}

Tile GrassSide(const Tile& dirt, const Tile& top, Rgba fringeDark) {
    Tile t = dirt;
    for (int x = 0; x < N; ++x) {
        // The turf hangs 3 to 6 pixels down over the dirt, ragged.
        int depth = 4 + static_cast<int>(Hash(x, 0, 77) * 2.0f) + (Hash(x / 2, 1, 78) < 0.35f ? 2 : 0);
        for (int y = 0; y < depth; ++y) t.at(x, y) = top.get(x, y + 5);
        // The row under the turf is 60% fringeDark and 40% dirt. depth is at most 7, so it stays
        // inside the tile.
        t.at(x, depth) = Mix(fringeDark, dirt.get(x, depth), 0.4f);
    }
    return t;
}

Tile StoneTile(std::uint32_t seed) {
    Tile t;
    Grain(t, Stone, seed, 0.3f);
    // Faint strata and cracks.
    for (int x = 0; x < N; ++x) {
        // Noise is below 1, so y is 5..7 and changes smoothly from column to column. About 30% of
        // the pixels are then left out, which breaks the line up.
        int y = 5 + static_cast<int>(Noise(x, 0, 8, seed + 4) * 3);
        if (Hash(x, y, seed) < 0.7f) t.at(x, y) = Shade(t.at(x, y), 0.82f);
        int y2 = 12 + static_cast<int>(Noise(x, 3, 4, seed + 5) * 2);
        if (Hash(x, y2, seed + 1) < 0.5f) t.at(x, y2) = Shade(t.at(x, y2), 0.85f);
    }
    return t;
}

Tile Cobble(std::uint32_t seed, const Palette& pal, Rgba mortar, bool moss) {
    Tile t;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            Cells c = Cellular(x, y, 4, seed);
            // Hashing the cell id gives a whole stone one base shade; the per-pixel part adds only
            // 30%, so stones stay distinct.
            float shade = Hash(c.id, 0, seed + 11);
            Rgba col = FromPalette(pal, shade * 0.7f + 0.3f * Hash(x, y, seed + 2));
            if (c.edge < 1.1f) col = mortar;
            else if (c.edge < 2.0f) col = Shade(col, 1.12f);  // lit stone rim
            // Moss is tested last and with a wider limit of 3, so it can cover mortar and rims but
            // leaves the stone centres bare.
            if (moss && c.edge < 3.0f && Fractal(x, y, seed + 40) > 0.62f) col = FromPalette(Leaves, Hash(x, y, 3));
            t.at(x, y) = col;
        }
    }
    return t;
}

Tile Gravel(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0x5b5551), Hex(0x6f6964), Hex(0x857e78), Hex(0x99928b), Hex(0xaaa39c), Hex(0x7d6a5a)};
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            Cells c = Cellular(x, y, 6, seed);
            Rgba col = FromPalette(pal, Hash(c.id, 0, seed));
            if (c.edge < 0.8f) col = Hex(0x4a4542);
            t.at(x, y) = col;
        }
    }
    return t;
}

Tile Bedrock(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0x1c1c1e), Hex(0x2e2e31), Hex(0x47474b), Hex(0x5f5f63), Hex(0x7c7c80)};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) t.at(x, y) = FromPalette(pal, Fractal(x, y, seed, 3) * 0.4f + Hash(x, y, seed) * 0.6f);
    return t;
}

Tile LogSide(const Palette& bark, std::uint32_t seed) {
    Tile t;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Vertical furrows: columns of varying width, broken up along y.
            float furrow = Noise(x, 0, 2, seed) * 0.6f + Noise(x, y, 8, seed + 1) * 0.25f + Hash(x, y, seed + 2) * 0.15f;
            // The heaviest noise term ignores y, so it colours whole columns. The weights add up
            // to 1, which keeps furrow within the palette's range.
            t.at(x, y) = FromPalette(bark, furrow);
        }
    }
    return t;
}

Tile LogTop(const Palette& bark, const Palette& wood, std::uint32_t seed) {
    Tile t;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            float r = std::sqrt(dx * dx + dy * dy) + (Hash(x, y, seed) - 0.5f) * 0.8f;
            // Only rows and columns 0 and 15 are 7.5 from the centre, so this is a one-pixel bark
            // frame.
            if (std::max(std::fabs(dx), std::fabs(dy)) > 6.6f) {
                t.at(x, y) = FromPalette(bark, Hash(x, y, seed + 1));
                continue;
            }
            int ring = static_cast<int>(r / 1.6f);
            // Rings 1.6 pixels wide alternate between two colours: r = 4 gives ring 2 and wood[2].
            // wood needs at least three entries.
            Rgba col = wood[static_cast<std::size_t>(ring % 2 == 0 ? 2 : 1)];
            if (r < 1.2f) col = wood[0];
            t.at(x, y) = Shade(col, 0.95f + Hash(x, y, seed + 3) * 0.1f);
        }
    }
    return t;
}

Tile Planks(std::uint32_t seed) {
    Tile t;
    for (int y = 0; y < N; ++y) {
        int board = y / 4;
        // One draw per board, outside the x loop, so the end seam is a straight line across the
        // board.
        int seamX = static_cast<int>(Hash(board, 0, seed) * N);
        for (int x = 0; x < N; ++x) {
            // y * 4 with period 4 puts each row exactly on a grid line, so neighbouring rows do
            // not blend and the grain runs in streaks along the board.
            float grain = Noise(x, y * 4, 4, seed + static_cast<std::uint32_t>(board)) * 0.6f + Hash(x, y, seed + 1) * 0.4f;
            Rgba col = FromPalette(Wood, grain * 0.8f + 0.1f * static_cast<float>(board % 2));
            // The order decides overlaps: the gap covers the seam, and the seam covers the lit
            // edge.
            if (y % 4 == 3) col = Hex(0x5e4121);                      // gap between boards
            else if (x == seamX) col = Hex(0x6b4b27);                 // board end
            else if (y % 4 == 0) col = Shade(col, 1.08f);             // top edge lit
            t.at(x, y) = col;
        }
    }
    return t;
}

Tile LeavesTile(const Palette& pal, std::uint32_t seed) {
    Tile t;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float v = Fractal(x, y, seed, 3) * 0.5f + Hash(x, y, seed + 1) * 0.5f;
            Rgba col = FromPalette(pal, v);
            // Holes to see through, kept sparse so a leaf block still reads as a block.
            if (Hash(x, y, seed + 2) < 0.16f) col.a = 0;
            t.at(x, y) = col;
        }
    }
    return t;
}

Tile Glass() {
    Tile t;
    t.Fill(Hex(0xcfe9f2, 40));
    for (int i = 0; i < N; ++i) {
        for (auto [x, y] : {std::pair{i, 0}, std::pair{i, N - 1}, std::pair{0, i}, std::pair{N - 1, i}}) t.at(x, y) = Hex(0xdff3f8, 255);
    }
    // Glints along the diagonal.
    for (int k = 0; k < 4; ++k) {
        t.at(3 + k, 6 - k) = Hex(0xffffff, 200);
        t.at(9 + k, 13 - k) = Hex(0xffffff, 160);
    }
    t.at(11, 3) = Hex(0xffffff, 180);
    t.at(12, 4) = Hex(0xffffff, 140);
    return t;
}

Tile Clay(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0x8d93a3), Hex(0x979dad), Hex(0x9fa5b4), Hex(0xa8aebc)};
    Grain(t, pal, seed, 0.2f);
    return t;
}

Tile Snow(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0xdfe8f0), Hex(0xe9f0f6), Hex(0xf1f6fa), Hex(0xf8fbfd), Hex(0xffffff)};
    Grain(t, pal, seed, 0.25f);
    return t;
}

Tile Ice(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0x7fa8e0, 220), Hex(0x8cb4e8, 220), Hex(0x9abfee, 220), Hex(0xa8c9f2, 220)};
    // Adding y to x slants the patches. The sum still wraps, since moving 16 pixels either way
    // moves it by 16.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) t.at(x, y) = FromPalette(pal, Noise(x + y, y, 8, seed) * 0.7f + Hash(x, y, seed) * 0.3f);
    // Pale fracture streaks.
    for (int k = 0; k < 7; ++k) {
        t.at(2 + k, 12 - k) = Hex(0xd6e6fa, 235);
        t.at(9 + k / 2, 4 + k) = Hex(0xd6e6fa, 235);
    }
    return t;
}

Tile Cactus(std::uint32_t seed, bool top) {
    Tile t;
    const Palette pal{Hex(0x24612a), Hex(0x2f7534), Hex(0x3a8a3e), Hex(0x48a04a)};
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            Rgba col;
            if (top) {
                float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
                // Brightest in the middle: without the noise the value is about 0.84 near the
                // centre and 0.02 in the corners.
                col = FromPalette(pal, 0.9f - std::sqrt(dx * dx + dy * dy) / 12.0f + Hash(x, y, seed) * 0.2f);
            } else {
                // Ribs every 4 pixels, darker grooves between them.
                int rib = x % 4;
                col = pal[static_cast<std::size_t>(rib == 0 ? 0 : rib == 2 ? 3 : 2)];
                col = Shade(col, 0.94f + Hash(x, y, seed) * 0.12f);
                if (rib == 2 && y % 5 == 2) col = Hex(0xe8e0b0);  // spines
            }
            if (x == 0 || x == N - 1) col = Shade(col, 0.75f);
            t.at(x, y) = col;
        }
    }
    return t;
}

Tile Flower(Rgba petal, Rgba centre, std::uint32_t seed) {
    Tile t;  // transparent
    const Rgba stem = Hex(0x3d8a2e), leaf = Hex(0x4fa33a);
    for (int y = 7; y < N; ++y) t.at(7 + (y > 11 ? 1 : 0), y) = stem;
    t.at(6, 11) = leaf;
    t.at(5, 10) = leaf;
    t.at(9, 13) = leaf;
    t.at(10, 12) = leaf;
    const int px[] = {7, 6, 8, 7, 7, 6, 8, 6, 8};
    const int py[] = {2, 3, 3, 4, 5, 5, 5, 4, 4};
    for (int k = 0; k < 9; ++k) t.at(px[k], py[k]) = Shade(petal, 0.9f + Hash(k, 0, seed) * 0.2f);
    t.at(5, 4) = petal;
    t.at(9, 4) = petal;
    // The petal list also covers (7, 4), so the centre has to come after it.
    t.at(7, 4) = centre;
    return t;
}

Tile TallGrass(std::uint32_t seed) {
    Tile t;
    for (int b = 0; b < 7; ++b) {
        int x = 1 + b * 2 + (Hash(b, 0, seed) < 0.5f ? 0 : 1);
        int h = 6 + static_cast<int>(Hash(b, 1, seed) * 8);
        // lean is at most 0.25 pixels per row, so the tallest blade, 13 pixels, drifts up to 3 at
        // its tip.
        float lean = (Hash(b, 2, seed) - 0.5f) * 0.5f;
        for (int k = 0; k < h; ++k) {
            int px = x + static_cast<int>(std::lround(lean * static_cast<float>(k)));
            Rgba c = FromPalette(Grass, static_cast<float>(k) / static_cast<float>(h) * 0.8f + 0.1f);
            // The clamp holds a leaning blade at the edge; without it, at would wrap the blade to
            // the other side.
            t.at(std::clamp(px, 0, N - 1), N - 1 - k) = c;
        }
    }
    return t;
}

Tile Water(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0x1f4f9a, 190), Hex(0x275ba8, 190), Hex(0x3067b4, 190), Hex(0x3b74c0, 190), Hex(0x5b8fd4, 200)};
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // 0.785398 is pi / 4, so a wave is 8 pixels long and two fit across the tile. The rows
            // add 16 * 0.39 = 6.24, close to a full turn of 6.28, so top and bottom nearly match.
            // The noise bends the crests by up to 6 pixels.
            float wave = std::sin((static_cast<float>(x) + Noise(x, y, 8, seed) * 6.0f) * 0.785398f + static_cast<float>(y) * 0.39f);
            t.at(x, y) = FromPalette(pal, wave * 0.35f + 0.45f + Hash(x, y, seed) * 0.15f);
        }
    }
    return t;
}

Tile Sandstone(std::uint32_t seed, bool top) {
    Tile t;
    Grain(t, Sand, seed, 0.25f);
    if (!top) {
        for (int x = 0; x < N; ++x) {
            for (int y : {3, 4, 11}) t.at(x, y) = Shade(t.at(x, y), 0.88f);
            t.at(x, 0) = Shade(t.at(x, 0), 1.05f);
        }
    } else {
        Rim(t, 0.88f);
    }
    return t;
}

Tile Bricks(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0x8e3f2f), Hex(0x9d4835), Hex(0xab523c), Hex(0xb85e45)};
    const Rgba mortar = Hex(0xb7ab9c);
    for (int y = 0; y < N; ++y) {
        int row = y / 4;
        int offset = row % 2 ? 4 : 0;
        for (int x = 0; x < N; ++x) {
            int brick = (x + offset) / 8;
            Rgba col = FromPalette(pal, Hash(brick, row, seed) * 0.6f + Hash(x, y, seed + 1) * 0.4f);
            // Even rows have upright joints at x = 0 and 8; odd rows, shifted by half a brick, at
            // 4 and 12.
            if (y % 4 == 3 || (x + offset) % 8 == 0) col = mortar;
            t.at(x, y) = col;
        }
    }
    return t;
}

Tile StoneBricks(std::uint32_t seed) {
    Tile t;
    for (int y = 0; y < N; ++y) {
        int row = y / 8;
        int offset = row % 2 ? 8 : 0;
        for (int x = 0; x < N; ++x) {
            Rgba col = FromPalette(Stone, Fractal(x, y, seed, 3) * 0.6f + Hash(x, y, seed) * 0.4f);
            int lx = (x + offset) % 16, ly = y % 8;
            // A block is 16 wide and 8 high. Its upright joint falls on x = 15 in the upper row
            // and x = 7 in the lower. Joints are tested first, so they win over the lit edge.
            if (ly == 7 || lx == 15) col = Hex(0x4a4a4d);
            else if (ly == 0 || lx == 0) col = Shade(col, 1.1f);
            t.at(x, y) = col;
        }
    }
    return t;
}

Tile Obsidian(std::uint32_t seed) {
    Tile t;
    const Palette pal{Hex(0x0f0b18), Hex(0x17112a), Hex(0x21193a), Hex(0x3b2d5e)};
    Grain(t, pal, seed, 0.5f);
    return t;
}

Tile Wool(Rgba base, std::uint32_t seed) {
    Tile t;
    // The sum and difference of x and y turn the noise grid by 45 degrees, which looks like a
    // weave. y - x can be negative; Noise wraps it.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) t.at(x, y) = Shade(base, 0.88f + Noise(x + y, y - x, 2, seed) * 0.16f + Hash(x, y, seed) * 0.06f);
    return t;
}

Tile Mushroom(Rgba cap, std::uint32_t seed) {
    Tile t;
    const Rgba stalk = Hex(0xe6dcc8);
    for (int y = 9; y < N; ++y) {
        t.at(7, y) = stalk;
        t.at(8, y) = Shade(stalk, 0.9f);
    }
    for (int y = 5; y < 9; ++y) {
        // The half widths for rows 5 to 8 are 2, 3, 4 and 4, so the cap widens from 4 to 8 pixels.
        int half = y == 5 ? 2 : (y == 8 ? 4 : 3 + (y - 6));
        for (int x = 8 - half; x < 8 + half; ++x) t.at(x, y) = Shade(cap, 0.9f + Hash(x, y, seed) * 0.2f);
    }
    t.at(6, 6) = Hex(0xf4f0e6);
    t.at(9, 7) = Hex(0xf4f0e6);
    return t;
}

Tile DeadBush(std::uint32_t seed) {
    Tile t;
    const Rgba twig = Hex(0x7a5a32);
    for (int k = 0; k < 8; ++k) {
        t.at(7, N - 1 - k) = twig;
        // k / 2 makes the branch climb two rows for each column it moves left; the right-hand one
        // does the same but is shorter.
        t.at(7 - k / 2, N - 3 - k) = twig;
        if (k < 6) t.at(8 + k / 2, N - 4 - k) = Shade(twig, 0.85f + Hash(k, 0, seed) * 0.2f);
    }
    return t;
}

}  // namespace

std::vector<NamedTile> PaintBlockTiles() {
    // These four are painted once and shared, so that the side and ore tiles match the plain
    // ground tiles.
    Tile dirt = DirtTile(11);
    Tile grassTop = GrassTop(12);
    Tile snow = Snow(21);
    Tile stone = StoneTile(13);
    std::vector<NamedTile> tiles;
    // Tiles come back in the order of these calls. The groups below hold eight each, except the
    // last, so inserting a tile shifts all later ones.
    auto add = [&](const char* name, Tile t) { tiles.push_back({name, std::move(t)}); };
    // Row 0: the ground.
    add("grass_top", grassTop);
    add("grass_side", GrassSide(dirt, grassTop, Hex(0x2f5a1f)));
    add("dirt", dirt);
    add("stone", stone);
    add("cobblestone", Cobble(14, Stone, Hex(0x4b4b4e), false));
    add("sand", [] { Tile t; Grain(t, Sand, 15, 0.5f); return t; }());
    add("gravel", Gravel(16));
    add("bedrock", Bedrock(17));
    // Row 1: wood and plants.
    add("log_side", LogSide(Bark, 18));
    add("log_top", LogTop(Bark, Wood, 19));
    add("planks", Planks(20));
    add("leaves", LeavesTile(Leaves, 22));
    add("birch_log_side", [] {
        const Palette birch{Hex(0xcfcbbf), Hex(0xdcd8cc), Hex(0xe8e4d8), Hex(0xf2efe6)};
        Tile t = LogSide(birch, 23);
        for (int k = 0; k < 12; ++k) {  // the dark bark marks
            int x = static_cast<int>(Hash(k, 0, 24) * N), y = static_cast<int>(Hash(k, 1, 24) * N);
            t.at(x, y) = Hex(0x2c2a26);
            t.at(x + 1, y) = Hex(0x3d3a34);
        }
        return t;
    }());
    // Two bark colours are enough here, but LogTop reads wood by index up to 2, so the second
    // palette needs three.
    add("birch_log_top", LogTop(Palette{Hex(0xcfcbbf), Hex(0xe8e4d8)}, Palette{Hex(0xb89b66), Hex(0xc8ab74), Hex(0xd6ba82)}, 25));
    add("birch_leaves", LeavesTile(Palette{Hex(0x4a6f2a), Hex(0x5a8233), Hex(0x6a953c), Hex(0x7aa847)}, 26));
    add("glass", Glass());
    // Row 2: ores and minerals.
    auto ore = [&](const char* name, const Palette& p, std::uint32_t seed, int clusters) {
        Tile t = stone;
        Ore(t, p, seed, clusters);
        add(name, t);
    };
    ore("coal_ore", {Hex(0x141416), Hex(0x1e1e21), Hex(0x2c2c30)}, 31, 7);
    ore("iron_ore", {Hex(0xa67c5b), Hex(0xc29474), Hex(0xdcb394)}, 32, 4);
    ore("gold_ore", {Hex(0xc9a227), Hex(0xe6c13a), Hex(0xfbe36a)}, 33, 4);
    ore("diamond_ore", {Hex(0x3fb7b0), Hex(0x5fd8d0), Hex(0xb4fff6)}, 34, 3);
    ore("copper_ore", {Hex(0x9c5a34), Hex(0xc17545), Hex(0x5fae8e)}, 35, 4);
    add("clay", Clay(36));
    add("snow", snow);
    add("snow_side", GrassSide(dirt, snow, Hex(0xb9c6d2)));
    // Row 3: cold, hot and built.
    add("ice", Ice(41));
    add("cactus_side", Cactus(42, false));
    add("cactus_top", Cactus(43, true));
    add("sandstone_side", Sandstone(44, false));
    add("sandstone_top", Sandstone(45, true));
    add("bricks", Bricks(46));
    add("stone_bricks", StoneBricks(47));
    add("mossy_cobblestone", Cobble(48, Stone, Hex(0x4b4b4e), true));
    // Row 4: little plants and water.
    add("flower_red", Flower(Hex(0xd8342c), Hex(0xf4d046), 51));
    add("flower_yellow", Flower(Hex(0xf0d23a), Hex(0xc78a1e), 52));
    add("flower_blue", Flower(Hex(0x4a7fe0), Hex(0xf4f0e0), 53));
    add("tall_grass", TallGrass(54));
    add("dead_bush", DeadBush(55));
    add("mushroom_red", Mushroom(Hex(0xc8312a), 56));
    add("mushroom_brown", Mushroom(Hex(0x9a6b48), 57));
    add("water", Water(58));
    // Row 5: odds and ends for building.
    add("obsidian", Obsidian(61));
    add("wool_white", Wool(Hex(0xe8e8e4), 62));
    add("wool_red", Wool(Hex(0xb0302c), 63));
    add("wool_blue", Wool(Hex(0x34519c), 64));
    add("wool_yellow", Wool(Hex(0xe3c232), 65));
    add("wool_black", Wool(Hex(0x25252a), 66));
    return tiles;
}

std::vector<CrackStage> PaintCrackStages(int count) {
    // One crack network grown from a few seeds; stage k shows the first k/(count-1)
    // of its pixels in growth order.
    std::vector<std::pair<int, int>> order;
    std::vector<bool> taken(N * N, false);
    auto take = [&](int x, int y) {
        x = Tile::Wrap(x);
        y = Tile::Wrap(y);
        // A pixel crossed twice is recorded only the first time, so a stage's share counts
        // distinct pixels.
        if (taken[static_cast<std::size_t>(y * N + x)]) return;
        taken[static_cast<std::size_t>(y * N + x)] = true;
        order.emplace_back(x, y);
    };
    struct Walker {
        float x, y, angle;
    };
    std::vector<Walker> walkers{{7.5f, 7.5f, 0.4f}, {7.5f, 7.5f, 2.6f}, {7.5f, 7.5f, 4.4f}};
    for (int step = 0; step < 22; ++step) {
        // The size is read anew on each pass, so walkers added during a step also move in that
        // step.
        for (std::size_t w = 0; w < walkers.size(); ++w) {
            Walker& k = walkers[w];
            k.angle += (Hash(step, static_cast<int>(w), 901) - 0.5f) * 1.3f;
            k.x += std::cos(k.angle);
            k.y += std::sin(k.angle);
            take(static_cast<int>(std::floor(k.x)), static_cast<int>(std::floor(k.y)));
            // At step 3 each of the first three walkers branches, which reaches the limit of 6.
            // push_back can move the vector's memory, so k must not be used after it.
            if (step % 6 == 3 && walkers.size() < 6) walkers.push_back({k.x, k.y, k.angle + 1.4f});
        }
    }
    std::vector<CrackStage> stages(static_cast<std::size_t>(count));
    for (int s = 0; s < count; ++s) {
        CrackStage& st = stages[static_cast<std::size_t>(s)];
        st.height.Fill(Hex(0xffffff));
        // Multiplying before dividing keeps the fraction: with 90 pixels and count = 10, stage 3
        // shows 90 * 3 / 9 = 30. Stage 0 has no crack and the last has all of it. A count of 1
        // would divide by zero, so it gives one blank stage.
        std::size_t shown = count > 1 ? order.size() * static_cast<std::size_t>(s) / static_cast<std::size_t>(count - 1) : 0;
        for (std::size_t i = 0; i < shown; ++i) {
            auto [x, y] = order[i];
            std::uint8_t a = static_cast<std::uint8_t>(170 + Hash(x, y, 902) * 70);
            st.colour.at(x, y) = Rgba{22, 18, 16, a};
            st.height.at(x, y) = Hex(0x303030);
        }
        // The normals need the finished height tile, as each pixel reads its neighbours. get
        // wraps, so slopes carry on across the tile edge.
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                auto h = [&](int px, int py) { return static_cast<float>(st.height.get(px, py).r) / 255.0f; };
                float dx = h(x + 1, y) - h(x - 1, y), dy = h(x, y + 1) - h(x, y - 1);
                float nx = -dx * 2.0f, ny = dy * 2.0f, nz = 1.0f;  // y flipped: rows run down
                float len = std::sqrt(nx * nx + ny * ny + nz * nz);
                auto enc = [](float v) { return static_cast<std::uint8_t>(std::lround((v * 0.5f + 0.5f) * 255.0f)); };
                // A flat pixel encodes as (128, 128, 255). Just right of a straight vertical crack
                // dx is 0.81, which gives about (19, 128, 194).
                st.normal.at(x, y) = Rgba{enc(nx / len), enc(ny / len), enc(nz / len), 255};
            }
        }
    }
    return stages;
}

}  // namespace Painter
