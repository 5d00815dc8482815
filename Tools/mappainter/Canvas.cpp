/*
 * Paints soft-edged shapes into a float RGBA raster and supplies repeatable noise for textures.
 * Each shape walks the pixels of its bounding box, works out how much of a pixel it covers, scales
 * the colour's alpha by that share and passes it to one blending routine, so later shapes lie over
 * earlier ones. The raster becomes 8-bit data only at the end, which keeps rounding errors from
 * piling up. The noise functions share no state with the canvas; their results depend on the
 * arguments alone.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace MapPaint {

// Takes 0xRRGGBB with the alpha given separately: 0xff8000 becomes 1, 0.502 and 0.
glm::vec4 Hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// Normal "over" blending for straight alpha. The weighted colours are divided by the new alpha, so
// half-opaque red on a clear pixel stays pure red with alpha 0.5 and does not darken.
void Canvas::Blend(int x, int y, glm::vec4 c) {
    // Disc, Ring and Line do not clip their loops and rely on this test when a shape reaches past
    // the canvas.
    if (!Inside(x, y) || c.w <= 0.0f) return;
    glm::vec4& d = at(x, y);
    const float a = c.w + d.w * (1.0f - c.w);
    if (a <= 0.0f) return;
    const glm::vec3 rgb = (glm::vec3(c) * c.w + glm::vec3(d) * d.w * (1.0f - c.w)) / a;
    d = glm::vec4(rgb, a);
}

void Canvas::Disc(glm::vec2 centre, float radius, glm::vec4 c) {
    for (int y = static_cast<int>(centre.y - radius - 1); y <= static_cast<int>(centre.y + radius + 1); ++y)
        for (int x = static_cast<int>(centre.x - radius - 1); x <= static_cast<int>(centre.x + radius + 1); ++x) {
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre);
            // The edge fades over one pixel: with radius 5 a pixel centre 4.5 away is fully
            // covered, one at 5 half and one at 5.5 not at all.
            const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0.0f) Blend(x, y, glm::vec4(glm::vec3(c), c.w * cover));
        }
}

void Canvas::Ring(glm::vec2 centre, float radius, float thickness, glm::vec4 c) {
    for (int y = static_cast<int>(centre.y - radius - thickness - 1); y <= static_cast<int>(centre.y + radius + thickness + 1); ++y)
        for (int x = static_cast<int>(centre.x - radius - thickness - 1); x <= static_cast<int>(centre.x + radius + thickness + 1); ++x) {
            // The radius is that of the band's middle line. Radius 10 with thickness 4 is solid
            // from 8.5 to 11.5 and gone at 7.5 and 12.5.
            const float d = std::abs(glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) - radius);
            const float cover = std::clamp(thickness * 0.5f - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0.0f) Blend(x, y, glm::vec4(glm::vec3(c), c.w * cover));
        }
}

void Canvas::Line(glm::vec2 a, glm::vec2 b, float thickness, glm::vec4 c) {
    const glm::vec2 lo = glm::min(a, b) - thickness - 1.0f, hi = glm::max(a, b) + thickness + 1.0f;
    const glm::vec2 ab = b - a;
    // The lower limit avoids a division by zero when both ends are the same point; t is then 0 and
    // the line becomes a round dot.
    const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            // Clamping t makes the nearest point stay on the segment, which gives the line round
            // ends.
            const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
            const float d = glm::length(p - (a + ab * t));
            const float cover = std::clamp(thickness * 0.5f - d + 0.5f, 0.0f, 1.0f);
            if (cover > 0.0f) Blend(x, y, glm::vec4(glm::vec3(c), c.w * cover));
        }
}

void Canvas::Polygon(const std::vector<glm::vec2>& points, glm::vec4 c) {
    if (points.size() < 3) return;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Clipped to the canvas here, since each pixel costs four tests against all edges.
    for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(height - 1, static_cast<int>(hi.y) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(width - 1, static_cast<int>(hi.x) + 1); ++x) {
            // Four samples a pixel for soft edges.
            int inside = 0;
            for (int s = 0; s < 4; ++s) {
                const glm::vec2 p(x + 0.25f + 0.5f * (s & 1), y + 0.25f + 0.5f * (s >> 1));
                bool in = false;
                // j trails i and starts at the last point, so the outline closes by itself and the
                // first point need not be repeated.
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const glm::vec2 a = points[i], b = points[j];
                    // Even-odd rule: each edge crossed to the right of the sample flips the state,
                    // so overlapping parts of an outline become holes. The first test also rejects
                    // level edges, which keeps the division away from zero.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
                }
                inside += in;
            }
            if (inside) Blend(x, y, glm::vec4(glm::vec3(c), c.w * inside / 4.0f));
        }
}

// Four bytes a pixel in the order red, green, blue, alpha. Values are clamped before rounding, so
// 0.5 gives 128 and anything above 1 gives 255.
std::vector<std::uint8_t> Canvas::Bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(px.size() * 4);
    for (const glm::vec4& p : px)
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(p[i], 0.0f, 1.0f) * 255.0f)));
    return out;
}

namespace {

// Unsigned arithmetic wraps by definition, so negative coordinates work too. The low 24 bits fit a
// float exactly and give 0 to 1, both ends included.
float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

float Noise(glm::vec2 p, std::uint32_t seed) {
    // floor, not a plain cast, so that -0.3 belongs to cell -1 with fraction 0.7; a cast would
    // give cell 0 and break the pattern at the axes.
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const float fx = p.x - x, fy = p.y - y;
    // This curve is flat at 0 and 1, so no creases show along the cell borders.
    const float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    const float a = Hash(x, y, seed), b = Hash(x + 1, y, seed), c = Hash(x, y + 1, seed), d = Hash(x + 1, y + 1, seed);
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

float Fbm(glm::vec2 p, std::uint32_t seed, int octaves) {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(p, seed + static_cast<std::uint32_t>(i) * 17u) * amp;
        norm += amp;
        p *= 2.03f;
        amp *= 0.5f;
    }
    // Dividing by the summed weights, 0.9375 for four octaves, brings the result back to 0..1. At
    // least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

// A 32-bit FNV-1a hash, so the same text yields the same seed on each run. Multiplying after each
// character makes the order of the letters count.
std::uint32_t Seed(const char* text) {
    std::uint32_t h = 2166136261u;
    for (; *text; ++text) h = (h ^ static_cast<std::uint8_t>(*text)) * 16777619u;
    return h;
}

}  // namespace MapPaint
