// The log: levels, captures for tests, and the per-run log file.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

using namespace Engine;

namespace {

// Checks what the log hands to captures in memory and to a file on disk. Captures nest: a line
// reaches every capture alive when it is logged, so the outer one also holds the lines of the
// inner one. StartFile moves the file of the previous run to a "-prev" name beside it and begins
// an empty one.
TEST(LogTest, CapturesKeepEveryLineWithItsLevelAndNest) {
    LogCapture outer;
    Log::Info("island loaded");
    {
        LogCapture inner;
        Log::Warning("chunk 3 late");
        Log::Error("save failed: /tmp/x");
        EXPECT_EQ(inner.Lines().size(), 2u);
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "save failed"));
        EXPECT_FALSE(inner.Contains(LogLevel::Warning, "save failed"));
        EXPECT_FALSE(inner.Contains("island loaded")) << "a capture sees only what came after it";
    }
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Lines()[1].level, LogLevel::Warning);
    // Count gives matching lines, not occurrences: "island loaded" has two of the letter but
    // counts once, so three lines give 3.
    EXPECT_EQ(outer.Count("a"), 3);
    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
}

TEST(LogTest, EachRunStartsAFreshFileAndKeepsTheLastOne) {
    TestSupport::TempDir dir;
    std::string file = (dir / "game.log").string();
    ASSERT_TRUE(Log::StartFile(file));
    Log::Info("first run");
    ASSERT_TRUE(Log::StartFile(file));
    Log::Warning("second run");
    Log::SetFile("");
    std::string now = TestSupport::ReadText(file);
    std::string before = TestSupport::ReadText(dir / "game-prev.log");
    EXPECT_EQ(now, "[warning] second run\n");
    EXPECT_EQ(before, "[info] first run\n");
    EXPECT_FALSE(Log::StartFile((dir / "missing" / "x.log").string())) << "a folder that does not exist";
    Log::SetFile("");
}

}  // namespace
