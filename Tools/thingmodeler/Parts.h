// The building blocks of a model: boxes and wedges, flat colours or atlas tiles,
// and the shapes made of them (rings of boxes for round things).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Modeler {

// Atlas tiles the models use (Assets/Textures/blocks_atlas.json).
enum Tile { Cobble = 4, LogSide = 8, LogTop = 9, Planks = 10, Leaves = 11, BirchLog = 12, Bricks = 29,
            StoneBricks = 30, MossyCobble = 31, WoolWhite = 41, WoolRed = 42, WoolBlue = 43, WoolYellow = 44 };

struct Part {
    glm::vec3 from, to;
    glm::vec4 color{1.0f};
    int tile = -1;
    glm::vec3 rotation{0.0f};
    bool wedge = false;
};

using Model = std::vector<Part>;

glm::vec4 Hex(unsigned rgb);
glm::vec4 Shade(glm::vec4 c, float f);
Part Box(glm::vec3 from, glm::vec3 to, glm::vec4 color);
Part TileBox(glm::vec3 from, glm::vec3 to, int tile, glm::vec4 tint = glm::vec4(1.0f));
// A part turned about its centre (degrees).
Part Turned(Part p, glm::vec3 degrees);
// count boxes standing on a circle round centre (on the floor at y0..y1), each
// width wide and depth thick, turned to face outward.
void Ring(Model& m, glm::vec3 centre, float radius, int count, float y0, float y1, float width, float depth, glm::vec4 color,
          int tile = -1, float phase = 0.0f);
void Append(Model& m, const Model& more);
Model Moved(Model m, glm::vec3 by);
nlohmann::json ToJson(const Model& model);

}  // namespace Modeler
