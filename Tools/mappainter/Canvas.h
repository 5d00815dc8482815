// A small RGBA raster for the map painter: blended discs, polygons, thick lines and
// value noise, all deterministic.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace MapPaint {

glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);

class Canvas {
public:
    Canvas(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w * h), glm::vec4(0.0f)) {}
    int width, height;
    std::vector<glm::vec4> px;  // straight alpha, rows from the top

    glm::vec4& at(int x, int y) { return px[static_cast<std::size_t>(y * width + x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Blend(int x, int y, glm::vec4 c);
    void Disc(glm::vec2 centre, float radius, glm::vec4 c);
    void Ring(glm::vec2 centre, float radius, float thickness, glm::vec4 c);
    void Line(glm::vec2 a, glm::vec2 b, float thickness, glm::vec4 c);
    void Polygon(const std::vector<glm::vec2>& points, glm::vec4 c);
    std::vector<std::uint8_t> Bytes() const;
};

// Smooth value noise in 0..1, the same on every machine.
float Noise(glm::vec2 p, std::uint32_t seed);
float Fbm(glm::vec2 p, std::uint32_t seed, int octaves = 4);
std::uint32_t Seed(const char* text);

}  // namespace MapPaint
