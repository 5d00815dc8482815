/*
 * Checks the values that world settings derive from chunk counts, chunk sizes, draw distance and
 * bounds offset, and the limits enforced when they are loaded. The fixture turns a fragment of
 * JSON fields into a settings asset and returns null, with an error text, when the fields are
 * refused. The shipped survival and creative assets are loaded as well, through a real asset
 * database.
 */
#include <gtest/gtest.h>

#include "Tests/Core/Worlds/WorldSettingsFixture.h"

using Tolvarin::Core::Worlds::Data::GameMode;
using Tolvarin::Core::Worlds::Data::WorldSettingsData;

namespace {

void ExpectBox(const Engine::Bounds& box, glm::vec3 min, glm::vec3 max, const char* what) {
    EXPECT_EQ(box.min(), min) << what;
    EXPECT_EQ(box.max(), max) << what;
}

TEST(WorldSettingsDataTest, DefaultsDeriveTheWorldBoxes) {
    TestSupport::WorldSettingsFixture f;
    auto* s = f.Load("");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GameMode(), GameMode::Survival);
    // 26 chunks of 16 cells give 416 along x and z, and 10 chunks of 10 give 100 along y.
    EXPECT_EQ(s->WorldSize(), glm::ivec3(416, 100, 416));
    EXPECT_EQ(s->WorldCentre(), glm::ivec3(208, 50, 208));
    ExpectBox(s->WorldBounds(), {0, 0, 0}, {416, 100, 416}, "world");
    // The box loses 5 on each side along x and z. Along y it keeps its height of 100 and is only
    // lowered by 5.
    ExpectBox(s->RespawnBounds(), {5, -5, 5}, {411, 95, 411}, "respawn");
    ExpectBox(s->NearEdgeBounds(), {7.5f, -10, 7.5f}, {408.5f, 90, 408.5f}, "near edge");
    EXPECT_EQ(s->FogDistance(), glm::vec3(304, 90, 304));
    EXPECT_EQ(s->MaxSaveSlotsCount, 10);
    EXPECT_EQ(s->SaveSlotFileNameFormat, "saveslot{0}");
    EXPECT_TRUE(s->WorldBounds().Contains(glm::vec3(416, 0, 0))) << "the box includes its faces";
    EXPECT_FALSE(s->WorldBounds().Contains(glm::vec3(416.01f, 0, 0)));
}

TEST(WorldSettingsDataTest, OddSizesHalveByTruncation) {
    TestSupport::WorldSettingsFixture f;
    // A world 15 cells wide, 7 high and 9 deep; bounds offset (5, 3, 1).
    auto* s = f.Load(R"("ChunksCount": [3, 1, 3], "ChunkDimension": [5, 7, 3], "ChunksDrawDistance": [1, 2, 3],
                        "_boundsOffset": [5, 3, 1])");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->WorldSize(), glm::ivec3(15, 7, 9));
    EXPECT_EQ(s->WorldCentre(), glm::ivec3(7, 3, 4));
    // The world box is centred on the truncated centre, so it starts half a cell low.
    ExpectBox(s->WorldBounds(), {-0.5f, -0.5f, -0.5f}, {14.5f, 6.5f, 8.5f}, "world");
    // The y offset lowers the box: 3 - 3 = 0 here, and 3 - 2 * 3 = -3 for the near edge. x shrinks
    // instead: 15 - 5 = 10, then 10 - 5 / 2 = 8 in whole numbers.
    EXPECT_EQ(s->RespawnBounds().center, glm::vec3(7, 0, 4));
    EXPECT_EQ(s->RespawnBounds().size(), glm::vec3(10, 7, 8));
    EXPECT_EQ(s->NearEdgeBounds().center, glm::vec3(7, -3, 4));
    EXPECT_EQ(s->NearEdgeBounds().size(), glm::vec3(8, 7, 8)) << "offset 5 shrinks by 2, offset 1 by 0";
    // A draw distance d covers 2 * d - 1 chunks: 1 * 5 = 5, 3 * 7 = 21 and 5 * 3 = 15.
    EXPECT_EQ(s->FogDistance(), glm::vec3(5, 21, 15));
}

TEST(WorldSettingsDataTest, TheShippedAssetsServeTheirModes) {
    // The macro must be a string literal, as it is joined to the path at compile time.
    Engine::AssetDatabase assets(TOLVARIN_SOURCE_DIR "/Assets/Data");
    auto* survival = assets.Load<WorldSettingsData>("World/SurvivalWorldSettings.json");
    auto* creative = assets.Load<WorldSettingsData>("World/CreativeWorldSettings.json");
    ASSERT_NE(survival, nullptr);
    ASSERT_NE(creative, nullptr);
    EXPECT_EQ(survival->GameMode(), GameMode::Survival);
    EXPECT_EQ(creative->GameMode(), GameMode::Creative);
    EXPECT_EQ(creative->WorldSize(), glm::ivec3(416, 100, 416));
}

TEST(WorldSettingsDataTest, SettingsBeyondSixteenBitIndicesAreRefusedAtLoad) {
    struct Case {
        const char* fields;
        const char* field;
    };
    const Case refused[] = {
        {R"("ChunkDimension": [64, 32, 33])", "ChunkDimension"},  // 67,584 cells in a chunk
        {R"("ChunksCount": [257, 1, 256])", "ChunksCount"},       // 65,792 chunks
        {R"("ChunkDimension": [16, 0, 16])", "ChunkDimension"},
        {R"("ChunksCount": [-1, 10, 26])", "ChunksCount"},
        {R"("GameMode": 2)", "GameMode"},
    };
    TestSupport::WorldSettingsFixture f;
    for (const Case& c : refused) {
        std::string error;
        EXPECT_EQ(f.Load(c.fields, &error), nullptr) << c.fields;
        // A refusal has to name the field at fault, so whoever edits the asset can find it.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    // Exactly 65,536 still fits.
    auto* widest = f.Load(R"("ChunkDimension": [64, 32, 32], "ChunksCount": [256, 1, 256])");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->WorldSize(), glm::ivec3(16384, 32, 8192));
}

}  // namespace
