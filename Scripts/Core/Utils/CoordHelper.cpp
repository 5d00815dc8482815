/*
 * Converts between world positions, grid cells, chunk indices and orientations without keeping any
 * state. World positions pass through FloorToInt, so its tolerance decides which cell a value on a
 * border belongs to. The index functions are a pair that must use the same size and axis order,
 * and the orientation tables are a pair that must agree on the yaw of each side.
 */
#include "Scripts/Core/Utils/CoordHelper.h"

#include <cmath>
#include <limits>

#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"

namespace Tolvarin::Utils {

using Core::Utils::GridOrientationType;

int CoordHelper::FloorToInt(float value) {
    // With the tolerance 2.99995 becomes 3, while 2.9998 still becomes 2.
    float f = std::floor(value + _epsilon);
    // Out-of-range input (a broken position) must not be undefined behaviour.
    if (std::isnan(f)) return 0;
    if (f <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The int maximum rounds up to 2147483648 as a float, so the test needs >= to keep that value
    // away from the cast.
    if (f >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

glm::ivec3 CoordHelper::FloorToVector3Int(const glm::vec3& value) {
    return {FloorToInt(value.x), FloorToInt(value.y), FloorToInt(value.z)};
}

std::uint16_t CoordHelper::GetIndexFromCoord(const glm::ivec3& coord, const glm::ivec3& size) {
    // Unsigned arithmetic wraps like the 16-bit result does.
    auto x = static_cast<std::uint32_t>(coord.x), y = static_cast<std::uint32_t>(coord.y);
    auto z = static_cast<std::uint32_t>(coord.z);
    auto sx = static_cast<std::uint32_t>(size.x), sy = static_cast<std::uint32_t>(size.y);
    // x runs fastest, then y, then z: in a 16 x 16 x 16 size, (1, 2, 3) gives 1 + 16 * (2 + 16 *
    // 3) = 801. Nothing checks the bounds, so a coordinate outside the size shares its index with
    // another cell: (16, 0, 0) and (0, 1, 0) both give 16.
    return static_cast<std::uint16_t>(x + sx * (y + sy * z));
}

glm::ivec3 CoordHelper::GetCoordFromIndex(std::uint16_t index, const glm::ivec3& size) {
    if (size.x <= 0 || size.y <= 0) return {0, 0, 0};
    int i = index;
    // For 801 in a 16 x 16 x 16 size: 801 % 16 = 1, 50 % 16 = 2 and 801 / 256 = 3. size.z is not
    // needed, so z is not limited by it.
    return {i % size.x, (i / size.x) % size.y, i / (size.x * size.y)};
}

glm::ivec3 CoordHelper::CalculateChunkGridPosition(const glm::ivec3& gridPosition,
                                                   const Core::Worlds::Data::WorldSettingsData& settings) {
    // With chunks 16 wide, cell 35 lies in chunk 2. Cell -1 gives 0, as cell 5 does, so only
    // non-negative cells keep chunks apart. No axis of the dimension may be 0.
    return gridPosition / settings.ChunkDimension();
}

std::uint16_t CoordHelper::CalculateChunkIndexFromPosition(const glm::ivec3& gridPosition,
                                                           const Core::Worlds::Data::WorldSettingsData& settings) {
    return GetIndexFromCoord(CalculateChunkGridPosition(gridPosition, settings), settings.ChunksCount());
}

// Yaw 0 belongs to Back, the -z side; turning -z by 270 degrees about y gives +x, which is Right.
// ConvertRotationToByte holds the same table in reverse, so the two must change together.
glm::vec3 CoordHelper::ConvertOrientationToRotation(int orientation) {
    switch (orientation) {
        case static_cast<int>(GridOrientationType::Forward): return {0.0f, 180.0f, 0.0f};
        case static_cast<int>(GridOrientationType::Back): return {0.0f, 0.0f, 0.0f};
        case static_cast<int>(GridOrientationType::Right): return {0.0f, 270.0f, 0.0f};
        case static_cast<int>(GridOrientationType::Left): return {0.0f, 90.0f, 0.0f};
        default: return {0.0f, 0.0f, 0.0f};
    }
}

// Only exact angles match: -90 is the same turn as 270 but yields Back, so angles must already lie
// in 0 to 359.
std::uint8_t CoordHelper::ConvertRotationToByte(int rotationY) {
    switch (rotationY) {
        case 90: return static_cast<std::uint8_t>(GridOrientationType::Left);
        case 180: return static_cast<std::uint8_t>(GridOrientationType::Forward);
        case 270: return static_cast<std::uint8_t>(GridOrientationType::Right);
        default: return static_cast<std::uint8_t>(GridOrientationType::Back);
    }
}

std::uint8_t CoordHelper::ConvertRotationToOrientation(const glm::vec3& eulerAngles) {
    // The floor's tolerance lifts 89.99995 to 90 and so to Left, while 89.9 drops to 89 and ends
    // as Back.
    return ConvertRotationToByte(FloorToInt(eulerAngles.y));
}

GridOrientationType CoordHelper::CalculateOrientationFromDirection(const glm::vec3& direction) {
    // angle <= 45 degrees  <=>  dot >= 0 and 2 * dot^2 >= |direction|^2 for a unit axis.
    // Squares instead of acos keep an exact diagonal such as (1, 0, 1) at 45, not a hair above.
    float lengthSquared = direction.x * direction.x + direction.y * direction.y + direction.z * direction.z;
    // The sign is tested separately because squaring loses it; otherwise the opposite direction
    // would pass as well.
    auto within = [lengthSquared](float dot) { return dot >= 0.0f && 2.0f * (dot * dot) >= lengthSquared; };
    // The order settles ties: (1, 0, 1) is 45 degrees from both axes and comes out as Forward.
    if (within(direction.z)) return GridOrientationType::Forward;
    if (within(direction.x)) return GridOrientationType::Right;
    if (within(-direction.z)) return GridOrientationType::Back;
    return GridOrientationType::Left;
}

std::vector<glm::ivec3> CoordHelper::CalculateOccupiedPositions(const glm::ivec3& size, const glm::vec3& initialPosition,
                                                                const glm::quat& rotation) {
    std::vector<glm::ivec3> cells;
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return cells;
    // Each factor is widened before multiplying, so the product is not computed in int; the check
    // above keeps negatives out of the conversion.
    cells.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * static_cast<std::size_t>(size.z));
    // Counting starts at 1 so that no component is 0 and each keeps a clear sign after a quarter
    // turn. A length of 2 gives 1 and 2, which the step below lowers to cells 0 and 1; turned by
    // 180 degrees it gives -1 and -2, already the two cells on the other side of the anchor.
    for (int i = 1; i <= size.x; ++i) {
        for (int j = 1; j <= size.y; ++j) {
            for (int k = 1; k <= size.z; ++k) {
                glm::vec3 v = rotation * glm::vec3(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k));
                for (int axis = 0; axis < 3; ++axis) {
                    if (v[axis] > 0.0f) v[axis] -= 1.0f;
                }
                cells.push_back(FloorToVector3Int(v + initialPosition));
            }
        }
    }
    return cells;
}

}  // namespace Tolvarin::Utils
