// The enemies' icons, for the quest screens' defeat objectives: each enemy model's
// boxes at rest, turned so its face shows, in the icons' isometric view.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Iso.h"

namespace Icons {

// One icon per model in Data/Enemies/Models (animation sets skipped), named after it.
std::vector<std::pair<std::string, Image>> PaintEnemyIcons(const std::filesystem::path& assets, int size);

}  // namespace Icons
