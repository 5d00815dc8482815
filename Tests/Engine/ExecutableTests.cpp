// The real executable, headless: flags, the input-script path, the state snapshot,
// recorded input and the log file in the data folder.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Input/InputScript.h"
#include "Engine/Platform/Files.h"
#include "Support/InputPrinting.h"
#include "Support/Process.h"
#include "Support/TempDir.h"

using namespace Engine;
using TestSupport::ReadText;
using TestSupport::RunGame;

namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own temporary folder, and no
// log, preference file or recording carries over from one test to the next.
class ExecutableTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // The path is only named here. Most tests leave it to the executable to create the folder on
    // its first run.
    std::string DataDir() const { return Path("data"); }
    TestSupport::TempDir dir;
};

TEST_F(ExecutableTest, AnUnknownFlagPrintsTheUsageAndExitsWithStatus2) {
    auto r = RunGame({"--bogus"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--bogus"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: tolvarin"), std::string::npos) << r.err;
    // A usage error goes to the error stream alone, so a caller that reads standard output gets
    // nothing from a failed start.
    EXPECT_TRUE(r.out.empty());

    // A known flag with a value that is not a number counts as a usage error too, with the same
    // status 2.
    auto bad = RunGame({"--headless", "--frames", "many"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("usage: tolvarin"), std::string::npos);
}

TEST_F(ExecutableTest, HelpPrintsTheUsage) {
    auto r = RunGame({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Help that was asked for is a success: it goes to standard output with status 0, not to the
    // error stream as after a bad flag.
    EXPECT_NE(r.out.find("--input-script"), std::string::npos);
}

// Plays a script while recording, compares the recording with the script event by event, then
// plays the recording and expects the same files again.
TEST_F(ExecutableTest, ReplaysAnInputScriptAndRecordsTheSameEvents) {
    // Every kind of event, in the full forms the recorder writes.
    const std::string script =
        "0.1 key down w\n"
        "0.25 mouse pos 640 360 0 0\n"
        "0.3 mouse pos 650 350 10 -10\n"
        "0.3 mouse down leftButton\n"
        "0.4 mouse up leftButton\n"
        "0.45 wheel 0 -1\n"
        "0.5 key up w\n"
        "0.5 touch down 2 1200 700\n"
        "0.55 touch move 2 1220 710\n"
        "0.6 touch up 2 1220 710\n"
        "0.65 pad added Virtual Pad\n"
        "0.7 pad down buttonSouth\n"
        "0.7 pad axis leftStick/x 0.5\n"
        "0.8 pad up buttonSouth\n"
        "0.85 pad removed Virtual Pad\n"
        "1.0 quit\n";
    ASSERT_TRUE(Files::WriteAtomic(Path("in.txt"), script));
    // The limit of 600 frames is only a backstop that keeps a run from going on if the quit event
    // is missed; the script ends the run long before it.
    auto r = RunGame({"--headless", "--data-dir", DataDir(), "--frames", "600", "--input-script", Path("in.txt"),
                      "--record-input", Path("rec.txt"), "--state-out", Path("state.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // The ordered variant keeps the keys as they stand in the file. Plain nlohmann::json sorts
    // them by name, which would put frameCount before scene and make the order checks below
    // meaningless.
    auto state = nlohmann::ordered_json::parse(ReadText(Path("state.json")));
    EXPECT_EQ(state["scene"], 0);
    EXPECT_EQ(state["frameCount"], 60) << "the quit event at 1 s ends the run at 60 frames of 1/60 s";
    EXPECT_EQ(state["headless"], true);
    // The two checks after this one step through the first two keys, which an empty object does
    // not have.
    ASSERT_FALSE(state.empty());
    EXPECT_EQ(state.begin().key(), "scene") << "the scene comes first, then the frame count";
    EXPECT_EQ(std::next(state.begin()).key(), "frameCount");

    std::vector<TimedInputEvent> played, recorded;
    std::string error;
    // Both texts go through the same parser, so the comparison is between events and not between
    // spellings such as 0.1 and 0.100000.
    ASSERT_TRUE(InputScript::Parse(script, played, error)) << error;
    ASSERT_TRUE(InputScript::Parse(ReadText(Path("rec.txt")), recorded, error)) << error;
    // Equal counts are asserted first, since the loop uses one index for both lists.
    ASSERT_EQ(recorded.size(), played.size()) << ReadText(Path("rec.txt"));
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(InputScript::FormatLine(played[i]));
        EXPECT_EQ(recorded[i].event, played[i].event);
        // Recorded at the end of the frame that delivered it.
        EXPECT_GE(recorded[i].time, played[i].time - 1e-6);
        // The recorded time may lie up to one frame after the scripted one. The margin of 1e-6 on
        // both sides absorbs the rounding of times written with six decimals. An event at 0.25 s
        // falls on frame 15 of 1/60 s, so anything from 0.25 to about 0.2667 passes.
        EXPECT_LT(recorded[i].time, played[i].time + 1.0 / 60.0 + 1e-6);
    }

    // Replaying the recording reproduces the run.
    auto again = RunGame({"--headless", "--data-dir", DataDir(), "--frames", "600", "--input-script", Path("rec.txt"),
                          "--record-input", Path("rec2.txt"), "--state-out", Path("state2.json")});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // Compared as text, because a recording already has the recorder's own form: playing it must
    // shift no time and change no digit.
    EXPECT_EQ(ReadText(Path("rec2.txt")), ReadText(Path("rec.txt")));
    EXPECT_EQ(ReadText(Path("state2.json")), ReadText(Path("state.json")));
}

TEST_F(ExecutableTest, FramesLimitTheRunAndTheLogGoesToTheDataFolder) {
    auto r = RunGame({"--headless", "--data-dir", DataDir(), "--frames", "60", "--state-out", Path("s.json"),
                      "--record-input", Path("rec.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto state = nlohmann::json::parse(ReadText(Path("s.json")));
    EXPECT_EQ(state["frameCount"], 60);
    // 60 frames of 1/60 s add up to one second. The tolerance is for the rounding of the repeated
    // sum.
    EXPECT_NEAR(state["unscaledTime"].get<double>(), 1.0, 1e-6);
    std::string log = ReadText(DataDir() + "/tolvarin.log");
    EXPECT_NE(log.find("Tolvarin starting headless"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped with status 0"), std::string::npos) << log;
    // The first run in a new folder has no earlier log to set aside.
    EXPECT_FALSE(std::filesystem::exists(DataDir() + "/tolvarin-prev.log"));
    // No script was given, so the quit line comes from reaching the frame limit. It lets the
    // recording end a replay at the same point.
    EXPECT_EQ(ReadText(Path("rec.txt")), "1.000000 quit\n") << "a recording ends where its run ended";

    // A second run in the same data folder makes the first run's log the previous one.
    ASSERT_EQ(RunGame({"--headless", "--data-dir", DataDir(), "--frames", "1"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(DataDir() + "/tolvarin-prev.log")) << "the last run's log is kept";
    // Atomic writes go through temporary files, and after two finished runs none of them may
    // remain.
    for (auto& entry : std::filesystem::directory_iterator(DataDir())) {
        EXPECT_FALSE(Files::IsTempFile(entry.path())) << entry.path();
    }
}

TEST_F(ExecutableTest, ZeroFramesBootsTheRequestedSceneAndQuits) {
    // With zero frames the run still loads the scene and writes the snapshot, so a start can be
    // checked without advancing the game.
    auto r = RunGame({"--headless", "--data-dir", DataDir(), "--scene", "2", "--frames", "0", "--fixed-dt", "0.05",
                      "--state-out", Path("s.json"), "--log", Path("run.log")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto state = nlohmann::json::parse(ReadText(Path("s.json")));
    EXPECT_EQ(state["scene"], 2);
    EXPECT_EQ(state["frameCount"], 0);
    EXPECT_NE(ReadText(Path("run.log")).find("Tolvarin starting"), std::string::npos) << "--log moves the log";
}

TEST_F(ExecutableTest, ABadInputScriptStopsTheRunWithItsLine) {
    // The first line is valid and the second is not, so the number in the message must come from
    // the failing line and not from the start of the file.
    ASSERT_TRUE(Files::WriteAtomic(Path("in.txt"), std::string("0.1 key down w\n0.2 key sideways w\n")));
    auto r = RunGame({"--headless", "--data-dir", DataDir(), "--frames", "1", "--input-script", Path("in.txt"),
                      "--state-out", Path("s.json")});
    // Status 1 is for a run that could not be carried out; a bad command line gives 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("in.txt: line 2"), std::string::npos) << r.err;
    // The run stops before the point where a snapshot would be written.
    EXPECT_FALSE(std::filesystem::exists(Path("s.json")));

    auto missing = RunGame({"--headless", "--data-dir", DataDir(), "--frames", "1", "--input-script", Path("none.txt")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

TEST_F(ExecutableTest, ADataFolderThatCannotBeMadeStopsTheRun) {
    // A plain file stands where the parent folder would have to be, so no folder can be created
    // beneath it.
    ASSERT_TRUE(Files::WriteAtomic(Path("file"), std::string("x")));
    auto r = RunGame({"--headless", "--data-dir", Path("file/data"), "--frames", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Cannot use the data folder " + Path("file/data")), std::string::npos) << r.err;
}

TEST_F(ExecutableTest, ATerminateSignalEndsTheRunCleanly) {
    // Runs until told to stop; the log line shows it got going.
    pid_t pid = TestSupport::StartProcess(TOLVARIN_EXE, {"--headless", "--data-dir", DataDir(), "--state-out",
                                                         Path("s.json")});
    ASSERT_GT(pid, 0);
    std::string log;
    // Polls every 10 ms, up to 6000 times, which makes about a minute. Sending the signal before
    // the game has started could end the process before it is able to shut down in order.
    for (int i = 0; i < 6000 && log.find("Tolvarin starting") == std::string::npos; ++i) {
        usleep(10000);
        log = ReadText(DataDir() + "/tolvarin.log");
    }
    ASSERT_NE(log.find("Tolvarin starting"), std::string::npos) << "the game did not start within a minute";
    kill(pid, SIGTERM);
    // Waiting comes before the files are read, because the snapshot and the last log lines are
    // written on the way out.
    EXPECT_EQ(TestSupport::WaitProcess(pid), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("s.json"))) << "the snapshot is written as at any end";
    log = ReadText(DataDir() + "/tolvarin.log");
    EXPECT_NE(log.find("Interrupted"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped with status 0"), std::string::npos) << log;
}

}  // namespace

namespace {

// The example of docs/INPUT_SCRIPT.md, as a player would copy it into a file.
std::string DocumentedExample() {
    std::string text = ReadText(TOLVARIN_SOURCE_DIR "/docs/INPUT_SCRIPT.md"), example;
    std::istringstream in(text);
    bool inExample = false;
    for (std::string line; std::getline(in, line);) {
        // A second-level heading switches the section on or off, so the next one ends the example.
        // Within it, lines indented by four spaces are taken without the indent, except those
        // containing "tolvarin ", which show the command and not the script.
        if (line.rfind("## ", 0) == 0) inExample = line == "## Example";
        else if (inExample && line.rfind("    ", 0) == 0 && line.find("tolvarin ") == std::string::npos)
            example += line.substr(4) + "\n";
    }
    return example;
}

TEST_F(ExecutableTest, TheDocumentedExampleWalksInTheSceneItNamesEvenWithAByteOrderMark) {
    ASSERT_TRUE(Files::WriteAtomic(Path("walk.txt"), "\xEF\xBB\xBF" + DocumentedExample()));
    // The baseline: the same scene for 240 frames with no input. The scripted run also ends at
    // 240, so a difference in position or yaw comes from the input and not from a longer run.
    auto still = RunGame({"--headless", "--data-dir", DataDir(), "--scene", "2", "--frames", "240", "--state-out", Path("still.json")});
    ASSERT_EQ(still.exitCode, 0) << still.err;
    // No frame limit is given here, so the quit line of the example has to end the run.
    auto r = RunGame({"--headless", "--data-dir", DataDir(), "--scene", "2", "--input-script", Path("walk.txt"), "--state-out",
                      Path("walk.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto walked = nlohmann::json::parse(ReadText(Path("walk.json")));
    auto stood = nlohmann::json::parse(ReadText(Path("still.json")));
    EXPECT_EQ(walked["scene"], 2);
    EXPECT_EQ(walked["frameCount"], 240) << "the quit line at 4 s ends the run";
    // Reading a missing key from a non-const json object inserts a null, so the comparisons below
    // would not stop on a snapshot without a player.
    ASSERT_TRUE(walked.contains("player")) << walked.dump();
    EXPECT_NE(walked["player"]["position"], stood["player"]["position"]) << "the player walked";
    EXPECT_NE(walked["player"]["yaw"], stood["player"]["yaw"]) << "and looked right";
}

}  // namespace

namespace {

TEST_F(ExecutableTest, PreferencesThatCannotBeSavedEndTheRunWithStatus1) {
    // A folder where the preference file belongs: read fails, so the save is refused.
    std::filesystem::create_directories(DataDir() + "/prefs.json");
    // The run itself can go through its two frames; it is the failed save that turns the exit
    // status into 1.
    auto r = RunGame({"--headless", "--data-dir", DataDir(), "--frames", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Preferences not saved"), std::string::npos) << r.err;
}

}  // namespace
