// A tiny isometric rasterizer for icons: boxes seen from above-front-right, each face
// filled from an atlas tile or a flat colour, depth-tested per pixel, shaded by face.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace Icons {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255);
Rgba Shade(Rgba c, float f);

class Image {
public:
    Image(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w * h)) {}
    int width, height;
    std::vector<Rgba> px;  // rows from the top
    Rgba& at(int x, int y) { return px[static_cast<std::size_t>(y * width + x)]; }
    Rgba get(int x, int y) const { return px[static_cast<std::size_t>(y * width + x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::vector<std::uint8_t> Bytes() const;
    // Alpha-blends c over the pixel.
    void Blend(int x, int y, Rgba c);
    // A 1-pixel dark rim around every opaque shape, so icons read on any slot colour.
    void Outline(Rgba colour);
};

// The block atlas: 16 x 16 tiles in rows.
struct Atlas {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0, tile = 16;
    Rgba Sample(int tileIndex, float u, float v) const;  // u right, v down, 0..1
};

// What paints a face at (u, v), u along the first edge, v along the second.
using FacePaint = std::function<Rgba(float u, float v)>;

struct Box {
    glm::vec3 min{0.0f}, max{1.0f};
    FacePaint top, left, right;  // +Y, +Z (seen on the left), +X (seen on the right)
};

// Draws the boxes into the image, scaled and centred to fit with a margin.
void DrawBoxes(Image& image, const std::vector<Box>& boxes, int margin);

FacePaint Flat(Rgba c);
FacePaint Tile(const Atlas& atlas, int index);

}  // namespace Icons
