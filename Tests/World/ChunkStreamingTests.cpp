/*
 * Checks which chunks the world shows, hides and builds as the centre of view moves. The fixture
 * lays out a flat field of 25 one-block chunks; tests then either call ShowChunks and RenderQueue
 * directly or let whole frames run. ShowChunks picks the chunks around a centre and builds the
 * missing ones at once or queues them, and the queue gives one build per call. Later tests cover
 * meshes built again after a lost GL context, and the culling of chunks by grid block, which must
 * not change what is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/NullRenderer.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "World/WorldFixture.h"

namespace {

using namespace TestSupport;
using Tolvarin::Core::Persistence::SaveModels::IslandChunkBlockSaveModel;

// Every chunk exists with one stone block.
class OneBlockPerChunk : public Engine::Component, public IWorldGenerator {
public:
    // Both fields have to be set before chunks are asked for: they are created through this world
    // and filled with this block id.
    World* world = nullptr;
    std::uint16_t blockId = 0;
    // The saved model plays no part, so a loaded world and a default one are the same.
    ChunkArray GenerateSavedWorld(const WorldGrid& settings, WorldModel&) override { return GenerateDefault(settings); }
    ChunkArray GenerateDefault(const WorldGrid& settings) override {
        ChunkArray chunks(static_cast<std::size_t>(settings.ChunkCount()));
        for (int i = 0; i < settings.ChunkCount(); ++i)
            chunks[static_cast<std::size_t>(i)] = world->CreateChunk(i, {IslandChunkBlockSaveModel(0, 0, blockId)});
        return chunks;
    }
};

class ChunkStreaming : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Five by five columns, one chunk high, of 4 cells a side. Chunk (1, 0, 1) therefore holds
        // x and z from 4 to 7, and the middle column is (2, 2).
        grid = WorldGrid({5, 1, 5}, {4, 4, 4});
        grid.ChunksDrawDistance = {2, 0, 2};
        grid.InitialDrawDistance = {1, 0, 1};
        generator = world->gameObject()->AddComponent<OneBlockPerChunk>();
        generator->world = world;
        generator->blockId = stone->Id;
        // The settings go in before the chunks, which are made for this grid.
        world->SetWorldSettings(grid);
        world->SetChunks(generator->GenerateDefault(grid));
    }
    // The columns are given as (x, z), in the order expected of the world, since the tests compare
    // whole lists.
    std::vector<std::uint16_t> Indices(std::vector<glm::ivec2> columns) const {
        std::vector<std::uint16_t> out;
        for (auto c : columns) out.push_back(grid.ChunkIndex({c.x, 0, c.y}));
        return out;
    }
    int Built() const {
        int n = 0;
        // Each slot is taken to hold a chunk, which is true for this generator. Hidden chunks
        // count too if their mesh was built.
        for (int i = 0; i < world->ChunkSlots(); ++i) n += world->ChunkAt(i)->Visual()->IsInitialized ? 1 : 0;
        return n;
    }
    OneBlockPerChunk* generator = nullptr;
};

TEST_F(ChunkStreaming, RingOneWalksCornerFirstAroundTheOwnColumn) {
    // With false as the last argument the missing chunks are queued; with true they are built
    // before the call returns.
    world->ShowChunks({2, 0, 2}, {1, 0, 1}, false);
    EXPECT_EQ(world->LastShownChunks(),
              Indices({{2, 2}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(world->RenderQueueSize(), 9u);
    // One build per frame, nearest first.
    world->RenderQueue();
    EXPECT_TRUE(world->ChunkAt(grid.ChunkIndex({2, 0, 2}))->Visual()->IsInitialized);
    EXPECT_EQ(Built(), 1);
}

TEST_F(ChunkStreaming, RingsStopAtTheSmallerSideAndSkipColumnsOffTheWorld) {
    // The ring count follows the smaller side, 1 and not 3. Around the corner column (0, 0) just
    // three of that ring's eight columns lie in the world, and they keep their order.
    world->ShowChunks({0, 0, 0}, {3, 0, 1}, false);
    EXPECT_EQ(world->LastShownChunks(), Indices({{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
}

TEST_F(ChunkStreaming, MovingOneChunkHidesTheSliceLeftBehindAndQueuesOnlyNewChunks) {
    world->ShowChunks({2, 0, 2}, {1, 0, 1}, true);
    EXPECT_EQ(Built(), 9);
    EXPECT_EQ(world->RenderQueueSize(), 0u);
    // The shown columns change from x 1 to 3 into x 2 to 4. Three chunks at x 1 are hidden, three
    // at x 4 are queued, and the six between keep their meshes, so the builds go from 9 to 12.
    world->ShowChunks({3, 0, 2}, {1, 0, 1}, false);
    for (int z = 1; z <= 3; ++z) {
        EXPECT_FALSE(world->ChunkAt(grid.ChunkIndex({1, 0, z}))->IsShown());
        EXPECT_FALSE(world->ChunkAt(grid.ChunkIndex({1, 0, z}))->Visual()->gameObject()->activeSelf());
        EXPECT_TRUE(world->ChunkAt(grid.ChunkIndex({2, 0, z}))->IsShown());
    }
    ASSERT_EQ(world->RenderQueueSize(), 3u);
    for (int i = 0; i < 3; ++i) world->RenderQueue();
    EXPECT_EQ(Built(), 12);
    // Showing the old slice again shows its old meshes without a rebuild.
    const auto serial = world->ChunkAt(grid.ChunkIndex({1, 0, 2}))->Visual()->LastBuildSerial();
    world->ShowChunks({2, 0, 2}, {1, 0, 1}, false);
    EXPECT_EQ(world->RenderQueueSize(), 0u);
    EXPECT_EQ(world->ChunkAt(grid.ChunkIndex({1, 0, 2}))->Visual()->LastBuildSerial(), serial);
}

TEST_F(ChunkStreaming, AHiddenChunkEditedMeanwhileIsRebuiltWhenShown) {
    world->ShowChunks({2, 0, 2}, {1, 0, 1}, true);
    world->ShowChunks({3, 0, 2}, {1, 0, 1}, false);
    world->RemoveBlock({4, 0, 4});  // at the low x side of chunk (1, 0, 1), which is hidden now
    world->ShowChunks({2, 0, 2}, {1, 0, 1}, false);
    // A lower bound, because the test asks just that the edited chunk is queued and does not fix
    // how many of its neighbours are.
    EXPECT_GE(world->RenderQueueSize(), 1u);
}

// A window's renderer lets a chunk mesh's CPU lists go after upload; a lost GL context
// then takes the only copy, so the world builds those chunks again (a hidden one when
// it is shown).
TEST_F(ChunkStreaming, MeshesLetGoAfterUploadAreBuiltAgainWhenTheContextIsLost) {
    ChunkVisualEntity* shown = Build({4, 0, 4});
    ChunkVisualEntity* hidden = Build({8, 0, 8});
    // Hidden after its build, so it has a mesh to lose while out of view.
    ChunkOf({8, 0, 8})->Hide();
    const Engine::Mesh& shownMesh = shown->RenderMesh();
    const Engine::Mesh& hiddenMesh = hidden->RenderMesh();
    ASSERT_TRUE(shownMesh.releaseAfterUpload());
    // Done by hand, in place of the upload that would let the lists go.
    shownMesh.ReleaseCpuLists();
    hiddenMesh.ReleaseCpuLists();
    Frames(1);
    EXPECT_TRUE(shownMesh.cpuListsReleased()) << "nothing was lost, nothing is built";

    Engine::NullRenderer renderer;
    // The renderer is not handed to the world, which has to find out about the loss by itself
    // within the next frame.
    renderer.OnContextLost();
    Frames(1);
    EXPECT_FALSE(shownMesh.cpuListsReleased());
    // One cube without its bottom face: 5 faces of 4 vertices.
    EXPECT_EQ(shownMesh.packedVertices().size(), 20u) << "the chunk's one cube, on the floor";
    EXPECT_TRUE(ChunkOf({8, 0, 8})->Visual()->IsInitialized);
    ChunkOf({8, 0, 8})->Show();
    EXPECT_TRUE(ChunkOf({8, 0, 8})->ShouldRender()) << "built again once shown";
}

// A GL context lost before the world was made (an earlier scene) took none of its meshes.
class ChunkStreamingAfterALoss : public ChunkStreaming {
protected:
    void SetUp() override {
        // The loss has to come before the base SetUp, which makes the world.
        Engine::NullRenderer().OnContextLost();
        ChunkStreaming::SetUp();
    }
};

TEST_F(ChunkStreamingAfterALoss, ALossBeforeTheWorldWasMadeRebuildsNothing) {
    const Engine::Mesh& mesh = Build({4, 0, 4})->RenderMesh();
    mesh.ReleaseCpuLists();
    Frames(1);
    // Had the earlier loss counted as new, this frame would have filled the lists again.
    EXPECT_TRUE(mesh.cpuListsReleased());
}

TEST_F(ChunkStreaming, ASpawnInTheFirstChunkStillStreamsOnTheFirstFrame) {
    auto* target = Engine::GameObject::Create("Camera");
    WorldModel model;
    // Inside chunk (0, 0, 0), in the corner of the world, where the boxes are cut off: a distance
    // of 1 leaves 2 x 2 = 4 chunks and a distance of 2 leaves 3 x 3 = 9.
    model.DudePosition = {0.5f, 1.0f, 0.5f};
    world->Load(grid, model, &target->transform());
    EXPECT_EQ(world->LastShownChunks().size(), 4u);
    EXPECT_EQ(Built(), 4) << "the initial box is built at load";
    Frames(1);
    EXPECT_EQ(world->LastShownChunks().size(), 9u) << "the play distance takes over at once";
    EXPECT_EQ(Built(), 5) << "one queued build per frame";
    // Four builds are still queued. Ten frames are more than they need, so this also shows that
    // building stops at 9.
    Frames(10);
    EXPECT_EQ(Built(), 9);
}

// Chunks sit in the world's culling grid, so a block of chunks out of sight is passed
// over whole; what is drawn must be what testing every chunk on its own draws.
TEST_F(ChunkStreaming, ChunksOutOfSightAreCulledByGridBlockAndTheSameAreDrawn) {
    auto lit = std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "lit");
    // The material is set first and the chunks are then made anew.
    world->SetChunkMaterials({lit});
    world->SetChunks(generator->GenerateDefault(grid));
    // A distance of 2 around the middle column covers all 25 chunks, and true builds them at once.
    world->ShowChunks({2, 0, 2}, {2, 0, 2}, true);
    for (int i = 0; i < world->ChunkSlots(); ++i) {
        const auto* r = world->ChunkAt(i)->Visual()->GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(r->cullingGrid(), nullptr);
        const glm::vec3 lo(world->ChunkAt(i)->GlobalPosition), hi = lo + glm::vec3(grid.ChunkDimension);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(lo, r->bounds().min())) && glm::all(glm::lessThanEqual(r->bounds().max(), hi)))
            << "a chunk's mesh stays inside its cell";
    }
    // Nothing but the chunks may be drawn, as the counts below are compared with 25.
    ASSERT_EQ(Engine::MeshRenderer::active().size(), 25u);
    for (const auto& place : Engine::MeshRenderer::activePlaces()) EXPECT_NE(place.grid, nullptr);

    auto* eye = Engine::GameObject::Create("Eye");
    auto* camera = eye->AddComponent<Engine::Camera>();
    Engine::NullRenderer renderer;
    struct View {
        const char* name;
        glm::vec3 position, euler;
        // Runs before the camera is placed. Its changes stay for the views after it, so the order
        // of the list matters: the short far plane still holds in the last two views.
        std::function<void()> setup;
    };
    const std::vector<View> views = {
        {"inside, along +x", {1, 2, 10}, {0, 90, 0}, nullptr},
        {"inside, along -z", {10, 2, 18}, {0, 180, 0}, nullptr},
        {"from above, looking down", {10, 30, 10}, {90, 0, 0}, nullptr},
        {"outside, looking away", {-5, 2, -5}, {0, 225, 0}, nullptr},
        {"a short far plane", {1, 2, 1}, {0, 45, 0}, [&] { camera->SetFarClipPlane(6); }},
        {"a camera for other layers", {1, 2, 10}, {0, 90, 0}, [&] { camera->SetCullingMask(1u << 30); }},
        {"the world moved and turned", {1, 2, 10}, {0, 90, 0}, [&] {
             // Undoes the layer mask of the view before, which would otherwise hide the chunks
             // here as well.
             camera->SetCullingMask(~0u);
             world->transform().SetPosition({6, 0, -3});
             world->transform().SetEulerAngles({0, 30, 0});
         }},
    };
    const auto drawn = [&](bool gridCulling) {
        // The switch is static and outlives the test, so it is turned back on at the end.
        Engine::RenderPipeline::SetGridCulling(gridCulling);
        Engine::RenderPipeline::RenderFrame(renderer, 1280, 720);
        std::vector<const Engine::Mesh*> meshes;
        for (const auto& d : renderer.draws()) meshes.push_back(d.mesh);
        // Sorted by address, as the two ways of culling may draw in another order and just the set
        // of meshes has to agree.
        std::sort(meshes.begin(), meshes.end());
        return meshes;
    };
    bool somePassedOver = false;
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        if (v.setup) v.setup();
        eye->transform().SetPosition(v.position);
        eye->transform().SetEulerAngles(v.euler);
        const auto withGrid = drawn(true);
        // Read before the second call of drawn, whose frame replaces these numbers.
        const int culled = renderer.lastFrame().culled;
        EXPECT_EQ(withGrid, drawn(false));
        EXPECT_EQ(culled, renderer.lastFrame().culled);
        // Guards against an empty proof: if each view drew everything or nothing, equal lists
        // would say little about culling.
        somePassedOver |= !withGrid.empty() && withGrid.size() < 25;
    }
    EXPECT_TRUE(somePassedOver) << "some views see part of the world";
    Engine::RenderPipeline::SetGridCulling(true);
}

}  // namespace
