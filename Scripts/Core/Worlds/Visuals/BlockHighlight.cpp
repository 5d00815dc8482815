/*
 * Places the frame on a grid cell, using the cell's integer coordinates as the position.
 */
#include "Scripts/Core/Worlds/Visuals/BlockHighlight.h"

#include "Engine/Core/GameObject.h"

namespace Tolvarin::Core::Worlds {

void BlockHighlight::ShowAt(const glm::ivec3& cell) {
    transform().SetPosition(glm::vec3(cell));
    Show();
}

}  // namespace Tolvarin::Core::Worlds
