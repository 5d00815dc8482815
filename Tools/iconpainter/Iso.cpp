/*
 * Draws boxes as isometric icons and holds the pixel and colour helpers used for that. DrawBoxes
 * first projects all corners to find one scale and offset for the whole group, then fills the
 * three visible faces of each box pixel by pixel. For each covered pixel it asks the face's
 * FacePaint for a colour, tests depth and stores the shaded result. Flat and Tile make those
 * painters, and Tile reads the atlas through Sample.
 */
#include "Iso.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Icons {

// The casts keep the low eight bits, so 0x14161c splits into 20, 22 and 28.
Rgba Hex(std::uint32_t rgb, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), alpha};
}

// Factors above 1 brighten and stop at 255; alpha is left as it was.
Rgba Shade(Rgba c, float f) {
    auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

std::vector<std::uint8_t> Image::Bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(px.size() * 4);
    for (const Rgba& c : px) out.insert(out.end(), {c.r, c.g, c.b, c.a});
    return out;
}

void Image::Blend(int x, int y, Rgba c) {
    if (!Inside(x, y) || c.a == 0) return;
    Rgba& d = at(x, y);
    const float a = c.a / 255.0f, da = d.a / 255.0f;
    // Colours are stored without alpha multiplied in, so mix weights both by their alpha and
    // divides by the combined alpha. Over an empty pixel this gives back c's own colour.
    const float oa = a + da * (1.0f - a);
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>(oa > 0 ? (s * a + t * da * (1.0f - a)) / oa : 0);
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(oa * 255.0f)};
}

void Image::Outline(Rgba colour) {
    // Neighbours are read from a copy; reading the live image would let new rim pixels spawn more
    // rim and flood the empty area.
    const Image before = *this;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (before.get(x, y).a > 40) continue;
            bool edge = false;
            for (int d = 0; d < 4 && !edge; ++d) {
                // d steps right, left, down and up, so pixels that touch a shape only at a corner
                // get no rim.
                int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                edge = before.Inside(nx, ny) && before.get(nx, ny).a > 40;
            }
            if (edge) at(x, y) = colour;
        }
}

Rgba Atlas::Sample(int tileIndex, float u, float v) const {
    const int perRow = width / tile;
    // u = 1 would give column 16 of a 16-pixel tile, so it is clamped to 15 and does not read the
    // next tile.
    const int tx = std::clamp(static_cast<int>(u * tile), 0, tile - 1);
    const int ty = std::clamp(static_cast<int>(v * tile), 0, tile - 1);
    // In an atlas 256 wide, tile 42 is column 10 of row 2, starting at pixel (160, 32).
    const int x = (tileIndex % perRow) * tile + tx, y = (tileIndex / perRow) * tile + ty;
    if (x >= width || y >= height) return {};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

FacePaint Flat(Rgba c) {
    return [c](float, float) { return c; };
}

FacePaint Tile(const Atlas& atlas, int index) {
    // The atlas is held by reference and must outlive the painter.
    return [&atlas, index](float u, float v) { return atlas.Sample(index, u, v); };
}

namespace {

// Screen x grows with x and shrinks with z; screen y (down) grows with x and z and
// shrinks with height, so the viewer sees the +X, +Z and +Y faces.
glm::vec2 Project(glm::vec3 p) {
    // A unit step along x, y or z has length 1 on screen, so no axis looks stretched.
    constexpr float c = 0.8660254f;
    return {(p.x - p.z) * c, (p.x + p.z) * 0.5f - p.y};
}

struct Face {
    glm::vec3 origin, e1, e2;
    const FacePaint* paint;
    float shade;
};

}  // namespace

void DrawBoxes(Image& image, const std::vector<Box>& boxes, int margin) {
    if (boxes.empty()) return;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Box& b : boxes)
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose min or max per axis, which visits all eight corners.
            glm::vec3 p((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
            lo = glm::min(lo, Project(p));
            hi = glm::max(hi, Project(p));
        }
    const glm::vec2 span = hi - lo;
    // The tighter direction decides. A unit cube spans 1.732 by 2, so in a 64-pixel image with
    // margin 4 the scale is 28, from the height.
    const float scale = std::min((image.width - 2.0f * margin) / span.x, (image.height - 2.0f * margin) / span.y);
    const glm::vec2 offset = glm::vec2(image.width, image.height) * 0.5f - (lo + hi) * 0.5f * scale;

    // A larger value is nearer the viewer, so the buffer starts at the lowest float.
    std::vector<float> depth(image.px.size(), -std::numeric_limits<float>::max());
    for (const Box& b : boxes) {
        const glm::vec3 d = b.max - b.min;
        // Each face's first edge runs along the tile's rows (u), the second down it (v).
        const Face faces[3] = {
            {{b.min.x, b.max.y, b.min.z}, {d.x, 0, 0}, {0, 0, d.z}, &b.top, 1.0f},
            {{b.min.x, b.max.y, b.max.z}, {d.x, 0, 0}, {0, -d.y, 0}, &b.left, 0.82f},
            {{b.max.x, b.max.y, b.max.z}, {0, 0, -d.z}, {0, -d.y, 0}, &b.right, 0.64f},
        };
        for (const Face& f : faces) {
            if (!*f.paint) continue;
            const glm::vec2 o = Project(f.origin) * scale + offset;
            const glm::vec2 a = Project(f.origin + f.e1) * scale + offset - o;
            const glm::vec2 c = Project(f.origin + f.e2) * scale + offset - o;
            const float det = a.x * c.y - a.y * c.x;
            // A box with no thickness along an axis has faces of zero area, and dividing by det
            // would fail.
            if (std::abs(det) < 1e-6f) continue;
            const glm::vec2 corners[4] = {o, o + a, o + c, o + a + c};
            glm::vec2 fl(1e9f), fh(-1e9f);
            for (const auto& p : corners) {
                fl = glm::min(fl, p);
                fh = glm::max(fh, p);
            }
            for (int y = std::max(0, static_cast<int>(fl.y)); y <= std::min(image.height - 1, static_cast<int>(fh.y)); ++y)
                for (int x = std::max(0, static_cast<int>(fl.x)); x <= std::min(image.width - 1, static_cast<int>(fh.x)); ++x) {
                    const glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) - o;
                    // Solves p = u * a + v * c for the pixel's centre; outside 0..1 it lies off
                    // the face.
                    const float u = (p.x * c.y - p.y * c.x) / det;
                    const float v = (a.x * p.y - a.y * p.x) / det;
                    if (u < 0 || u > 1 || v < 0 || v > 1) continue;
                    const glm::vec3 w = f.origin + u * f.e1 + v * f.e2;
                    // The view runs along (1, 1, 1), which projects to a single point, so the
                    // coordinate sum measures nearness.
                    const float z = w.x + w.y + w.z;
                    float& stored = depth[static_cast<std::size_t>(y * image.width + x)];
                    Rgba colour = (*f.paint)(u, v);
                    // Nearly clear texels leave the depth alone too, so whatever lies behind can
                    // still show. At equal depth the later face wins.
                    if (colour.a < 16 || z < stored) continue;
                    stored = z;
                    image.at(x, y) = Shade(colour, f.shade);
                }
        }
    }
}

}  // namespace Icons
