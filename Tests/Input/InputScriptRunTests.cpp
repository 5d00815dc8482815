// The real executable replaying input scripts headless: the pause key stops time
// and the state snapshot at exit shows it.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Support/TempDir.h"

namespace {

// Each test has one temporary directory. Every Run in it overwrites the script and the state file,
// while the data directory stays the same from run to run.
class InputScriptRunTest : public ::testing::Test {
protected:
    // Runs a survival world for 90 frames (1.5 s) with the script; returns the snapshot.
    nlohmann::json Run(const std::string& script) {
        {
            // The inner scope closes the stream, so the script is fully on disk before the game
            // starts.
            std::ofstream out(dir / "script.txt");
            out << script;
        }
        std::string command = std::string(TOLVARIN_EXE) + " --headless --scene 1 --frames 90 --data-dir " + dir.str() +
                              "/data --input-script " + dir.str() + "/script.txt --state-out " + dir.str() +
                              "/state.json 2>" + dir.str() + "/stderr";
        int status = std::system(command.c_str());
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(dir / "state.json");
        std::stringstream s;
        s << in.rdbuf();
        // With exceptions off, a missing or broken file gives a discarded value, which the
        // caller's is_object check turns into a failure.
        return nlohmann::json::parse(s.str(), nullptr, false);
    }
    TestSupport::TempDir dir;
};

// The last event comes at 1.1 s of 1.5 s, so the snapshot shows the settled state.
TEST_F(InputScriptRunTest, EscapePausesAndEscapeAgainResumes) {
    struct Case {
        const char* name;
        std::string script;
        const char* state;
        double timeScale;
    };
    const Case cases[] = {
        {"no input", "", "Gameplay", 1.0},
        {"escape once", "0.5 key down escape\n0.6 key up escape\n", "Pause", 0.0},
        {"escape twice", "0.5 key down escape\n0.6 key up escape\n1.0 key down escape\n1.1 key up escape\n", "Gameplay", 1.0},
        {"the gamepad's start button", "0.2 pad added TestPad\n0.5 pad down start\n0.6 pad up start\n", "Pause", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = Run(c.script);
        ASSERT_TRUE(state.is_object());
        // The fallback -1 matches no case, so a missing key fails too.
        EXPECT_EQ(state.value("timeScale", -1.0), c.timeScale);
        ASSERT_TRUE(state.contains("gameState"));
        EXPECT_EQ(state["gameState"].value("state", ""), c.state);
        EXPECT_EQ(state["gameState"].value("playerInput", false), std::string(c.state) == "Gameplay");
    }
}

}  // namespace
