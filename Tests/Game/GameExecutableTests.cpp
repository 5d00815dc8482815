// The game executable, run headless as a player's machine would run it.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Support/TempDir.h"

namespace {

// The fixture is built anew for each test, so each run gets its own TempDir for the data folder,
// the captured stderr and the output file the test names.
class GameExecutableTest : public ::testing::Test {
protected:
    int Run(const std::string& args) {
        std::string command = std::string(TOLVARIN_EXE) + " --headless --data-dir " + dir.str() + "/data " + args +
                              " 2>" + dir.str() + "/stderr";
        int status = std::system(command.c_str());
        // A process without a normal exit, such as one killed by a signal, gives -1, so the tests'
        // check for 0 fails.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& name) {
        // A file that cannot be opened reads as an empty string, so it shows up later as a count
        // of 0 or a JSON parse error.
        std::ifstream in(dir / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        // The search resumes behind each match, so overlapping matches count once: "aa" in "aaa"
        // gives 1.
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
        return n;
    }
    TestSupport::TempDir dir;
};

TEST_F(GameExecutableTest, TheMenuStartsTheHubOnceWithTheDoNothingAds) {
    ASSERT_EQ(Run("--frames 30 --log " + dir.str() + "/L"), 0);
    EXPECT_EQ(Count(Read("L"), "Ads Init. Using NullAdsManager stub!"), 1);
}

TEST_F(GameExecutableTest, ACreativeRunReportsItsSceneAndOneHub) {
    ASSERT_EQ(Run("--scene 2 --frames 30 --state-out " + dir.str() + "/s.json"), 0);
    auto state = nlohmann::json::parse(Read("s.json"));
    // The default of -1 turns an absent key into a plain mismatch.
    EXPECT_EQ(state.value("scene", -1), 2);
    EXPECT_EQ(state.value("hubs", -1), 1);
}

}  // namespace
