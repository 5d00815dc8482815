// The world as the physics sees it: full cubes collide as grid cells, other solid
// blocks through their chunk's collider mesh, the ground below the world is solid,
// and edits count at once.
#include <gtest/gtest.h>

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Core/GameLayers.h"
#include "World/WorldFixture.h"

namespace {

using namespace TestSupport;
using Tolvarin::Core::GameLayers;

class WorldPhysics : public WorldFixture {
protected:
    // Straight down from above the world onto column (x, z).
    bool RayDown(int x, int z, Engine::RaycastHit& hit, int mask = GameLayers::Mask(GameLayers::Ground)) {
        return Engine::Physics::Raycast({x + 0.5f, 20.0f, z + 0.5f}, {0, -1, 0}, hit, 40.0f, mask);
    }
};

TEST_F(WorldPhysics, OnlyAMeshClosingTheWholeCubeFillsItsCell) {
    const auto* cube = stone->Mesh;
    const auto* cross = flower->Mesh;
    ASSERT_NE(cube, nullptr);
    ASSERT_NE(cross, nullptr);
    Tolvarin::Core::Blocks::BlockMeshData openTop;
    auto faces = cube->FacesData;
    faces.erase(faces.begin() + 2);  // the top
    openTop.Init("OpenTop", std::move(faces));
    struct Case {
        const char* name;
        const Tolvarin::Core::Blocks::BlockMeshData* mesh;
        bool fills;
    };
    const Case cases[] = {
        {"cube", cube, true},
        {"crossed planes", cross, false},
        {"half-height slab", Slab()->Mesh, false},
        {"cube without its top", &openTop, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh->FillsCell(), c.fills);
    }
}

TEST_F(WorldPhysics, RaysStopOnWhatIsSolid) {
    struct Case {
        const char* block;  // on stone at y 2; null: nothing placed
        float top;          // where the ray stops
        bool onACell;       // a grid cell rather than a collider
    };
    const Case cases[] = {
        {"Stone", 4.0f, true},
        {"Glass", 4.0f, true},
        {"RedFlower", 3.0f, true},  // not solid: the stone below stops the ray
        {"Slab", 3.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        world->SetChunks({});
        Put({5, 2, 5}, stone);
        Put({5, 3, 5}, std::string(c.block) == "Slab" ? Slab() : Block(c.block));
        Build({5, 3, 5});
        Engine::RaycastHit hit;
        ASSERT_TRUE(RayDown(5, 5, hit));
        EXPECT_NEAR(hit.point.y, c.top, 1e-4f);
        EXPECT_EQ(hit.hasCell, c.onACell);
        EXPECT_EQ(hit.layer, GameLayers::Ground);
        // Off the ground layer, the world is not there.
        EXPECT_FALSE(RayDown(5, 5, hit, GameLayers::Mask(GameLayers::Attackable)));
    }
}

TEST_F(WorldPhysics, TheGroundBelowTheWorldIsSolidAndEditsCountAtOnce) {
    Engine::RaycastHit hit;
    ASSERT_TRUE(RayDown(2, 2, hit));
    EXPECT_EQ(hit.cell, glm::ivec3(2, -1, 2));
    EXPECT_FLOAT_EQ(hit.point.y, 0.0f);

    Put({2, 6, 2}, stone);  // in a chunk that is not shown: it collides all the same
    ASSERT_TRUE(RayDown(2, 2, hit));
    EXPECT_EQ(hit.cell, glm::ivec3(2, 6, 2));
    world->RemoveBlock({2, 6, 2});
    ASSERT_TRUE(RayDown(2, 2, hit));
    EXPECT_EQ(hit.cell, glm::ivec3(2, -1, 2));

    // Switched off, the world stops being physics.
    world->SetEnabled(false);
    EXPECT_FALSE(RayDown(2, 2, hit));
    world->SetEnabled(true);
    EXPECT_TRUE(RayDown(2, 2, hit));
}

TEST_F(WorldPhysics, ACapsuleStandsOnCubesAndSlabs) {
    struct Case {
        const char* name;
        bool slab;
        float standsAt;
    };
    for (Case c : {Case{"cube", false, 3.0f}, Case{"slab", true, 2.5f}}) {
        SCOPED_TRACE(c.name);
        world->SetChunks({});
        for (int x = 4; x < 8; ++x)
            for (int z = 4; z < 8; ++z) Put({x, 2, z}, c.slab ? Slab() : stone);
        Build({5, 2, 5});
        auto* go = Engine::GameObject::Create("Body");
        go->transform().SetPosition({6.0f, 5.0f, 6.0f});
        auto* body = go->AddComponent<Engine::CharacterController>();
        body->SetHeight(1.8f);
        body->SetRadius(0.3f);
        body->SetCenter({0.0f, 0.9f, 0.0f});
        for (int f = 0; f < 120; ++f) body->Move({0.0f, -0.1f, 0.0f});
        EXPECT_NEAR(go->transform().position().y, c.standsAt, 0.02f);
        EXPECT_TRUE(body->isGrounded());
        Engine::DestroyImmediate(go);
    }
}

}  // namespace
