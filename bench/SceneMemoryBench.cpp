// Resident memory of the creative scene (scene 2) once streaming has finished: the
// game itself runs headless in a child process for a number of frames and reports its
// resident memory and the meshes alive in its state snapshot. Two lengths of run show
// that streaming had finished (the same meshes alive). Goal: at most 150 MB.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

void BM_ResidentMemoryOfCreativeScene(benchmark::State& state) {
#ifndef TOLVARIN_GAME_BINARY
    state.SkipWithError("the game binary is not part of this build");
    return;
#else
    const fs::path dir = fs::temp_directory_path() / ("tolvarin-memory-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const fs::path out = dir / "state.json";
    const std::string command = std::string("'") + TOLVARIN_GAME_BINARY + "' --headless --mute --scene 2 --frames " +
                                std::to_string(state.range(0)) + " --data-dir '" + dir.string() + "' --state-out '" +
                                out.string() + "' --log '" + (dir / "log.txt").string() + "' > /dev/null 2>&1";
    nlohmann::json snapshot;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game run failed");
            break;
        }
        std::ifstream in(out);
        snapshot = nlohmann::json::parse(in, nullptr, false);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!snapshot.is_object() || !snapshot.contains("residentMB")) {
        state.SkipWithError("no resident memory in the state snapshot");
        return;
    }
    const double mb = snapshot["residentMB"].get<double>();
    state.counters["resident_MB"] = mb;
    if (snapshot.contains("render")) state.counters["meshes_alive"] = snapshot["render"].value("meshesAlive", 0);
    state.counters["goal_MB"] = 150;
    state.SetLabel(mb <= 150.0 ? "goal met" : "goal missed");
#endif
}
BENCHMARK(BM_ResidentMemoryOfCreativeScene)->Arg(900)->Arg(1800)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
