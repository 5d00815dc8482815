/*
 * Keeps the table of quality levels and clamps the chosen index, so that looking up its scale
 * stays within the table.
 */
#include "Engine/Rendering/QualitySettings.h"

#include <algorithm>

namespace Engine {

const std::vector<QualitySettings::Level>& QualitySettings::levels() {
    static const std::vector<Level> table{{"Low", 0.5f}, {"Medium", 0.7f}, {"High", 0.85f}, {"Ultra", 1.0f}};
    return table;
}

void QualitySettings::SetQualityLevel(int index) { s_level = std::clamp(index, 0, HighestLevel()); }

}  // namespace Engine
