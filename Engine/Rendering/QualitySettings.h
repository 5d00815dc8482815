// The engine's graphics quality levels, lowest first. A level scales how far the
// world is drawn: layer cull distances and fog together, so the edge stays misty.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
public:
    struct Level {
        std::string name;
        float drawDistanceScale = 1.0f;
    };

    static const std::vector<Level>& levels();
    static int GetQualityLevel() { return s_level; }
    // Out-of-range levels are clamped to the table.
    static void SetQualityLevel(int index);
    static int HighestLevel() { return static_cast<int>(levels().size()) - 1; }
    static float drawDistanceScale() { return levels()[static_cast<std::size_t>(s_level)].drawDistanceScale; }

private:
    static inline int s_level = 3;  // the full distance until the game picks a level
};

}  // namespace Engine
