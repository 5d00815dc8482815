// World benchmarks: one chunk build (a typical surface chunk and the worst case, a
// checkerboard of opaque cubes, and the copy and the mesher on their own), generation of the whole default creative world,
// building the initial box of chunks around the spawn, and the physics of walking
// and aiming over the generated terrain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "App/WorldSceneParts.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/NullRenderer.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/Renderer.h"
#include "ReferenceMesher.h"
#include "Scripts/Core/Environment/SkyboxSettingsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Files.h"
#include "Engine/Rendering/Mesh.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Worlds/ChunkMesher.h"
#include "Scripts/Core/Worlds/ChunkVisualEntity.h"
#include "Scripts/Core/Worlds/Data/AllBiomesData.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Core/Worlds/WorldChunk.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Generation/CreativeWorldGenerator.h"
#include "Scripts/Game/Worlds/CreativeWorldGround.h"

namespace {

using namespace Tolvarin::Core::Worlds;
using Tolvarin::Core::Items::BlockData;

// A runtime, the shipped assets and a creative world object with the default shape.
struct Bench {
    Bench() : assets(TOLVARIN_DEFAULT_ASSETS_DIR "/Data"), runtime(1.0 / 60.0) {
        Engine::Paths::SetAssetsPath(TOLVARIN_DEFAULT_ASSETS_DIR);
        Engine::AssetDatabase::SetCurrent(&assets);
        items = assets.Load<Tolvarin::Core::Items::AllItemsData>("Items/AllItemsData.json");
        biomes = assets.Load<Data::AllBiomesData>("Generation/AllBiomes.json");
        settings = assets.Load<Tolvarin::Core::Blocks::WorldBlockSettingsData>("Items/WorldBlockSettings.json");
        auto* go = Engine::GameObject::Create("World");
        go->AddComponent<Tolvarin::Game::Worlds::CreativeWorldGround>();
        generator = go->AddComponent<Tolvarin::Game::Generation::CreativeWorldGenerator>();
        world = go->AddComponent<World>();
        generator->_world = world;
        generator->_biomes = biomes;
        world->SetItems(items);
        world->SetBlockSettings(settings);
        world->SetWorldSettings(grid);
    }
    ~Bench() {
        runtime.Shutdown();
        Engine::AssetDatabase::SetCurrent(nullptr);
    }
    const BlockData* Block(const char* name) const {
        for (auto* item : items->GetItems())
            if (item->Name == name) return dynamic_cast<const BlockData*>(item);
        return nullptr;
    }
    void Generate(int seed) {
        WorldModel model;
        model.Seed = seed;
        world->SetChunks(generator->GenerateSavedWorld(grid, model));
        spawn = model.DudePosition;
    }

    Engine::AssetDatabase assets;
    Engine::Runtime runtime;
    const Tolvarin::Core::Items::AllItemsData* items = nullptr;
    const Data::AllBiomesData* biomes = nullptr;
    const Tolvarin::Core::Blocks::WorldBlockSettingsData* settings = nullptr;
    Tolvarin::Game::Generation::CreativeWorldGenerator* generator = nullptr;
    World* world = nullptr;
    WorldGrid grid;
    glm::vec3 spawn{0.0f};
};

Bench& Shared() {
    static Bench* bench = [] {
        auto* b = new Bench();
        b->Generate(7);
        return b;
    }();
    return *bench;
}

// The chunk at the spawn: ground, flowers and a tree or two.
WorldChunk* SpawnChunk(Bench& b) {
    WorldChunk* chunk = nullptr;
    b.world->TryGetChunkByBlockPosition(WorldGrid::FloorToCell(b.spawn) - glm::ivec3(0, 2, 0), false, chunk);
    return chunk;
}

void BM_ChunkBuildTypical(benchmark::State& state) {
    WorldChunk* chunk = SpawnChunk(Shared());
    chunk->Show();
    for (auto _ : state) {
        chunk->Render();
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(chunk->Visual()->RenderMesh().indexCount() / 6);
}
BENCHMARK(BM_ChunkBuildTypical)->Unit(benchmark::kMicrosecond);

// Every other cell an opaque cube: the most faces a chunk can have.
std::unique_ptr<WorldChunk> CheckerboardChunk(Bench& b) {
    const BlockData* stone = b.Block("Stone");
    auto chunk = b.world->CreateChunk(b.grid.ChunkIndex({5, 3, 5}), {});
    for (int i = 0; i < chunk->CellCount(); ++i) {
        const glm::ivec3 l = b.grid.LocalFromCellIndex(i);
        if ((l.x + l.y + l.z) % 2 == 0) chunk->SetBlockCell(i, stone, Tolvarin::Core::Utils::GridOrientationType::Forward);
    }
    chunk->Show();
    return chunk;
}

void BM_ChunkBuildCheckerboard(benchmark::State& state) {
    auto chunk = CheckerboardChunk(Shared());
    for (auto _ : state) {
        chunk->Render();
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(chunk->Visual()->RenderMesh().indexCount() / 6);
}
BENCHMARK(BM_ChunkBuildCheckerboard)->Unit(benchmark::kMicrosecond);

// The reference mesher on its own surface chunks and checkerboard (its quads as a counter).
void BM_ReferenceMesher(benchmark::State& state) {
    if (!ReferenceMesher::Available()) {
        state.SkipWithError("the reference mesher's source was not found when configuring");
        return;
    }
    const bool checkerboard = state.range(0) != 0;
    int variant = 0;
    std::size_t quads = 0;
    for (auto _ : state) {
        quads = ReferenceMesher::Mesh(checkerboard, variant++);
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_ReferenceMesher)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The chunk build against the reference in one run: five alternating rounds of the
// four cases, medians taken. The cost per quad is the slope between the surface
// chunk and the checkerboard; the goals are at most 1.1 x the reference per quad
// and at most 1.2 x on the checkerboard.
void BM_ChunkBuildAgainstReference(benchmark::State& state) {
    if (!ReferenceMesher::Available()) {
        state.SkipWithError("the reference mesher's source was not found when configuring");
        return;
    }
    Bench& b = Shared();
    WorldChunk* typical = SpawnChunk(b);
    typical->Show();
    auto checkerboard = CheckerboardChunk(b);
    using Clock = std::chrono::steady_clock;
    // Microseconds per call: the median of batches of calls.
    const auto time = [](int calls, auto&& call) {
        std::vector<double> batches;
        for (int batch = 0; batch < 15; ++batch) {
            const auto start = Clock::now();
            for (int i = 0; i < calls; ++i) call(i);
            batches.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls);
        }
        std::nth_element(batches.begin(), batches.begin() + 7, batches.end());
        return batches[7];
    };
    std::vector<double> ours[2], reference[2];
    std::size_t referenceQuads[2] = {0, 0};
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            ours[0].push_back(time(200, [&](int) { typical->Render(); }));
            reference[0].push_back(time(200, [&](int i) { referenceQuads[0] = ReferenceMesher::Mesh(false, i); }));
            ours[1].push_back(time(20, [&](int) { checkerboard->Render(); }));
            reference[1].push_back(time(20, [&](int i) { referenceQuads[1] = ReferenceMesher::Mesh(true, i); }));
        }
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double quads[2] = {static_cast<double>(typical->Visual()->RenderMesh().indexCount() / 6),
                             static_cast<double>(checkerboard->Visual()->RenderMesh().indexCount() / 6)};
    const double ourTypical = median(ours[0]), ourChecker = median(ours[1]);
    const double refSurface = median(reference[0]), refChecker = median(reference[1]);
    const double ourPerQuad = (ourChecker - ourTypical) / (quads[1] - quads[0]);
    const double refPerQuad = (refChecker - refSurface) / static_cast<double>(referenceQuads[1] - referenceQuads[0]);
    const double perQuadRatio = ourPerQuad / refPerQuad, checkerRatio = ourChecker / refChecker;
    state.counters["typical_us"] = ourTypical;
    state.counters["checker_us"] = ourChecker;
    state.counters["ref_surface_us"] = refSurface;
    state.counters["ref_checker_us"] = refChecker;
    state.counters["per_quad_ns"] = ourPerQuad * 1000.0;
    state.counters["ref_per_quad_ns"] = refPerQuad * 1000.0;
    state.counters["per_quad_ratio"] = perQuadRatio;
    state.counters["checker_ratio"] = checkerRatio;
    state.SetLabel(std::string("per quad ") + (perQuadRatio <= 1.1 ? "goal met" : "goal missed") + " (1.1), checkerboard " +
                   (checkerRatio <= 1.2 ? "goal met" : "goal missed") + " (1.2)");
}
BENCHMARK(BM_ChunkBuildAgainstReference)->Unit(benchmark::kMillisecond)->Iterations(1);

// The mesher alone on the checkerboard copy (no copy, no mesh upload), into the
// compact vertices the game draws.
void BM_MesherOnlyCheckerboard(benchmark::State& state) {
    Bench& b = Shared();
    const BlockData* stone = b.Block("Stone");
    ChunkVoxels voxels;
    voxels.Reset(b.grid.ChunkDimension, {80, 30, 80});
    for (int z = 0; z < 16; ++z)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x + y + z) % 2 == 0) voxels.Place({x, y, z}, stone, 0, true);
    PackedChunkMesh out;
    for (auto _ : state) {
        BuildChunkMesh(voxels, *b.settings, out);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MesherOnlyCheckerboard)->Unit(benchmark::kMicrosecond);

// The two halves of the typical build without the mesh upload: the bordered copy of
// the spawn chunk, and the mesher alone on that copy.
void BM_ChunkCopyTypical(benchmark::State& state) {
    WorldChunk* chunk = SpawnChunk(Shared());
    ChunkVoxels voxels;
    for (auto _ : state) {
        chunk->CopyVoxels(voxels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChunkCopyTypical)->Unit(benchmark::kMicrosecond);

void BM_MesherOnlyTypical(benchmark::State& state) {
    Bench& b = Shared();
    ChunkVoxels voxels;
    SpawnChunk(b)->CopyVoxels(voxels);
    PackedChunkMesh out;
    for (auto _ : state) {
        BuildChunkMesh(voxels, *b.settings, out);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MesherOnlyTypical)->Unit(benchmark::kMicrosecond);

// Goal: 120 ms for the whole world.
void BM_GenerateDefaultCreativeWorld(benchmark::State& state) {
    constexpr double GoalMs = 120.0;
    Bench& b = Shared();
    double cpuMs = 0.0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        b.Generate(7);
        cpuMs += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.PauseTiming();
        b.runtime.Step();  // replaced chunks' objects go at the end of a frame
        state.ResumeTiming();
    }
    const double perWorld = cpuMs / static_cast<double>(state.iterations());
    state.counters["chunks"] = static_cast<double>(b.world->FindAvailableChunks().size());
    state.counters["cpu_ms"] = perWorld;
    state.counters["of_goal"] = perWorld / GoalMs;
    state.SetLabel(perWorld <= GoalMs ? "goal met (120 ms)" : "goal missed (120 ms)");
}
BENCHMARK(BM_GenerateDefaultCreativeWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

// The 9 x 9 x 9 box of chunk slots (729) around the spawn, shown and built at once.
void BM_BuildInitialBox(benchmark::State& state) {
    Bench& b = Shared();
    const glm::ivec3 centre = b.grid.ChunkCoordOfCell(WorldGrid::FloorToCell(b.spawn));
    for (auto _ : state) {
        b.world->ShowChunks(centre, b.grid.InitialDrawDistance, true);
    }
    state.counters["shown"] = static_cast<double>(b.world->LastShownChunks().size());
}
BENCHMARK(BM_BuildInitialBox)->Unit(benchmark::kMillisecond)->Iterations(10);

// A capsule walking in slow circles around the spawn of the generated world, with
// the initial box shown and built.
void BM_MoveOverGeneratedWorld(benchmark::State& state) {
    Bench& b = Shared();
    b.world->ShowChunks(b.grid.ChunkCoordOfCell(WorldGrid::FloorToCell(b.spawn)), b.grid.InitialDrawDistance, true);
    auto* go = Engine::GameObject::Create("Walker");
    const glm::vec3 start = b.spawn + glm::vec3(0.5f, 2.0f, 0.5f);
    go->transform().SetPosition(start);
    auto* body = go->AddComponent<Engine::CharacterController>();
    body->SetHeight(1.8f);
    body->SetRadius(0.3f);
    body->SetCenter({0.0f, 0.9f, 0.0f});
    for (int i = 0; i < 60; ++i) body->Move({0.0f, -0.2f, 0.0f});
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.01f;
        glm::vec3 motion(std::cos(angle) * 4.0f / 60.0f, -2.0f / 60.0f, std::sin(angle) * 4.0f / 60.0f);
        benchmark::DoNotOptimize(body->Move(motion));
        if (glm::distance(go->transform().position(), start) > 24.0f) go->transform().SetPosition(start);
    }
    Engine::DestroyImmediate(go);
}
BENCHMARK(BM_MoveOverGeneratedWorld)->Unit(benchmark::kMicrosecond);

// 4-unit rays from eye height at the spawn, down and ahead into the generated terrain.
void BM_Ray4IntoGeneratedWorld(benchmark::State& state) {
    Bench& b = Shared();
    b.world->ShowChunks(b.grid.ChunkCoordOfCell(WorldGrid::FloorToCell(b.spawn)), b.grid.InitialDrawDistance, true);
    const glm::vec3 eye = b.spawn + glm::vec3(0.5f, 1.6f, 0.5f);
    Engine::RaycastHit hit;
    float angle = 0.0f;
    int hits = 0;
    for (auto _ : state) {
        angle += 0.05f;
        const glm::vec3 dir = glm::normalize(glm::vec3(std::cos(angle), -0.5f, std::sin(angle)));
        hits += Engine::Physics::Raycast(eye, dir, hit, 4.0f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Ray4IntoGeneratedWorld)->Unit(benchmark::kMicrosecond);

// A frame of the generated world at the default draw distance, seen from eye height at
// the spawn in eight directions (the menu's far plane, the game's fog, 1280 x 720, null
// renderer): the CPU cost of culling and submitting, and the triangles submitted with
// what cannot show skipped (faces turned away or out of view, chunks the fog covers)
// against all of them. The goal is at most half.
void BM_WorldFrameTriangles(benchmark::State& state) {
    Bench& b = Shared();
    b.world->SetChunkMaterials(Tolvarin::App::ChunkMaterials());
    b.Generate(7);  // chunks made again, now with renderers
    b.runtime.Step();
    b.world->ShowChunks(b.grid.ChunkCoordOfCell(WorldGrid::FloorToCell(b.spawn)), b.grid.ChunksDrawDistance, true);
    auto renderer = Engine::CreateNullRenderer();
    auto* eye = Engine::GameObject::Create("Eye");
    eye->transform().SetPosition(b.spawn + glm::vec3(0.5f, 1.6f, 0.5f));
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFarClipPlane(static_cast<float>(b.grid.ChunkDimension.x * (b.grid.ChunksDrawDistance.x + 1)));
    const auto* sky = b.assets.Load<Tolvarin::Core::Environment::SkyboxSettingsData>("World/Skybox.json");
    Engine::RenderSettings::SetFog(sky != nullptr);
    if (sky) {
        Engine::RenderSettings::SetFogStartDistance(sky->FogRange.Min);
        Engine::RenderSettings::SetFogEndDistance(sky->FogRange.Max);
    }
    const auto frames = [&](bool skip, long long& triangles, int& draws) {
        Engine::RenderPipeline::SetSkipUnseen(skip);
        triangles = 0;
        draws = 0;
        for (int view = 0; view < 8; ++view) {
            eye->transform().SetEulerAngles({10.0f, 45.0f * static_cast<float>(view), 0.0f});
            Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720);
            triangles += renderer->lastFrame().triangles;
            draws += renderer->lastFrame().drawCalls;
        }
    };
    // What the triangles are: most belong to see-through blocks (leaves, plants).
    double opaque = 0, seeThrough = 0;
    for (int i = 0; i < b.world->ChunkSlots(); ++i) {
        WorldChunk* chunk = b.world->ChunkAt(i);
        if (!chunk || !chunk->Visual() || !chunk->IsShown()) continue;
        opaque += static_cast<double>(chunk->Visual()->RenderMesh().IndexCount(0));
        seeThrough += static_cast<double>(chunk->Visual()->RenderMesh().IndexCount(1));
    }
    state.counters["see_through_share"] = seeThrough / std::max(1.0, opaque + seeThrough);
    long long all = 0, submitted = 0;
    int allDraws = 0, draws = 0;
    frames(false, all, allDraws);
    for (auto _ : state) frames(true, submitted, draws);
    // The share of the skipping that the fog does.
    Engine::RenderSettings::SetFog(false);
    long long unfogged = 0;
    int unfoggedDraws = 0;
    frames(true, unfogged, unfoggedDraws);
    Engine::RenderPipeline::SetSkipUnseen(true);
    Engine::DestroyImmediate(eye);
    const double ratio = static_cast<double>(submitted) / static_cast<double>(std::max(1LL, all));
    state.counters["triangles_all"] = static_cast<double>(all) / 8;
    state.counters["triangles"] = static_cast<double>(submitted) / 8;
    state.counters["draws_all"] = allDraws / 8.0;
    state.counters["draws"] = draws / 8.0;
    state.counters["ratio"] = ratio;
    state.counters["ratio_without_fog"] = static_cast<double>(unfogged) / static_cast<double>(std::max(1LL, all));
    state.SetLabel(ratio <= 0.5 ? "goal met (0.5)" : "goal missed (0.5)");
}
BENCHMARK(BM_WorldFrameTriangles)->Unit(benchmark::kMicrosecond);

// Resident memory after generation and the initial box (read once, reported as a counter).
void BM_ResidentMemoryOfGeneratedWorld(benchmark::State& state) {
    Bench& b = Shared();
    b.world->ShowChunks(b.grid.ChunkCoordOfCell(WorldGrid::FloorToCell(b.spawn)), b.grid.InitialDrawDistance, true);
    for (auto _ : state) benchmark::DoNotOptimize(b.world->ChunkSlots());
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) state.counters["rss_MB"] = std::stod(line.substr(6)) / 1024.0;
    }
}
BENCHMARK(BM_ResidentMemoryOfGeneratedWorld)->Iterations(1);

}  // namespace
