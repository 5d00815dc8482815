// Resident memory of the creative scene (scene 2) once streaming has finished: the
// game itself runs headless in a child process for a number of frames, and its peak
// resident memory is read from the system when it exits (streaming only adds chunks,
// so the peak is the memory at the end). Two lengths of run show that streaming had
// finished (the same figure and the same meshes alive in its state snapshot). Goal:
// at most 150 MB.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game with args, output to /dev/null; its exit status and peak resident MB.
bool RunGame(const std::vector<std::string>& args, int& status, double& peakMB) {
#ifndef TOLVARIN_GAME_BINARY
    (void)args;
    (void)status;
    (void)peakMB;
    return false;
#else
    std::vector<std::string> all = {TOLVARIN_GAME_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    peakMB = static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;  // ru_maxrss is in KiB
    return true;
#endif
}

void BM_ResidentMemoryOfCreativeScene(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("tolvarin-memory-" + std::to_string(std::random_device{}()));
    const fs::path out = dir / "state.json";
    double mb = 0.0;
    nlohmann::json snapshot;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        int status = 0;
        if (!RunGame({"--headless", "--mute", "--scene", "2", "--frames", std::to_string(state.range(0)), "--data-dir", dir.string(),
                      "--state-out", out.string(), "--log", (dir / "log.txt").string()},
                     status, mb) ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game run failed (or this build has no game binary)");
            break;
        }
        std::ifstream in(out);
        snapshot = nlohmann::json::parse(in, nullptr, false);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    state.counters["resident_MB"] = mb;
    if (snapshot.is_object() && snapshot.contains("render")) state.counters["meshes_alive"] = snapshot["render"].value("meshesAlive", 0);
    state.counters["goal_MB"] = 150;
    state.SetLabel(mb > 0.0 && mb <= 150.0 ? "goal met" : "goal missed");
}
BENCHMARK(BM_ResidentMemoryOfCreativeScene)->Arg(900)->Arg(1800)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
