// A character's portrait: the head and shoulders of its model seen from the front,
// painted back to front on a round backdrop.
#pragma once

#include <cstdint>
#include <vector>

#include "Parts.h"

namespace Modeler {

constexpr int PortraitSize = 128;

// PortraitSize x PortraitSize RGBA pixels, rows from the top.
std::vector<std::uint8_t> Portrait(const Model& model, glm::vec4 backdrop);

}  // namespace Modeler
