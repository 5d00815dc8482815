/*
 * Builds models as plain lists of parts and turns them into JSON. The makers return single parts
 * with untouched defaults, Turned sets an angle on one, and Ring, Append and Moved work on whole
 * lists. Nothing is rotated here: the angle is only stored with the part and written out by
 * ToJson.
 */
#include "Parts.h"

#include <cmath>

namespace Modeler {

glm::vec4 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// Factors above 1 lighten, with each channel capped at 1; alpha is kept.
glm::vec4 Shade(glm::vec4 c, float f) { return {glm::min(glm::vec3(c) * f, glm::vec3(1.0f)), c.w}; }

Part Box(glm::vec3 from, glm::vec3 to, glm::vec4 color) { return {from, to, color, -1, glm::vec3(0.0f), false}; }

Part TileBox(glm::vec3 from, glm::vec3 to, int tile, glm::vec4 tint) { return {from, to, tint, tile, glm::vec3(0.0f), false}; }

Part Turned(Part p, glm::vec3 degrees) {
    p.rotation = degrees;
    return p;
}

void Ring(Model& m, glm::vec3 centre, float radius, int count, float y0, float y1, float width, float depth, glm::vec4 color,
          int tile, float phase) {
    for (int i = 0; i < count; ++i) {
        const float a = phase + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const float r = glm::radians(a);
        // Angle 0 lies toward +z and the same angle becomes the box's turn about y, so its depth
        // points outward. With radius 0.38 and count 10, box 1 stands at 36 degrees, offset by
        // about (0.22, 0.31). centre.y has no effect on the height.
        const glm::vec3 c = centre + glm::vec3(std::sin(r) * radius, 0.0f, std::cos(r) * radius);
        Part p{{c.x - width * 0.5f, y0, c.z - depth * 0.5f}, {c.x + width * 0.5f, y1, c.z + depth * 0.5f}, color, tile,
               {0.0f, a, 0.0f}, false};
        m.push_back(p);
    }
}

void Append(Model& m, const Model& more) { m.insert(m.end(), more.begin(), more.end()); }

Model Moved(Model m, glm::vec3 by) {
    for (Part& p : m) {
        p.from += by;
        p.to += by;
    }
    return m;
}

namespace {

// Three decimals keep the committed files short and stable.
double Round(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }
nlohmann::json Vec(glm::vec3 v) { return {Round(v.x), Round(v.y), Round(v.z)}; }

}  // namespace

nlohmann::json ToJson(const Model& model) {
    nlohmann::json parts = nlohmann::json::array();
    for (const Part& p : model) {
        nlohmann::json j;
        if (p.wedge) j["Shape"] = "Wedge";
        j["From"] = Vec(p.from);
        j["To"] = Vec(p.to);
        // Shape, Rotation and Tile are left out when they hold their defaults, so a reader must
        // assume those.
        if (p.rotation != glm::vec3(0.0f)) j["Rotation"] = Vec(p.rotation);
        j["Color"] = {Round(p.color.x), Round(p.color.y), Round(p.color.z), Round(p.color.w)};
        if (p.tile >= 0) j["Tile"] = p.tile;
        parts.push_back(j);
    }
    return {{"$type", "ItemModelData"}, {"Parts", parts}};
}

}  // namespace Modeler
