// Where reward chests stand at a load: on the ground of a random column of a chunk
// within range (both range ends and the lowest chunk layer left out), at most one a
// chunk, in a flower's cell when one grows there; and which tier a roll gives.
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Things/SpecialChestSpawner.h"
#include "Things/ThingsFixture.h"

namespace {

using namespace TestSupport;
using Tolvarin::Core::Things::SpecialChestSpawnData;
using Tolvarin::Core::Things::SpecialChestSpawner;

class SpecialChests : public ThingsFixture {
protected:
    void SetUp() override {
        ThingsFixture::SetUp();
        Load({});
        data.SpawnRange = {4.0f, 8.0f};
        spawner = Engine::GameObject::Create("SpecialChests")->AddComponent<SpecialChestSpawner>();
        spawner->_spawnData = &data;
    }
    // One layer (local y) of a chunk filled with a block.
    void Layer(glm::ivec3 origin, int y, const BlockData* block) {
        for (int x = 0; x < 4; ++x)
            for (int z = 0; z < 4; ++z) Put(origin + glm::ivec3(x, y, z), block);
    }

    SpecialChestSpawnData data;
    SpecialChestSpawner* spawner = nullptr;
    const glm::vec3 player{0.0f, 4.0f, 0.0f};
};

TEST_F(SpecialChests, OneChestAChunkInRangeStandingInTheFlowersCell) {
    // (4, 4, 4) lies 5.7 away; (4, 4, 0) exactly 4 (the range's end); (4, 0, 4) is the lowest layer.
    for (glm::ivec3 origin : {glm::ivec3(4, 4, 4), glm::ivec3(4, 4, 0), glm::ivec3(4, 0, 4)}) {
        Layer(origin, 0, stone);
        Layer(origin, 1, flower);
    }
    for (int load = 0; load < 5; ++load) {
        const auto positions = spawner->FindPositions(*world, player, 2);
        ASSERT_EQ(positions.size(), 1u) << "one candidate chunk gives one chest";
        const glm::ivec3 p = positions[0];
        EXPECT_TRUE(p.x >= 4 && p.x < 8 && p.z >= 4 && p.z < 8) << p.x << ", " << p.z;
        EXPECT_EQ(p.y, 5) << "in the flower's cell, on the stone";
    }
}

TEST_F(SpecialChests, AColumnWithAnEmptyFootGetsNone) {
    Layer({4, 4, 4}, 1, stone);  // the chunk's bottom layer stays empty
    EXPECT_TRUE(spawner->FindPositions(*world, player, 2).empty());
}

TEST_F(SpecialChests, ARollGivesTheLastTierWhoseRangeHoldsIt) {
    const struct {
        float roll;
        int tier;
    } cases[] = {{0.0f, 0}, {0.3f, 0}, {0.605f, 0}, {0.7f, 1}, {0.855f, 0}, {0.9f, 2}, {1.0f, 2}};
    for (const auto& c : cases) EXPECT_EQ(data.TierOf(c.roll), c.tier) << c.roll;
}

}  // namespace
