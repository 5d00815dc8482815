// A save cut off by a kill: a child process saves the island over and over the way
// the autosave does and is killed at a random moment; every file it leaves is the old
// or the new one, the island loads, and what loads is one whole save.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Persistence/PersistenceFixture.h"
#include "Scripts/Core/Persistence/GamePersistenceSystem.h"

namespace {

using namespace Tolvarin::Core::Persistence;
using SaveModels::IslandChunkBlockSaveModel;
using SaveModels::IslandChunkSaveModel;
using SaveModels::IslandSaveModel;

constexpr int Chunks = 40;
constexpr int BlocksPerChunk = 600;

// Generation g: the player at x = g, every block of every chunk with id g.
IslandSaveModel Generation(int g) {
    std::vector<IslandChunkSaveModel> chunks;
    for (int c = 0; c < Chunks; ++c) {
        std::vector<IslandChunkBlockSaveModel> blocks;
        for (int b = 0; b < BlocksPerChunk; ++b) blocks.emplace_back(static_cast<std::uint16_t>(b), 0, static_cast<std::uint16_t>(g));
        chunks.emplace_back(static_cast<std::uint16_t>(c), std::move(blocks));
    }
    return IslandSaveModel("Isle", glm::ivec3(g, 12, 3), {}, std::move(chunks));
}

// The child: saves generation after generation until it is killed.
class WorldSaveKillWriter : public TestSupport::PersistenceTest {};
TEST_F(WorldSaveKillWriter, DISABLED_Run) {
    const char* dir = std::getenv("TOLVARIN_KILL_WRITER_DIR");
    if (!dir) GTEST_SKIP() << "run by WorldSaveKill only";
    Engine::Log::SetEchoToStderr(false);
    Engine::Paths::SetPersistentDataPath(dir);
    auto settings = Settings();
    GamePersistenceSystem system(*settings);
    for (int g = 1;; ++g) {
        system.World().SaveIsland("Isle", Generation(g));
        system.WaitForWorldWrites();
    }
}

class WorldSaveKill : public TestSupport::PersistenceTest {};

TEST_F(WorldSaveKill, EveryFileIsOldOrNewAndTheIslandLoads) {
    std::mt19937 random(12345);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("TOLVARIN_KILL_WRITER_DIR", dataDir.str().c_str(), 1);
            execl("/proc/self/exe", "tolvarin_tests", "--gtest_also_run_disabled_tests",
                  "--gtest_filter=WorldSaveKillWriter.DISABLED_Run", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Long enough for the child to start and write a few generations.
        std::this_thread::sleep_for(std::chrono::milliseconds(900 + random() % 900));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

        auto settings = Settings();
        GamePersistenceSystem system(*settings);
        IslandSaveModel island;
        ASSERT_TRUE(system.World().TryLoadIsland("Isle", island)) << "the island file is whole";
        EXPECT_GE(island.DudePositionX, 1);
        // Each chunk file is one whole generation: every block of it, each with the same id.
        // The chunk files of a save are flushed together and every save writes all of
        // them, so they all hold the island file's generation: one whole save, no mix.
        const int g = island.DudePositionX;
        for (const auto& chunk : island.Chunks) {
            ASSERT_EQ(chunk.Blocks.size(), static_cast<std::size_t>(BlocksPerChunk)) << "chunk " << chunk.Index;
            for (const auto& block : chunk.Blocks) ASSERT_EQ(block.BlockId, g) << "chunk " << chunk.Index;
        }
        EXPECT_EQ(island.Chunks.size(), static_cast<std::size_t>(Chunks));
    }
}

}  // namespace
