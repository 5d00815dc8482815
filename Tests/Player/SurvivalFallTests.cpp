// A survival player dropped 20 units onto the voxel world: the world's cells carry
// the character controller, and the landing costs what the fall-damage table gives.
#include <cmath>

#include <gtest/gtest.h>

#include "Player/PlayerFixture.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Game/Worlds/CreativeWorldGround.h"

namespace {

using TestSupport::PlayerFixture;

class SurvivalFallTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Engine::PhysicsWorld::Current().ClearFloor();  // only the world holds the player up
        items = assets->Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json");
        ASSERT_NE(items, nullptr);
        auto* go = Engine::GameObject::Create("World");
        go->AddComponent<Tolvarin::Game::Worlds::CreativeWorldGround>();
        world = go->AddComponent<Tolvarin::Core::Worlds::World>();
        world->SetItems(items);
        world->SetWorldSettings(Tolvarin::Core::Worlds::WorldGrid({3, 2, 3}, {8, 8, 8}));
        world->SetChunks({});
    }
    const Tolvarin::Core::Items::BlockData* Stone() const {
        for (auto* item : items->GetItems())
            if (item->Name == "Stone") return dynamic_cast<const Tolvarin::Core::Items::BlockData*>(item);
        return nullptr;
    }

    const Tolvarin::Core::Items::AllItemsData* items = nullptr;
    Tolvarin::Core::Worlds::World* world = nullptr;
};

TEST_F(SurvivalFallTest, TwentyUnitsOntoTheWorldCostWhatTheTableGives) {
    struct Case {
        const char* name;
        int stoneTop;  // cells below it are stone; 0: the ground below the world
    };
    for (Case c : {Case{"onto stone blocks", 3}, Case{"onto the ground below the world", 0}}) {
        SCOPED_TRACE(c.name);
        for (int y = 0; y < c.stoneTop; ++y)
            for (int x = 9; x < 16; ++x)
                for (int z = 9; z < 16; ++z)
                    ASSERT_TRUE(world->TryCreatePlayerBlock(Stone(), {}, {x, y, z}, true));
        const float surface = static_cast<float>(c.stoneTop);
        SpawnPlayer({12.5f, surface + 20.0f, 12.5f});
        stats->Health().SetValue(50.0f);  // the last case's landing was stored
        int airborne = 0;
        // Counted until the feet reach the surface (they rest on it within the skin width).
        while (player->transform().position().y > surface + 0.05f && airborne < 300) {
            Frames(1);
            ++airborne;
        }
        Frames(5);
        EXPECT_NEAR(player->transform().position().y, surface, 0.03f);  // on the cells within the skin width
        // The fall lasts every airborne frame (it starts at rest, its own apex).
        const float fallTime = static_cast<float>(airborne) / 60.0f;
        EXPECT_NEAR(fallTime, 1.62f, 0.05f) << airborne;
        const float damage = std::nearbyint(10.0f * fallTime);
        EXPECT_EQ(stats->Health().Value(), 50.0f - damage);
        Engine::DestroyImmediate(player);
        world->SetChunks({});
    }
}

}  // namespace
