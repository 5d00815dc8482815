/*
 * Checks that Measure runs the given action and logs one line made of the label and the elapsed
 * time.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Core/Utils/PerformanceUtil.h"

namespace {

// "hh:mm:ss.cc"
bool IsStopwatchText(const std::string& s) {
    const std::string shape = "00:00:00.00";
    if (s.size() != shape.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A 0 in the shape stands for any digit; other characters must match exactly. The cast is
        // needed because isdigit is undefined for negative char values.
        if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(s[i])) : s[i] != shape[i]) return false;
    }
    return true;
}

TEST(PerformanceUtilTest, RunsTheActionAndLogsItsTime) {
    Engine::LogCapture log;
    bool ran = false;
    Tolvarin::Core::Utils::PerformanceUtil::Measure([&] { ran = true; }, "Generate");
    EXPECT_TRUE(ran);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0].text;
    // rfind from position 0 tests for a prefix. It is 10 characters long, so the time starts at
    // index 10.
    ASSERT_EQ(line.rfind("Generate: ", 0), 0u) << line;
    EXPECT_TRUE(IsStopwatchText(line.substr(10))) << line;
}

}  // namespace
