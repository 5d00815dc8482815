/*
 * Checks the conversions between positions, grid cells, chunk indices and quarter-turn
 * orientations. Flat indices run along x first, then y, then z, and are kept to 16 bits. The chunk
 * test also needs loaded world settings, since the size and number of chunks come from there.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Tests/Core/Worlds/WorldSettingsFixture.h"

using Tolvarin::Core::Utils::GridOrientationType;
using Tolvarin::Utils::CoordHelper;

namespace {

TEST(CoordHelperTest, FloorToIntBiasesAHairUpward) {
    struct Case {
        float value;
        int cell;
    };
    // The inputs bracket the bias: -0.00005 reaches 0 while -0.0002 still falls to -1. Values
    // beyond int saturate, so 1e20 gives 2147483647. The minimum is written as a subtraction
    // because 2147483648 does not fit in an int.
    for (Case c : {Case{2.99995f, 3}, Case{-0.00005f, 0}, Case{-0.0002f, -1}, Case{-0.5f, -1}, Case{0.0f, 0},
                   Case{3.5f, 3}, Case{-3.0f, -3}, Case{1e20f, 2147483647}, Case{-1e20f, -2147483647 - 1}}) {
        EXPECT_EQ(CoordHelper::FloorToInt(c.value), c.cell) << c.value;
    }
    EXPECT_EQ(CoordHelper::FloorToVector3Int({2.99995f, -0.00005f, -0.5f}), glm::ivec3(3, 0, -1));
}

TEST(CoordHelperTest, IndicesRoundTripForSeveralSizes) {
    // 3 + 16 * (4 + 10 * 5) = 867.
    EXPECT_EQ(CoordHelper::GetIndexFromCoord({3, 4, 5}, {16, 10, 16}), 867);
    EXPECT_EQ(CoordHelper::GetCoordFromIndex(867, {16, 10, 16}), glm::ivec3(3, 4, 5));
    for (glm::ivec3 size : {glm::ivec3(16, 10, 16), glm::ivec3(4, 3, 5), glm::ivec3(1, 1, 7), glm::ivec3(26, 10, 26),
                            glm::ivec3(64, 32, 32)}) {
        int count = size.x * size.y * size.z;
        // The step keeps big grids to about 500 samples: 65,536 cells give 1 + 131 = 132, while
        // grids under 500 cells are checked cell by cell. The largest grid ends at index 65,535,
        // the last one the cast can hold.
        for (int i = 0; i < count; i += 1 + count / 500) {
            glm::ivec3 coord = CoordHelper::GetCoordFromIndex(static_cast<std::uint16_t>(i), size);
            ASSERT_TRUE(coord.x < size.x && coord.y < size.y && coord.z < size.z);
            ASSERT_EQ(CoordHelper::GetIndexFromCoord(coord, size), i) << size.x << "x" << size.y << "x" << size.z;
        }
    }
    // 16 * 16 * 256 = 65,536, which wraps to 0.
    EXPECT_EQ(CoordHelper::GetIndexFromCoord({0, 0, 256}, {16, 16, 300}), 0) << "kept to 16 bits";
}

TEST(CoordHelperTest, ChunksTruncateTowardZero) {
    TestSupport::WorldSettingsFixture f;
    auto* s = f.Load("");
    ASSERT_NE(s, nullptr);
    struct Case {
        glm::ivec3 cell;
        glm::ivec3 chunk;
        int index;
    };
    // The division drops the fraction: -15 / 16 is 0, so cells just below zero share chunk 0 with
    // cells 0 to 15. A valid chunk therefore does not prove that the cell is inside the world.
    for (Case c : {Case{{-1, 0, 0}, {0, 0, 0}, 0}, Case{{-15, 0, 0}, {0, 0, 0}, 0}, Case{{15, 9, 15}, {0, 0, 0}, 0},
                   Case{{16, 10, 16}, {1, 1, 1}, 1 + 26 * (1 + 10 * 1)},
                   Case{{415, 99, 415}, {25, 9, 25}, 25 + 26 * (9 + 10 * 25)}}) {
        EXPECT_EQ(CoordHelper::CalculateChunkGridPosition(c.cell, *s), c.chunk);
        EXPECT_EQ(CoordHelper::CalculateChunkIndexFromPosition(c.cell, *s), c.index);
    }
    EXPECT_EQ(CoordHelper::CalculateChunkIndexFromPosition({415, 99, 415}, *s), 6759) << "the last of 6760 chunks";
}

TEST(CoordHelperTest, OrientationsMapToYawsAndBack) {
    struct Case {
        int orientation;
        float yaw;
    };
    for (Case c : {Case{0, 180}, Case{1, 0}, Case{2, 270}, Case{3, 90}}) {
        EXPECT_EQ(CoordHelper::ConvertOrientationToRotation(c.orientation), glm::vec3(0, c.yaw, 0));
        EXPECT_EQ(CoordHelper::ConvertRotationToByte(static_cast<int>(c.yaw)), c.orientation);
        // A yaw slightly below the quarter turn must still match. Plain truncation of 89.99995
        // would give 89, which maps to 1 instead of 3.
        EXPECT_EQ(CoordHelper::ConvertRotationToOrientation({0, c.yaw - 0.00005f, 0}), c.orientation);
    }
    for (int outside : {-1, 4, 255}) EXPECT_EQ(CoordHelper::ConvertOrientationToRotation(outside), glm::vec3(0));
    // Yaws are not wrapped: -90 is not read as 270, which would give 2. Unknown values fall back
    // to 1, the orientation of yaw 0.
    for (int other : {45, 360, -90, 89}) EXPECT_EQ(CoordHelper::ConvertRotationToByte(other), 1) << other;
}

TEST(CoordHelperTest, DirectionsTakeTheFirstAxisWithinFortyFiveDegrees) {
    struct Case {
        glm::vec3 direction;
        GridOrientationType orientation;
    };
    // Height counts in the angle: {0.3, 5, 3} is about 59 degrees from forward, so it fits no axis
    // and ends at Left.
    const Case cases[] = {
        {{1, 0, 1}, GridOrientationType::Forward},     // 45 degrees to forward, tested first
        {{0.1f, 0, 0.1f}, GridOrientationType::Forward},
        {{-1, 0, 1}, GridOrientationType::Forward},
        {{1, 0, 0}, GridOrientationType::Right},
        {{1, 0, -1}, GridOrientationType::Right},      // right before back
        {{0, 0, -1}, GridOrientationType::Back},
        {{-1, 0, -1}, GridOrientationType::Back},      // back before left
        {{-1, 0, 0}, GridOrientationType::Left},
        {{-1, 0, 0.9f}, GridOrientationType::Left},
        {{0, 0, 0}, GridOrientationType::Forward},
        {{0, 1, 0}, GridOrientationType::Left},        // straight up is near no axis
        {{0.3f, 5, 3}, GridOrientationType::Left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoordHelper::CalculateOrientationFromDirection(c.direction), c.orientation)
            << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    }
}

TEST(CoordHelperTest, OccupiedCellsGrowFromTheAnchorUnderEveryQuarterTurn) {
    EXPECT_EQ(CoordHelper::CalculateOccupiedPositions({1, 2, 1}, {5, 0, 5}, glm::quat(1, 0, 0, 0)),
              (std::vector<glm::ivec3>{{5, 0, 5}, {5, 1, 5}}));
    // Positive yaw turns right: x goes to -z at 90 degrees.
    struct Case {
        float yaw;
        std::vector<glm::ivec3> cells;
    };
    // The block turns about the anchor's corner, not the anchor cell. At 90 degrees the area
    // covers x 5 to 7 and z 3 to 5, which leaves out cell {5, 0, 5} itself. The order of the cells
    // is compared too.
    const Case cases[] = {
        {0, {{5, 0, 5}, {5, 0, 6}, {6, 0, 5}, {6, 0, 6}}},
        {90, {{5, 0, 4}, {6, 0, 4}, {5, 0, 3}, {6, 0, 3}}},
        {180, {{4, 0, 4}, {4, 0, 3}, {3, 0, 4}, {3, 0, 3}}},
        {270, {{4, 0, 5}, {3, 0, 5}, {4, 0, 6}, {3, 0, 6}}},
    };
    for (const Case& c : cases) {
        glm::quat rotation = Engine::EulerToQuat({0, c.yaw, 0});
        ASSERT_NEAR((rotation * glm::vec3(1, 0, 0)).z, c.yaw == 90 ? -1.0f : (c.yaw == 270 ? 1.0f : 0.0f), 1e-5f);
        EXPECT_EQ(CoordHelper::CalculateOccupiedPositions({2, 1, 2}, {5, 0, 5}, rotation), c.cells) << "yaw " << c.yaw;
    }
}

}  // namespace
