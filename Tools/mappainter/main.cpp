// Paints the travel screen's pictures into Assets/UI/Travel: the sea chart with the
// islands' shallows and the sailing routes at their map places (read from the island
// assets), one drawing per island and its veiled twin, the boat mark and an icon per
// boat level.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Engine/Platform/ImageFile.h"

namespace fs = std::filesystem;
using MapPaint::Canvas;
using MapPaint::Hex;

namespace {

constexpr int MapWidth = 1024, MapHeight = 640, IslandSize = 192;

// The name doubles as the output file name and the noise seed of the coastline, so renaming an
// island also reshapes it. The position is in picture pixels from the chart's centre, and
// discovery sets the order of the routes.
struct Island {
    std::string name;
    glm::vec2 position{0.0f};
    int discovery = 0;
};

// A PNG that cannot be written is reported and returned as false, so main can carry on with the
// other pictures. A folder that cannot be made throws from create_directories instead.
bool Write(const Canvas& canvas, const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::string error;
    if (!Engine::WritePng(path.string(), canvas.Bytes(), canvas.width, canvas.height, &error)) {
        std::fprintf(stderr, "mappainter: %s not written: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool ReadJson(const fs::path& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions switched off, malformed text gives a discarded value, so a missing file and
    // a broken one both come back as false.
    out = nlohmann::json::parse(in, nullptr, false);
    return !out.is_discarded();
}

// Map place (centre origin, y up) to picture pixels.
glm::vec2 ToPixels(glm::vec2 p) { return {MapWidth * 0.5f + p.x, MapHeight * 0.5f - p.y}; }

// The island's land height at a pixel of its drawing: above 0.25 is land.
float Land(const std::string& name, glm::vec2 pixel) {
    // The scale puts the middle of each side at 96 / 107.52 = 0.89 from the centre. Where the
    // noise is at 0.5 the height is 1 minus the distance, so the shore at 0.25 lies 0.75 * 107.52
    // = about 81 pixels out, inside the 96-pixel half width.
    const glm::vec2 p = (pixel - glm::vec2(IslandSize * 0.5f)) / (IslandSize * 0.56f);
    // The seed depends on the name alone, so PaintIsland and PaintVeiled get the same coastline.
    const std::uint32_t seed = MapPaint::Seed(name.c_str());
    return 1.0f - glm::length(p) + 0.55f * (MapPaint::Fbm(p * 1.8f + 5.0f, seed) - 0.5f);
}

float Rand(std::uint32_t& state) {
    // A linear congruential step that relies on unsigned wrap-around. The upper 24 bits fit a
    // float exactly, which keeps the result in 0 to just below 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / static_cast<float>(1u << 24);
}

// Picture y runs downward, so negative offsets go up. For a palm the given point is the crown,
// with the trunk hanging below it. A kind other than pine or palm gets the round tree.
void Tree(Canvas& c, glm::vec2 at, const std::string& kind) {
    if (kind == "pine") {
        c.Polygon({at + glm::vec2(0, -9), at + glm::vec2(6, 5), at + glm::vec2(-6, 5)}, Hex(0x1f4d2b));
        c.Polygon({at + glm::vec2(0, -9), at + glm::vec2(6, 5), at + glm::vec2(1, 5)}, Hex(0x2d6a3a));
    } else if (kind == "palm") {
        c.Line(at, at + glm::vec2(2, 7), 2.0f, Hex(0x7a5230));
        for (int i = 0; i < 5; ++i) {
            // 1.2566 is a fifth of a full turn, which spreads the five fronds evenly.
            const float a = i * 1.2566f + 0.3f;
            c.Line(at, at + glm::vec2(std::cos(a), std::sin(a)) * 8.0f, 2.5f, Hex(0x3f8f3a));
        }
    } else {
        c.Disc(at, 6.0f, Hex(0x2f6b34));
        c.Disc(at + glm::vec2(-1.5f, -1.5f), 3.0f, Hex(0x4c9a47));
    }
}

struct IslandStyle {
    std::string tree = "round";
    glm::vec4 grass = Hex(0x6fae4f);
    bool peak = false;
    bool driftwood = false;
};

IslandStyle StyleOf(const std::string& name) {
    IslandStyle s;
    // The comma joins both assignments into the one statement the if governs; a semicolon there
    // would set the grass whatever the name. Names not listed keep the defaults.
    if (name == "PalmCove") s.tree = "palm", s.grass = Hex(0x86bd55);
    if (name == "Windward") s.tree = "pine", s.grass = Hex(0x5d9a52);
    if (name == "Driftwood") s.driftwood = true, s.grass = Hex(0x93b662);
    if (name == "Emberpeak") s.peak = true, s.grass = Hex(0x7b9a4a);
    return s;
}

Canvas PaintIsland(const std::string& name) {
    Canvas c(IslandSize, IslandSize);
    const IslandStyle style = StyleOf(name);
    for (int y = 0; y < IslandSize; ++y)
        for (int x = 0; x < IslandSize; ++x) {
            const float h = Land(name, {x + 0.5f, y + 0.5f});
            if (h > 0.25f) {
                // Later tests overwrite earlier ones, so the bands must stay in rising order. On a
                // peak, h = 0.8 turns from sand to grass to the first rock colour and ends as the
                // darker rock of the 0.78 test.
                glm::vec4 col = Hex(0xe8d29a);                          // sand
                if (h > 0.27f && h < 0.29f) col = Hex(0x5a4630);          // the chart's ink rim
                if (h > 0.36f) col = style.grass * (0.9f + 0.2f * MapPaint::Noise({x * 0.15f, y * 0.15f}, 7));
                if (style.peak && h > 0.62f) col = Hex(0x7d6a58);
                if (style.peak && h > 0.78f) col = Hex(0x5b4a3e);
                if (style.peak && h > 0.86f) col = Hex(0xd9542b);
                // The grass tint scales alpha along with the colour, so alpha is set back to 1
                // before blending.
                col.w = 1.0f;
                c.Blend(x, y, col);
            }
        }
    std::uint32_t rng = MapPaint::Seed(name.c_str());
    // The height tests come before the chance draws and can skip them, so changing a threshold
    // also moves whatever is placed later in the loop.
    for (int i = 0; i < 400; ++i) {
        const glm::vec2 at(Rand(rng) * IslandSize, Rand(rng) * IslandSize);
        const float h = Land(name, at);
        // Trees start above the grass line at 0.36 and on a peak stop at 0.58, short of the rock
        // at 0.62. Driftwood keeps to the beach, below 0.34.
        if (h > 0.42f && (!style.peak || h < 0.58f) && Rand(rng) < 0.5f) Tree(c, at, style.tree);
        if (style.driftwood && h > 0.25f && h < 0.34f && Rand(rng) < 0.25f) {
            const float a = Rand(rng) * 3.14f;
            c.Line(at, at + glm::vec2(std::cos(a), std::sin(a)) * 10.0f, 3.0f, Hex(0x8a6a48));
        }
    }
    if (style.peak) c.Disc({IslandSize * 0.5f, IslandSize * 0.47f}, 5.0f, Hex(0xffb347, 0.9f));
    return c;
}

// The unexplored island: its outline under the chart's fog, with a question mark.
Canvas PaintVeiled(const std::string& name) {
    Canvas c(IslandSize, IslandSize);
    for (int y = 0; y < IslandSize; ++y)
        for (int x = 0; x < IslandSize; ++x) {
            const float h = Land(name, {x + 0.5f, y + 0.5f});
            // The cut is lower than the 0.25 of the real island, so the silhouette is slightly
            // larger; the strip from 0.22 to 0.26 becomes its grey outline.
            if (h <= 0.22f) continue;
            const float fog = MapPaint::Fbm({x * 0.05f, y * 0.05f}, 99);
            glm::vec4 col = glm::mix(Hex(0xc9ccd1), Hex(0xeef0f2), fog);
            if (h < 0.26f) col = Hex(0x6f7379);
            if ((x + y) % 9 == 0 && h > 0.3f) col = glm::mix(col, Hex(0x9aa0a8), 0.6f);  // hatching
            c.Blend(x, y, col);
        }
    const glm::vec2 m(IslandSize * 0.5f, IslandSize * 0.5f);
    // The hook of the question mark is 25 discs along an arc from 3.5 down to -0.58 radians: from
    // the left, over the top, to the right. A step is 18 * 0.17 = about 3 pixels, so discs of
    // radius 5 merge into one stroke.
    for (int i = 0; i <= 24; ++i) {
        const float a = 3.5f - i * 0.17f;
        c.Disc(m + glm::vec2(std::cos(a), -std::sin(a)) * 18.0f + glm::vec2(0, -14), 5.0f, Hex(0x4a4f57));
    }
    c.Line(m + glm::vec2(0, 4), m + glm::vec2(0, 16), 10.0f, Hex(0x4a4f57));
    c.Disc(m + glm::vec2(0, 30), 6.0f, Hex(0x4a4f57));
    return c;
}

// The layers go from the sea up to the frame. The frame overwrites pixels instead of blending, so
// it has to come last to cover whatever reaches the border.
Canvas PaintMap(const std::vector<Island>& islands) {
    Canvas c(MapWidth, MapHeight);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            glm::vec2 p(x, y);
            float shallow = 0.0f;
            for (const Island& island : islands) {
                const float d = glm::length(p - ToPixels(island.position));
                // The strongest island wins, so overlapping shallows do not add up. With noise at
                // 0.5 the reach is 170 pixels: at distance 75 shallow is 0.56, and the colour
                // below moves 0.45 of the way to the light tone.
                shallow = std::max(shallow, 1.0f - d / (150.0f + 40.0f * MapPaint::Fbm(p * 0.02f, 3)));
            }
            const float n = MapPaint::Fbm(p * 0.006f, 11);
            glm::vec4 col = glm::mix(Hex(0x2b6286), Hex(0x3d84a8), n);
            col = glm::mix(col, Hex(0x7cc3c9), std::clamp(shallow, 0.0f, 1.0f) * 0.8f);
            if (x % 128 == 0 || y % 128 == 0) col = glm::mix(col, Hex(0xe9dcb8), 0.18f);  // chart grid
            col.w = 1.0f;
            c.at(x, y) = col;
        }
    // Waves: small arcs over the open water.
    std::uint32_t rng = 4242;
    for (int i = 0; i < 160; ++i) {
        // The 40-pixel margin keeps the waves clear of the 24-pixel frame.
        const glm::vec2 at(40 + Rand(rng) * (MapWidth - 80), 40 + Rand(rng) * (MapHeight - 80));
        bool nearIsland = false;
        for (const Island& island : islands) nearIsland |= glm::length(at - ToPixels(island.position)) < 120.0f;
        if (nearIsland) continue;
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s < 8; ++s) {
                const float a = 0.6f + s * 0.25f;
                c.Disc(at + glm::vec2(k * 12.0f + std::cos(a) * 6.0f, -std::sin(a) * 4.0f), 1.1f, Hex(0xd9eef2, 0.55f));
            }
    }
    // The routes, island to island by boat level, in dashes.
    std::vector<Island> byLevel = islands;
    // Sorting a copy leaves the caller's order alone. The loop below starts at 1, so fewer than
    // two islands give no route.
    std::sort(byLevel.begin(), byLevel.end(), [](const Island& a, const Island& b) { return a.discovery < b.discovery; });
    for (std::size_t i = 1; i < byLevel.size(); ++i) {
        const glm::vec2 a = ToPixels(byLevel[i - 1].position), b = ToPixels(byLevel[i].position);
        // The control point sits sideways from the middle by 0.15 of the distance, and the curve
        // bows half as far: for islands 200 pixels apart, 30 and 15 pixels.
        const glm::vec2 mid = (a + b) * 0.5f + glm::vec2(-(b - a).y, (b - a).x) * 0.15f;
        // Stepping by two leaves a gap as long as the dash in t. The range from 0.18 to about 0.8
        // keeps the line away from the islands at both ends.
        for (int s = 0; s < 40; s += 2) {
            auto bez = [&](float t) { return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * mid + t * t * b; };
            const float t0 = 0.18f + 0.64f * s / 40.0f, t1 = 0.18f + 0.64f * (s + 1) / 40.0f;
            c.Line(bez(t0), bez(t1), 3.0f, Hex(0x5a3d22, 0.8f));
        }
    }
    // The compass rose.
    const glm::vec2 rose(96, 96);
    c.Ring(rose, 46, 3, Hex(0x5a3d22, 0.9f));
    c.Ring(rose, 38, 1.5f, Hex(0xe9dcb8, 0.9f));
    for (int i = 0; i < 4; ++i) {
        const float a = i * 1.5708f;
        const glm::vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
        // With y downward, i = 3 (270 degrees) points up the picture, so the red point is north.
        c.Polygon({rose + dir * 52.0f, rose + side * 9.0f, rose - side * 9.0f}, i == 3 ? Hex(0xb8322a) : Hex(0xe9dcb8));
        c.Polygon({rose + dir * 52.0f, rose + side * 9.0f, rose}, Hex(0x5a3d22, 0.6f));
    }
    c.Disc(rose, 6, Hex(0x5a3d22));
    // A parchment frame with an ink line inside.
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            // Distance to the nearest border, 0 on the outermost pixels: parchment up to 19, ink
            // from 20 to 23, and a thin line at 3 and 4 painted over the parchment.
            const int edge = std::min(std::min(x, y), std::min(MapWidth - 1 - x, MapHeight - 1 - y));
            if (edge < 20) c.at(x, y) = glm::mix(Hex(0xd8c596), Hex(0xeadbb2), MapPaint::Fbm({x * 0.05f, y * 0.05f}, 5));
            if (edge >= 20 && edge < 24) c.at(x, y) = Hex(0x5a3d22);
            if (edge == 3 || edge == 4) c.at(x, y) = Hex(0x8a6a48);
        }
    return c;
}

void Hull(Canvas& c, glm::vec2 o, float w, float h, glm::vec4 col) {
    c.Polygon({o + glm::vec2(-w * 0.5f, 0), o + glm::vec2(w * 0.5f, 0), o + glm::vec2(w * 0.36f, h), o + glm::vec2(-w * 0.4f, h)}, col);
}

void Sail(Canvas& c, glm::vec2 foot, float height) {
    c.Line(foot, foot + glm::vec2(0, -height), 4.0f, Hex(0x6b4a2c));
    c.Polygon({foot + glm::vec2(3, -height + 4), foot + glm::vec2(3 + height * 0.55f, -8), foot + glm::vec2(3, -8)}, Hex(0xf3ecd8));
    c.Polygon({foot + glm::vec2(-3, -height + 10), foot + glm::vec2(-3, -10), foot + glm::vec2(-3 - height * 0.35f, -10)}, Hex(0xe2d9c0));
}

void Water(Canvas& c, float y) {
    for (int x = 6; x < c.width - 6; ++x) c.Disc({x + 0.5f, y + 2.0f * std::sin(x * 0.25f)}, 2.0f, Hex(0x3d84a8, 0.9f));
}

// A level name not tested here falls through to the full boat, so a new level needs its own
// branch. Water is painted before the hull or logs so that they sit in front of it.
Canvas PaintLevel(const std::string& level) {
    Canvas c(128, 128);
    c.Disc({64, 64}, 60, Hex(0xe9dcb8, 0.95f));
    c.Ring({64, 64}, 60, 4, Hex(0x5a3d22));
    if (level == "Wreck") {
        c.Polygon({{24, 84}, {104, 76}, {96, 96}, {34, 100}}, Hex(0x6d5846));
        c.Line({40, 84}, {52, 60}, 5, Hex(0x8a6a48));
        c.Line({70, 80}, {84, 66}, 4, Hex(0x8a6a48));
        c.Line({58, 82}, {60, 52}, 4, Hex(0x4a3a2e));
        // Adding 0.0f makes x a float, since braces reject a narrowing int variable.
        for (int x = 30; x < 100; x += 12) c.Disc({x + 0.0f, 100}, 3, Hex(0xd8c596));
    } else if (level == "Raft" || level == "RaftWithSail") {
        Water(c, 92);
        for (int i = 0; i < 5; ++i) c.Disc({32.0f + i * 16, 84}, 8, Hex(i % 2 ? 0x8a6a48 : 0x7a5a38));
        c.Line({26, 80}, {102, 80}, 3, Hex(0xc7a86a));
        if (level == "RaftWithSail") Sail(c, {64, 76}, 52);
    } else {
        Water(c, 92);
        Hull(c, {64, 78}, 86, 16, Hex(0x7a5230));
        c.Line({22, 78}, {106, 78}, 3, Hex(0x4a3422));
        Sail(c, {64, 78}, 60);
        c.Polygon({{64, 18}, {80, 22}, {64, 26}}, Hex(0xb8322a));
    }
    return c;
}

Canvas PaintBoatMark() {
    Canvas c(64, 64);
    c.Disc({32, 32}, 29, Hex(0xf7efd9, 0.95f));
    c.Ring({32, 32}, 29, 3, Hex(0x5a3d22));
    Hull(c, {32, 42}, 36, 9, Hex(0x7a5230));
    Sail(c, {32, 42}, 28);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path(MAPPAINTER_DEFAULT_ASSETS);
    nlohmann::json catalogue;
    if (!ReadJson(assets / "Data/World/Islands/AllIslands.json", catalogue)) {
        std::fprintf(stderr, "mappainter: the island catalogue cannot be read\n");
        return 1;
    }
    std::vector<std::string> paths;
    if (catalogue.contains("DefaultIsland")) paths.push_back(catalogue["DefaultIsland"].get<std::string>());
    for (const auto& p : catalogue.value("Islands", nlohmann::json::array())) paths.push_back(p.get<std::string>());
    std::vector<Island> islands;
    // The island files are read before the first picture is written, because the chart needs the
    // full list; one unreadable file ends the run with nothing painted.
    for (const std::string& path : paths) {
        nlohmann::json data;
        if (!ReadJson(assets / "Data" / path, data)) {
            std::fprintf(stderr, "mappainter: %s cannot be read\n", path.c_str());
            return 1;
        }
        Island island;
        island.name = data.value("WorldName", "Island");
        const auto& map = data.value("TravelMapData", nlohmann::json::object());
        // An island without a position stays at the centre of the chart.
        if (map.contains("Position")) island.position = {map["Position"][0].get<float>(), map["Position"][1].get<float>()};
        island.discovery = map.value("DiscoveryType", 0);
        islands.push_back(island);
    }
    const fs::path out = assets / "UI/Travel";
    // The &= below still runs its right side after a failure, so one bad file does not stop the
    // rest but does turn the exit code to 1.
    bool ok = Write(PaintMap(islands), out / "Map.png");
    for (const Island& island : islands) {
        ok &= Write(PaintIsland(island.name), out / ("Island" + island.name + ".png"));
        ok &= Write(PaintVeiled(island.name), out / ("Island" + island.name + "Veiled.png"));
    }
    for (const char* level : {"Wreck", "Raft", "RaftWithSail", "Boat"}) ok &= Write(PaintLevel(level), out / (std::string("Boat") + level + ".png"));
    ok &= Write(PaintBoatMark(), out / "BoatMark.png");
    std::printf("mappainter: %zu islands painted into %s\n", islands.size(), out.c_str());
    return ok ? 0 : 1;
}
