/*
 * Draws the shop's pictures in memory and returns them with their file names, for the
 * iconpainter's main to write. The coin is computed pixel by pixel from its size, so one routine
 * serves both the small label sprite and the large popup picture. The key and the three 64 x 64
 * icons come from text pictures whose cells are enlarged by a whole factor. The dark outline goes
 * on last, once a picture or sheet is complete.
 */
#include "ShopIcons.h"

#include <algorithm>
#include <cmath>

namespace Icons {
namespace {

// A gold coin: a shaded disc with a rim and a raised star-like mark.
void Coin(Image& img, int ox, int oy, int size) {
    // All measures follow the size, so the coin keeps its look at any scale. With size 120 the
    // centre is 60 and the radius 55.2, which leaves 4.8 pixels clear at each side.
    const float c = size * 0.5f, r = size * 0.46f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are taken from the pixel's centre, hence the 0.5, which keeps the disc
            // symmetrical.
            const float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::hypot(dx, dy);
            if (d > r) continue;
            // Light from the upper left.
            const float light = std::clamp(0.85f - (dx + dy) / (size * 1.6f), 0.55f, 1.15f);
            // The rim is the outer 22 percent of the radius. The mark is a diamond, as |dx| + |dy|
            // is compared with 0.42 of the radius, and it lies well inside the rim.
            Rgba base = d > r * 0.78f ? Hex(0xd99a1e) : Hex(0xf4c542);
            if (std::fabs(dx) + std::fabs(dy) < r * 0.42f) base = Hex(0xffe27a);
            img.at(ox + x, oy + y) = Shade(base, light);
        }
}

// A key by rows of a small pixel picture, scaled to the size.
void Key(Image& img, int ox, int oy, int size) {
    static const char* rows[] = {
        "................", "..#####.........", ".##...##........", ".#.....#........", ".#.....#........",
        ".##...##........", "..##.##.........", "...###..........", "....###.........", ".....###........",
        "......###.##....", ".......#####....", "........###.##..", ".........#####..", "..........##....",
        "................"};
    // Whole-number scale: size 32 gives 2 pixels a cell. A size below 16 gives 0 and draws
    // nothing, and one that is no multiple of 16 leaves a clear strip. The shade falls by 0.02 a
    // row, from 0.98 in row 1 to 0.72 in row 14.
    const int scale = size / 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (rows[y][x] == '#')
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx)
                        img.at(ox + x * scale + sx, oy + y * scale + sy) = Shade(Hex(0xb9c6d8), 1.0f - y * 0.02f);
}

// The picture is taken as square: the number of rows is also the number of columns read, so each
// string needs that many characters. The list must not be empty, because its length divides the
// size. Letters with no ink stay unpainted.
Image Pixels(int size, const std::vector<const char*>& rows, const std::vector<std::pair<char, Rgba>>& inks) {
    Image img(size, size);
    const int n = static_cast<int>(rows.size()), scale = size / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const char ch = rows[static_cast<std::size_t>(y)][x];
            for (const auto& [key, ink] : inks)
                if (key == ch)
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx) img.at(x * scale + sx, y * scale + sy) = ink;
        }
    img.Outline(Hex(0x14161c, 220));
    return img;
}

}  // namespace

std::vector<std::pair<std::string, Image>> PaintShopIcons() {
    std::vector<std::pair<std::string, Image>> out;
    // Inline sprite 0 is the key, sprite 1 the coin (the label sprite sheet's order).
    Image sheet(64, 32);
    // The key has the left 32 x 32 half. The coin is drawn at 30 pixels from (33, 1), which leaves
    // a one-pixel border in the right half, so neither sprite spills into the other.
    Key(sheet, 0, 0, 32);
    Coin(sheet, 33, 1, 30);
    sheet.Outline(Hex(0x14161c, 200));
    out.emplace_back("currency.png", sheet);
    Image large(128, 128);
    Coin(large, 4, 4, 120);
    large.Outline(Hex(0x14161c, 220));
    out.emplace_back("coin_large.png", large);
    // Flight: a white wing over a sky-blue swoosh.
    out.emplace_back("boost_fly.png",
                     Pixels(64, {"................", "..........####..", "........######..", "......########..",
                                 ".....#######ww..", "....######ww....", "...#####www.....", "..####www.......",
                                 "..###ww.........", "..##w...........", ".bb.............", "bbbbbb..........",
                                 ".bbbbbbbbb......", "....bbbbbbbb....", "........bbbb....", "................"},
                            {{'#', Hex(0xf2f5fa)}, {'w', Hex(0xc9d3e2)}, {'b', Hex(0x5fb4ee)}}));
    // Fast digging: a pickaxe with a spark.
    out.emplace_back("boost_dig.png",
                     Pixels(64, {"................", "...######.....y.", "..##....##...yy.", ".##......##.yyy.",
                                 ".#.......s#..yy.", "........s..yy...", ".......s...y....", "......s.........",
                                 ".....s..........", "....s...........", "...s............", "..s.............",
                                 ".s..............", "s...............", "................", "................"},
                            {{'#', Hex(0x9aa7b8)}, {'s', Hex(0x8a5a2b)}, {'y', Hex(0xffd23f)}}));
    // The loops use the full width, columns 0 to 15, but only rows 4 to 11, which are pixels 16 to
    // 47.
    out.emplace_back("infinity.png",
                     Pixels(64, {"................", "................", "................", "................",
                                 "..###......###..", ".#...#....#...#.", "#.....#..#.....#", "#......##......#",
                                 "#......##......#", "#.....#..#.....#", ".#...#....#...#.", "..###......###..",
                                 "................", "................", "................", "................"},
                            {{'#', Hex(0xffffff)}}));
    return out;
}

}  // namespace Icons
