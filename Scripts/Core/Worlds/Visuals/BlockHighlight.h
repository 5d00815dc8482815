// The frame drawn around the aimed cell. Starts hidden.
#pragma once

#include <glm/glm.hpp>

#include "Scripts/Core/Worlds/Visuals/OverlayCube.h"

namespace Tolvarin::Core::Worlds {

class BlockHighlight : public OverlayCube {
public:
    glm::ivec3 DefaultGridPosition{0};

    // Moves the frame to the cell's corner and shows it.
    void ShowAt(const glm::ivec3& cell);
};

}  // namespace Tolvarin::Core::Worlds
