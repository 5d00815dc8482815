// Survival play: the scene start from a fresh hub to the first playable frame
// (headless), the main thread's part of SaveAll on an island with 200 changed
// chunks, and one whole frame of play on the island drawn by the null renderer.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "App/Scenes.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Rendering/NullRenderer.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Scripts/Core/Items/AllItemsData.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Modes/SurvivalGameController.h"

namespace fs = std::filesystem;
using Tolvarin::Game::Modes::SurvivalGameController;

namespace {

struct Session {
    fs::path dir;
    std::unique_ptr<Engine::AssetDatabase> assets;
    std::unique_ptr<Engine::Runtime> runtime;

    Session() {
        Engine::Log::SetEchoToStderr(false);
        dir = fs::temp_directory_path() / ("tolvarin-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        Engine::Paths::SetPersistentDataPath(dir.string());
        Engine::PlayerPrefs::Reload();
        Corvane::Tools::CvnStorageInitializer::Reset();
        assets = std::make_unique<Engine::AssetDatabase>(fs::path(Engine::Paths::AssetsPath()) / "Data");
        Engine::AssetDatabase::SetCurrent(assets.get());
    }
    ~Session() {
        runtime.reset();
        Engine::AssetDatabase::SetCurrent(nullptr);
        assets.reset();
        Corvane::Tools::CvnStorageInitializer::Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The menu builds the hub; scene 1 loads the island; one more frame starts it.
    SurvivalGameController* Start() {
        runtime = std::make_unique<Engine::Runtime>(1.0 / 60.0);
        Tolvarin::App::RegisterScenes(*runtime);
        runtime->LoadSceneNow(0);
        runtime->LoadSceneNow(1);
        runtime->Step();
        return runtime->FindObjectOfType<SurvivalGameController>();
    }
};

void BM_SurvivalSceneStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        state.ResumeTiming();
        auto* controller = session->Start();
        if (!controller || !controller->IsWorldLoaded()) state.SkipWithError("the island did not load");
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SurvivalSceneStart)->Iterations(10)->Unit(benchmark::kMillisecond);

struct SaveFixture {
    Session session;
    SurvivalGameController* controller = nullptr;
    Tolvarin::Core::Worlds::World* world = nullptr;
    Tolvarin::Game::GameHub* hub = nullptr;
    std::vector<std::uint16_t> changed;

    // 200 changed chunks: the island's own and new ones across the sea, half full.
    bool Start() {
        controller = session.Start();
        world = session.runtime->FindObjectOfType<Tolvarin::Core::Worlds::World>();
        hub = Tolvarin::Game::GameHub::One();
        if (!controller || !world || !hub) return false;
        auto* stone = hub->AllItems->FindBlockOrDefault(3);
        const auto& grid = world->WorldSettings();
        for (int i = 0; changed.size() < 200; ++i) {
            const glm::ivec3 chunk(i % grid.ChunksCount.x, 1 + (i / grid.ChunksCount.x) % 3, (i * 7) % grid.ChunksCount.z);
            const std::uint16_t index = grid.ChunkIndex(chunk);
            if (std::find(changed.begin(), changed.end(), index) != changed.end()) continue;
            for (int c = 0; c < grid.CellsPerChunk(); c += 2)
                world->TryCreatePlayerBlock(stone, Tolvarin::Core::Utils::GridOrientationType::Forward,
                                            chunk * grid.ChunkDimension + grid.LocalFromCellIndex(c), true);
            changed.push_back(index);
        }
        return true;
    }
    // Untimed: the last save's chunk files written, the chunks changed again, past the minimum gap.
    void Prepare() {
        hub->Storage()->WaitForWorldWrites();
        world->MarkChunksModified(changed);
        session.runtime->Step(4.0);
    }
};

// Times save() after the untimed preparation, once per iteration.
template <class Save>
void TimeSaves(benchmark::State& state, Save save) {
    SaveFixture f;
    if (!f.Start()) return state.SkipWithError("no survival scene");
    for (auto _ : state) {
        state.PauseTiming();
        f.Prepare();
        state.ResumeTiming();
        save(f);
    }
    f.hub->Storage()->WaitForWorldWrites();
}

// SaveAll as the autosave runs it: the inventories and the island.
void BM_SurvivalSaveAll_MainThread(benchmark::State& state) {
    TimeSaves(state, [](SaveFixture& f) { f.controller->SaveAll(); });
}
BENCHMARK(BM_SurvivalSaveAll_MainThread)->Iterations(20)->Unit(benchmark::kMillisecond);

// Its island half alone: the world's export and the hand-over to the store.
void BM_SurvivalSaveIsland_MainThread(benchmark::State& state) {
    TimeSaves(state, [](SaveFixture& f) { f.hub->SurvivalWorldState()->SaveIsland(f.world->GetWorldToSave(), 600); });
}
BENCHMARK(BM_SurvivalSaveIsland_MainThread)->Iterations(20)->Unit(benchmark::kMillisecond);

// A frame of scene 1 at the default draw distance once the streaming has settled:
// every component's update (sky, sea, clouds included) and the draw submission to
// the null renderer, without a GPU driver (goal: 2 ms).
void BM_SurvivalFrame(benchmark::State& state) {
    Session session;
    if (!session.Start()) {
        state.SkipWithError("no survival scene");
        return;
    }
    auto renderer = Engine::CreateNullRenderer();
    for (int i = 0; i < 600; ++i) {
        session.runtime->Step();
        Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720);
    }
    for (auto _ : state) {
        session.runtime->Step();
        Engine::RenderPipeline::RenderFrame(*renderer, 1280, 720);
    }
    state.counters["drawn"] = renderer->lastFrame().drawCalls;
    state.counters["culled"] = renderer->lastFrame().culled;
    Engine::RenderSettings::Reset();
}
BENCHMARK(BM_SurvivalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
