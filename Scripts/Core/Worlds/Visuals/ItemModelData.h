// A low-poly item model as data: boxes and wedges, each textured with an atlas tile
// or painted a flat colour, built into a mesh whose sub-meshes are the tiled parts
// (drawn with the block atlas), the painted parts, and the whole model (for one-pass
// tints and glows). Models live at "Models/Items/<item Name>.json".
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"

namespace Engine { class Mesh; }
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }

namespace Tolvarin::Core::Worlds {

enum class ItemModelShape { Box, Wedge };

struct ItemModelPart {
    // A wedge keeps the box's bottom and back (the From.z side) and slopes from the
    // top of the back to the bottom of the front.
    ItemModelShape Shape = ItemModelShape::Box;
    glm::vec3 From{0.0f};
    glm::vec3 To{1.0f};
    glm::vec3 Rotation{0.0f};  // degrees about the part's centre
    glm::vec4 Color{1.0f};     // the flat colour, or the tint of the tile
    int Tile = -1;             // atlas tile, -1 for a flat colour

    void Read(const Engine::AssetReader& r);
};

class ItemModelData : public Engine::DataAsset {
public:
    static constexpr const char* Folder = "Models/Items/";
    static std::string PathFor(const std::string& itemName) { return Folder + itemName + ".json"; }

    std::vector<ItemModelPart> Parts;

    void Read(const Engine::AssetReader& r) override;
    // Fills mesh with the model: sub-mesh 0 the tiled parts, 1 the flat ones, 2 all of it.
    void BuildMesh(Engine::Mesh& mesh, const Blocks::WorldBlockSettingsData& atlas) const;
    // The box around every part, in model space.
    void Bounds(glm::vec3& min, glm::vec3& max) const;
};

}  // namespace Tolvarin::Core::Worlds
