// Island save and load with 200 changed chunks (the main-thread part and the worker
// part apart), and the account record in each save method.
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"
#include "Scripts/Core/Persistence/SaveLoad/CvnStorageInitializer.h"

using namespace Tolvarin::Core::Persistence;
using namespace Tolvarin::Core::Persistence::SaveModels;
namespace fs = std::filesystem;

namespace {

constexpr int ChangedChunks = 200;
constexpr int BlocksPerChunk = 1200;  // about half of a 16 x 10 x 16 chunk occupied
constexpr int Things = 150;

struct Storage {
    fs::path dir;
    std::unique_ptr<PersistenceSettingsData> settings;
    std::unique_ptr<GamePersistenceSystem> system;

    explicit Storage(int method) {
        Engine::Log::SetEchoToStderr(false);
        dir = fs::temp_directory_path() / ("tolvarin-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        Engine::Paths::SetPersistentDataPath(dir.string());
        Corvane::Tools::CvnStorageInitializer::Reset();
        settings = std::make_unique<PersistenceSettingsData>();
        nlohmann::json j = {{"_saveMethod", method}, {"_encryptionKey", "bench key"}};
        Engine::AssetReader reader(j, "bench", "", nullptr);
        settings->Read(reader);
        system = std::make_unique<GamePersistenceSystem>(*settings);
    }
    ~Storage() {
        system.reset();
        Corvane::Tools::CvnStorageInitializer::Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

IslandSaveModel MakeIsland() {
    std::vector<IslandThingSaveModel> things;
    for (int i = 0; i < Things; ++i)
        things.emplace_back(static_cast<std::uint16_t>(300 + i % 40), i, 20, i * 2, static_cast<std::uint8_t>(i % 4), 0,
                            i % 10 == 0 ? std::string(30 * 8, ';') : std::string());
    std::vector<IslandChunkSaveModel> chunks;
    for (int c = 0; c < ChangedChunks; ++c) {
        std::vector<IslandChunkBlockSaveModel> blocks;
        blocks.reserve(BlocksPerChunk);
        for (int b = 0; b < BlocksPerChunk; ++b) blocks.emplace_back(static_cast<std::uint16_t>(b * 2), 0, 12);
        chunks.emplace_back(static_cast<std::uint16_t>(c * 7), std::move(blocks));
    }
    return IslandSaveModel("Isle", glm::ivec3(200, 30, 200), std::move(things), std::move(chunks));
}

// What the main thread spends in SaveIsland: the island file, and handing the chunks over.
void BM_IslandSave_MainThread(benchmark::State& state) {
    Storage s(2);
    for (auto _ : state) {
        state.PauseTiming();
        IslandSaveModel island = MakeIsland();
        s.system->WaitForWorldWrites();
        state.ResumeTiming();
        s.system->World().SaveIsland("Isle", std::move(island));
    }
    s.system->WaitForWorldWrites();
}
// Each iteration waits (untimed) for the previous save's chunk files, so keep the count fixed.
BENCHMARK(BM_IslandSave_MainThread)->Iterations(30)->Unit(benchmark::kMillisecond);

// The whole save until the worker has written every chunk file and the island file is
// in place; minus the main-thread part, this is the worker's share. Goal: 50 ms.
void BM_IslandSave_UntilChunksWritten(benchmark::State& state) {
    constexpr double GoalMs = 50.0;
    Storage s(2);
    double wallMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        IslandSaveModel island = MakeIsland();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        s.system->World().SaveIsland("Isle", std::move(island));
        s.system->WaitForWorldWrites();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double perSave = wallMs / static_cast<double>(state.iterations());
    state.counters["wall_ms"] = perSave;
    state.counters["of_goal"] = perSave / GoalMs;
    state.SetLabel(perSave <= GoalMs ? "goal met (50 ms)" : "goal missed (50 ms)");
}
BENCHMARK(BM_IslandSave_UntilChunksWritten)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading reads the island and every chunk file on the calling thread.
void BM_IslandLoad(benchmark::State& state) {
    Storage s(2);
    s.system->World().SaveIsland("Isle", MakeIsland());
    for (auto _ : state) {
        IslandSaveModel island;
        bool ok = s.system->World().TryLoadIsland("Isle", island);
        benchmark::DoNotOptimize(ok);
        if (island.Chunks.size() != ChangedChunks) state.SkipWithError("chunks missing");
    }
}
BENCHMARK(BM_IslandLoad)->Unit(benchmark::kMillisecond);

AccountSaveModel Account() {
    AccountSaveModel a("0f8fad5b-d9cb-469f-a165-70867728950e", 123456, 1700000000, 4, 77);
    a.TutorialAsked = true;
    return a;
}

void BM_AccountSave(benchmark::State& state) {
    Storage s(static_cast<int>(state.range(0)));
    AccountSaveModel a = Account();
    for (auto _ : state) benchmark::DoNotOptimize(s.system->Account().Save(a));
}
BENCHMARK(BM_AccountSave)->DenseRange(0, 3)->ArgName("method")->Unit(benchmark::kMicrosecond);

void BM_AccountLoad(benchmark::State& state) {
    Storage s(static_cast<int>(state.range(0)));
    s.system->Account().Save(Account());
    for (auto _ : state) {
        AccountSaveModel a;
        benchmark::DoNotOptimize(s.system->Account().TryLoad(a));
    }
}
BENCHMARK(BM_AccountLoad)->DenseRange(0, 3)->ArgName("method")->Unit(benchmark::kMicrosecond);

}  // namespace
