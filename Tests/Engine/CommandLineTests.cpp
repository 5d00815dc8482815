// The executable's flags: what each good flag sets and which flags are usage errors.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/CommandLine.h"

using Tolvarin::App::CommandLine;
using Tolvarin::App::ParseCommandLine;

namespace {

// Feeds argument lists to ParseCommandLine and checks the CommandLine it returns. Parse passes the
// arguments alone; touch is also tested by calling ParseCommandLine directly with a second
// argument, where "1" turns it on and "0" does not. A bad argument is reported as text in the
// result's error, which stays empty on success, so the tests look there first.
CommandLine Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

TEST(CommandLineTest, NoFlagsMeansAWindowedRunUntilQuit) {
    auto cl = Parse({});
    EXPECT_TRUE(cl.error.empty());
    EXPECT_FALSE(cl.help);
    EXPECT_FALSE(cl.app.headless);
    EXPECT_FALSE(cl.touch);
    // These defaults mean "not given". The flags refuse -1 for frames and scene and 0 for the
    // fixed step, so no user input can be mistaken for them; --frames 0 is a real value.
    EXPECT_EQ(cl.app.frames, -1);
    EXPECT_EQ(cl.app.scene, -1);
    EXPECT_EQ(cl.app.fixedDt, 0.0);
}

TEST(CommandLineTest, GoodFlagsSetTheirOption) {
    // Values may follow as the next argument or after an equals sign, as --record-input=out.txt
    // shows.
    auto cl = Parse({"--headless", "--data-dir", "/tmp/d", "--scene", "2", "--frames", "0", "--fixed-dt", "0.02",
                     "--input-script", "in.txt", "--record-input=out.txt", "--state-out", "s.json", "--log", "l.log",
                     "--screenshot", "shot.png", "--screenshot-frame", "90", "--size", "640x480", "--assets", "/opt/a"});
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    const auto& o = cl.app;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, 2);
    EXPECT_EQ(o.frames, 0);
    EXPECT_DOUBLE_EQ(o.fixedDt, 0.02);
    EXPECT_EQ(o.inputScript, "in.txt");
    EXPECT_EQ(o.recordInput, "out.txt");
    EXPECT_EQ(o.stateOut, "s.json");
    EXPECT_EQ(o.logFile, "l.log");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.screenshotFrame, 90);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.assetsDir, "/opt/a");
    // Both ways of asking for touch must also set mouseAsTouch, with or without --headless.
    for (const auto& touch : {Parse({"--headless", "--touch"}), ParseCommandLine({}, "1")}) {
        EXPECT_TRUE(touch.touch);
        EXPECT_TRUE(touch.app.mouseAsTouch) << "the mouse plays the finger";
    }
    EXPECT_FALSE(ParseCommandLine({}, "0").touch);
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_EQ(Parse({"--frames", "1", "--frames", "9"}).app.frames, 9) << "the last one wins";
}

TEST(CommandLineTest, BadFlagsAreUsageErrors) {
    // Numbers must use up the whole text, so "10x" and "1.0" fail, and values that don't fit are
    // refused as well. Well-formed values can still be out of range, such as a size of 10x10 or a
    // fixed step of 2. Switches like --headless take no value. In the last row, --help must not
    // hide the bad flag after it.
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"game.sav"}, "game.sav"},
        {{"-x"}, "-x"},
        {{"--headless=yes"}, "--headless=yes"},
        {{"--touch=1"}, "--touch=1"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "10x"}, "--frames"},
        {{"--frames", ""}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--scene", "4"}, "--scene"},
        {{"--scene", "-1"}, "--scene"},
        {{"--scene", "1.0"}, "--scene"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--fixed-dt", "-0.1"}, "--fixed-dt"},
        {{"--fixed-dt", "nan"}, "--fixed-dt"},
        {{"--fixed-dt", "inf"}, "--fixed-dt"},
        {{"--fixed-dt", "2"}, "--fixed-dt"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir="}, "--data-dir"},
        {{"--state-out"}, "needs a value"},
        {{"--screenshot-frame", "0"}, "--screenshot-frame"},
        {{"--screenshot-frame", "last"}, "--screenshot-frame"},
        {{"--size", "640"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"--size", "640x480x2"}, "--size"},
        {{"--headless", "--help", "--bogus"}, "--bogus"},
    };
    for (const auto& c : cases) {
        std::string joined;
        // Rows have no names, so the joined arguments identify the failing one in the output.
        for (auto& a : c.args) joined += a + " ";
        auto cl = Parse(c.args);
        EXPECT_FALSE(cl.error.empty()) << joined;
        EXPECT_NE(cl.error.find(c.mentions), std::string::npos) << joined << "-> " << cl.error;
    }
}

TEST(CommandLineTest, UsageListsEveryFlag) {
    std::string usage = Tolvarin::App::Usage();
    for (const char* flag : {"--headless", "--data-dir", "--scene", "--frames", "--fixed-dt", "--input-script",
                             "--record-input", "--state-out", "--log", "--screenshot", "--screenshot-frame", "--touch", "--help"}) {
        // Looks only for the flag's text, so the wording and order of the usage text are free to
        // change.
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
