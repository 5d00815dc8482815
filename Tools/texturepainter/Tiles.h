// The block tiles in atlas order and the dig-crack stages.
#pragma once

#include <string>
#include <vector>

#include "Painter.h"

namespace Painter {

struct NamedTile {
    std::string name;
    Tile tile;
};

// In atlas order: entry i is tile i (column i % 8, row i / 8 from the top).
std::vector<NamedTile> PaintBlockTiles();

struct CrackStage {
    Tile colour;  // dark cracks over transparency
    Tile height;  // grey: white is the surface, dark the crack floor
    Tile normal;  // tangent-space normals from the height
};
// Stage 0 is undamaged (empty); the last is nearly broken.
std::vector<CrackStage> PaintCrackStages(int count);

}  // namespace Painter
