// What chests share: the catalogue lookup that knows only real ids, and the drop of
// their stacks when a chest is broken.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Game::Things {

// The catalogue's item of an id, or null for an id it does not know.
const Core::Items::ItemData* KnownItem(std::uint16_t id);

// Slot i's stack (empty ones counted) as a picker at base + (0, 0.2 i, 0), with the
// default reach and no drop physics.
void DropStacks(const std::vector<Core::ItemAmount>& slots, glm::vec3 base);

}  // namespace Tolvarin::Game::Things
