// The CPU side of a frame on the null renderer: culling and submitting the generated
// world at the default draw distance, and a scene of deep object hierarchies of which
// some move every frame and the rest stand still.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "App/WorldSceneParts.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Files.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/NullRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"
#include "Scripts/Game/Worlds/CreativeWorldGround.h"

namespace {

using namespace Tolvarin::Core::Worlds;

// Eight views around the eye per iteration, as a player turning on the spot sees them.
void RenderEightViews(Engine::Renderer& renderer, Engine::Transform& eye, benchmark::State& state) {
    long long draws = 0, culled = 0;
    for (int view = 0; view < 8; ++view) {
        // Views 0 to 7 face 0 to 315 degrees in steps of 45, so a batch covers the full circle and
        // its cost does not hang on one heading.
        eye.SetEulerAngles({10.0f, 45.0f * static_cast<float>(view), 0.0f});
        Engine::RenderPipeline::RenderFrame(renderer, 1280, 720);
        draws += renderer.lastFrame().drawCalls;
        culled += renderer.lastFrame().culled;
    }
    // Averages per view: 800 draws in a batch give 100. The cast comes before the division to keep
    // the fraction. Each call overwrites the counters, so the report shows the last batch.
    state.counters["draws"] = static_cast<double>(draws) / 8;
    state.counters["culled"] = static_cast<double>(culled) / 8;
}

// Seed 7 at the default draw distance, seen from eye height at the spawn with the
// game's far plane. The time is per frame.
void BM_FrameCpu_GeneratedWorld(benchmark::State& state) {
    // Declared before the runtime, so it is destroyed after it, and objects that still point at
    // loaded data do not outlive that data.
    Engine::AssetDatabase assets(TOLVARIN_DEFAULT_ASSETS_DIR "/Data");
    Engine::Runtime runtime(1.0 / 60.0);
    Engine::Paths::SetAssetsPath(TOLVARIN_DEFAULT_ASSETS_DIR);
    Engine::AssetDatabase::SetCurrent(&assets);
    auto* go = Engine::GameObject::Create("World");
    go->AddComponent<Tolvarin::Game::Worlds::CreativeWorldGround>();
    auto* generator = go->AddComponent<Tolvarin::Game::Generation::CreativeWorldGenerator>();
    auto* world = go->AddComponent<World>();
    // The generator and the world are wired by hand here. Items, block settings, materials and the
    // grid are all handed over before SetChunks gives the world its chunks.
    generator->_world = world;
    generator->_biomes = assets.Load<Data::AllBiomesData>("Generation/AllBiomes.json");
    world->SetItems(assets.Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json"));
    world->SetBlockSettings(assets.Load<Tolvarin::Core::Blocks::WorldBlockSettingsData>("Items/WorldBlockSettings.json"));
    world->SetChunkMaterials(Tolvarin::App::ChunkMaterials());
    const WorldGrid grid;
    world->SetWorldSettings(grid);
    WorldModel model;
    model.Seed = 7;
    // Nothing in this function assigns DudePosition. It is read below only after the generator has
    // been given the model, so keep that order.
    world->SetChunks(generator->GenerateSavedWorld(grid, model));
    runtime.Step();
    // The position is turned into a cell and the cell into a chunk coordinate, which becomes the
    // centre of the chunks to show.
    world->ShowChunks(grid.ChunkCoordOfCell(WorldGrid::FloorToCell(model.DudePosition)), grid.ChunksDrawDistance, true);

    auto renderer = Engine::CreateNullRenderer();
    auto* eye = Engine::GameObject::Create("Eye");
    // Half a cell in x and z and 1.6 up: a position of (10, 5, 10) puts the eye at (10.5, 6.6,
    // 10.5).
    eye->transform().SetPosition(model.DudePosition + glm::vec3(0.5f, 1.6f, 0.5f));
    auto* camera = eye->AddComponent<Engine::Camera>();
    // One chunk more than the draw distance. With chunks 16 wide and a distance of 10, for
    // example, the plane lies at 16 * 11 = 176.
    camera->SetFarClipPlane(static_cast<float>(grid.ChunkDimension.x * (grid.ChunksDrawDistance.x + 1)));
    for (auto _ : state) RenderEightViews(*renderer, eye->transform(), state);
    state.SetItemsProcessed(state.iterations() * 8);
    // An iteration is eight frames, so the benchmark's own time column covers eight. The inverted
    // rate gives seconds for a single frame: 100 iterations in 0.04 s are 800 frames, or 0.00005 s
    // each, which is 50 microseconds.
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * 8,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Shut down while the asset database is still current, and clear the pointer only afterwards.
    runtime.Shutdown();
    Engine::AssetDatabase::SetCurrent(nullptr);
}
BENCHMARK(BM_FrameCpu_GeneratedWorld)->Unit(benchmark::kMicrosecond);

// 64 chains of 8 objects each, every link drawing a cube, spread in front of the eye;
// the argument is the share of chains (in percent) whose root turns every frame.
void BM_FrameCpu_DeepHierarchy(benchmark::State& state) {
    Engine::AssetDatabase assets(TOLVARIN_DEFAULT_ASSETS_DIR "/Data");
    Engine::Runtime runtime(1.0 / 60.0);
    Engine::Paths::SetAssetsPath(TOLVARIN_DEFAULT_ASSETS_DIR);
    Engine::AssetDatabase::SetCurrent(&assets);
    // One mesh and one material are shared by all 512 objects, so the objects differ only in their
    // transforms.
    auto cube = std::make_shared<Engine::Mesh>("cube");
    Engine::Primitives::Box(*cube, glm::vec3(-0.5f), glm::vec3(0.5f));
    auto lit = std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "lit");
    constexpr int Chains = 64, Depth = 8;
    // Multiplies before dividing, because 10 / 100 would already be 0 in integers. The arguments
    // 0, 10 and 100 give 0, 6 (from 6.4) and 64 moving chains.
    const int moving = static_cast<int>(state.range(0)) * Chains / 100;
    std::vector<Engine::Transform*> roots;
    for (int c = 0; c < Chains; ++c) {
        Engine::Transform* parent = nullptr;
        for (int d = 0; d < Depth; ++d) {
            auto* link = Engine::GameObject::Create("link" + std::to_string(d), parent);
            if (d == 0) {
                // Roots form an 8 by 8 grid at z = 40, with x from -24 to 18 and y from -16 to 12.
                // Chain 9 has column 1 and row 1, so it starts at (-18, -12, 40).
                link->transform().SetPosition({static_cast<float>(c % 8) * 6.0f - 24.0f, static_cast<float>(c / 8) * 4.0f - 16.0f, 40.0f});
                roots.push_back(&link->transform());
            } else {
                // Offsets are relative to the parent, so the turns add up and the chain curls: the
                // last link is 7 * 20 = 140 degrees from its root.
                link->transform().SetLocalPosition({0.0f, 0.0f, 1.2f});
                link->transform().SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
            }
            link->AddComponent<Engine::MeshFilter>()->SetSharedMesh(cube);
            link->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(lit);
            parent = &link->transform();
        }
    }
    auto renderer = Engine::CreateNullRenderer();
    auto* eye = Engine::GameObject::Create("Eye");
    eye->AddComponent<Engine::Camera>();
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        // Only roots are written, yet each one moves the seven links below it in world space. Six
        // moving chains therefore mean 48 changed world transforms per frame.
        for (int c = 0; c < moving; ++c) roots[static_cast<std::size_t>(c)]->SetLocalEulerAngles({0.0f, angle, 0.0f});
        // The runtime is not stepped in this loop, so the time covers the root rotations and the
        // rendering, not component updates.
        Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720);
    }
    state.counters["draws"] = static_cast<double>(renderer->lastFrame().drawCalls);
    runtime.Shutdown();
    Engine::AssetDatabase::SetCurrent(nullptr);
}
BENCHMARK(BM_FrameCpu_DeepHierarchy)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
