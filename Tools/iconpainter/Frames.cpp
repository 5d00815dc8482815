/*
 * Paints the interface sprites from code, with no source images. PaintFrames calls one of three
 * painters for each sprite and returns the images with their file names. Frame builds rounded
 * boxes from bands measured inward from the edge, Symbol enlarges small text drawings, and
 * Vignette computes a radial fade. Pixels that a painter skips keep the zero alpha a new Image
 * starts with, which is how corners and hollow centres stay transparent.
 */
#include "Frames.h"

#include <algorithm>
#include <cmath>

namespace Icons {
namespace {

// Rounded rectangle frame: outer edge, rim, fill; radius in pixels.
Image Frame(int size, int radius, Rgba outer, Rgba rim, Rgba fill, Rgba light, Rgba dark, bool hollow = false) {
    // The radius must be at most half the size, or the clamps below get a lower bound above their
    // upper one. At exactly half, as for the dot, the shape is a circle.
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance inside the rounded rectangle.
            const float cx = std::clamp(x + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            const float cy = std::clamp(y + 0.5f, static_cast<float>(radius), static_cast<float>(size - radius));
            // With size 64 and radius 12, pixel (0, 32) is 11.5 from the inner rectangle, so d is
            // 0.5 and it is outer edge. Pixel (0, 0) is about 16.3 away, so d is negative and the
            // corner stays empty.
            const float d = radius - std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float edge = std::min({static_cast<float>(x), static_cast<float>(y), static_cast<float>(size - 1 - x),
                                         static_cast<float>(size - 1 - y)});
            // Inside the inner rectangle d would just equal the radius, so the distance to the
            // nearest image side is used instead.
            const float in = (cx == x + 0.5f && cy == y + 0.5f) ? edge + 1.0f : d;
            if (in <= 0.0f) continue;
            Rgba c;
            if (in < 2.0f) c = outer;
            else if (in < 3.0f) c = (y < size / 2) ? light : dark;
            else if (in < 4.0f) c = rim;
            else if (hollow) continue;
            else c = fill;
            img.at(x, y) = c;
        }
    return img;
}

Image Symbol(int size, const std::vector<const char*>& rows, Rgba ink) {
    Image img(size, size);
    // A 12-row drawing at size 48 gets 4-pixel cells. Drawings must be square, because the row
    // count is also used as the number of characters read from each row.
    const int n = static_cast<int>(rows.size()), scale = size / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (rows[static_cast<std::size_t>(y)][x] == '#')
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx) img.at(x * scale + sx, y * scale + sy) = ink;
    // The rim goes into free pixels beside the ink, so a drawing needs an empty border to keep it
    // from being cut off at the image's edge.
    img.Outline(Hex(0x14161c, 220));
    return img;
}

Image Vignette(int size) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            // The fade is 0 up to distance 0.45 from the centre and reaches 1 at 1.4, just short
            // of the corners at about 1.414. Squaring it below keeps the start soft: at distance 1
            // the alpha is about 85.
            const float r = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.45f) / 0.95f, 0.0f, 1.0f);
            img.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * r * r)};
        }
    return img;
}

}  // namespace

std::vector<std::pair<std::string, Image>> PaintFrames() {
    const Rgba ink = Hex(0x14161c), panel = Hex(0x2b303c, 238), rim = Hex(0x4a5366), light = Hex(0x6e7a92), dark = Hex(0x1f232c);
    std::vector<std::pair<std::string, Image>> out;
    out.emplace_back("panel.png", Frame(64, 12, ink, rim, panel, light, dark));
    // Slots pass the darker colour as light and the lighter one as dark, so the upper half of the
    // band is the darker one and the slot looks sunken, the reverse of the panel.
    out.emplace_back("slot.png", Frame(64, 8, Hex(0x101218, 230), Hex(0x262b36, 230), Hex(0x1b1f28, 215), dark, Hex(0x3a4150)));
    out.emplace_back("slot_hover.png", Frame(64, 8, Hex(0x101218, 230), Hex(0x3b4456), Hex(0x283040, 225), dark, Hex(0x56627a)));
    out.emplace_back("slot_pressed.png", Frame(64, 8, Hex(0x101218, 230), Hex(0x1a1e26), Hex(0x14171e, 230), Hex(0x0c0e12), dark));
    // The empty fill is not read here, because hollow skips those pixels first.
    out.emplace_back("slot_marker.png",
                     Frame(64, 10, Hex(0x3a2a06), Hex(0xf2c14e), {}, Hex(0xffe08a), Hex(0xc4921d), true));
    out.emplace_back("button.png", Frame(64, 12, ink, Hex(0x3d6fb6), Hex(0x2f5a99), Hex(0x7aa6e6), Hex(0x1f3f70)));
    out.emplace_back("bar_back.png", Frame(32, 6, ink, Hex(0x20242e), Hex(0x181b22, 220), dark, Hex(0x323846)));
    // The outer band has zero alpha, so the visible bar starts two pixels in from the image's
    // sides.
    out.emplace_back("bar_fill.png", Frame(32, 5, {255, 255, 255, 0}, Hex(0xffffff), Hex(0xffffff), Hex(0xffffff), Hex(0xd8d8d8)));
    out.emplace_back("zone.png", Frame(64, 16, ink, rim, Hex(0x2b303c, 200), light, dark));
    out.emplace_back("zone_use.png", Symbol(48, {"............", "....####....", "...######...", "..##.##.##..", "..########..",
                                                 "..##.##.##..", "..##....##..", "...##..##...", "....####....", "............",
                                                 "............", "............"},
                                            Hex(0x7ed957)));
    out.emplace_back("zone_drop.png", Symbol(48, {"............", ".....##.....", ".....##.....", ".....##.....", ".....##.....",
                                                  "..#..##..#..", "...#.##.#...", "....####....", ".....##.....", "............",
                                                  "..########..", "............"},
                                             Hex(0xf2c14e)));
    out.emplace_back("zone_remove.png", Symbol(48, {"............", "..##....##..", "...##..##...", "....####....", ".....##.....",
                                                    "....####....", "...##..##...", "..##....##..", "............", "............",
                                                    "............", "............"},
                                               Hex(0xe5533d)));
    out.emplace_back("zone_move.png", Symbol(48, {"............", ".....##.....", "....####....", ".....##.....", "..#..##..#..",
                                                  ".##########.", ".##########.", "..#..##..#..", ".....##.....", "....####....",
                                                  ".....##.....", "............"},
                                             Hex(0xe8ecf2)));
    out.emplace_back("dot.png", Frame(16, 8, Hex(0x14161c, 200), Hex(0xffffff), Hex(0xffffff), Hex(0xffffff), Hex(0xffffff)));
    out.emplace_back("vignette.png", Vignette(256));
    return out;
}

}  // namespace Icons
