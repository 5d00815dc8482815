// The voxel grid's arithmetic: the cell of a world position, 16-bit cell and chunk
// indices, chunk coordinates, and the orientation byte of placed blocks and things.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/Core/Utils/GridOrientationType.h"

namespace Tolvarin::Core::Worlds::Data { class WorldSettingsData; }

namespace Tolvarin::Utils {

class CoordHelper {
public:
    // A coordinate a hair below a whole number counts as that number.
    static constexpr float _epsilon = 0.0001f;
    static constexpr float ORIENTATION_CHECK_ANGLE = 45.0f;

    // floor(value + 0.0001).
    static int FloorToInt(float value);
    // The cell of a world position.
    static glm::ivec3 FloorToVector3Int(const glm::vec3& value);

    // x + size.x * (y + size.y * z), kept to its low 16 bits.
    static std::uint16_t GetIndexFromCoord(const glm::ivec3& coord, const glm::ivec3& size);
    // The inverse of GetIndexFromCoord; (0, 0, 0) for a size with an empty axis.
    static glm::ivec3 GetCoordFromIndex(std::uint16_t index, const glm::ivec3& size);

    // The chunk holding a cell: divided by ChunkDimension, truncating toward zero.
    static glm::ivec3 CalculateChunkGridPosition(const glm::ivec3& gridPosition,
                                                 const Core::Worlds::Data::WorldSettingsData& settings);
    static std::uint16_t CalculateChunkIndexFromPosition(const glm::ivec3& gridPosition,
                                                         const Core::Worlds::Data::WorldSettingsData& settings);

    // Euler angles (0, yaw, 0) of an orientation byte; (0, 0, 0) outside 0..3.
    static glm::vec3 ConvertOrientationToRotation(int orientation);
    // 90 -> Left, 180 -> Forward, 270 -> Right, anything else -> Back.
    static std::uint8_t ConvertRotationToByte(int rotationY);
    static std::uint8_t ConvertRotationToOrientation(const glm::vec3& eulerAngles);

    // The axis within 45 degrees of the direction, tested forward, right, back;
    // otherwise Left. A zero direction is Forward.
    static Core::Utils::GridOrientationType CalculateOrientationFromDirection(const glm::vec3& direction);

    // The cells a thing of this size covers from its anchor cell when rotated by a
    // multiple of 90 degrees about the vertical axis, in x, y, z loop order.
    static std::vector<glm::ivec3> CalculateOccupiedPositions(const glm::ivec3& size, const glm::vec3& initialPosition,
                                                              const glm::quat& rotation);
};

}  // namespace Tolvarin::Utils
