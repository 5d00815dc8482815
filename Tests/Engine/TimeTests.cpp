// Frame time: fixed steps, time scale and the cut of long stalls.
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

using namespace Engine;

namespace {

TEST(TimeTest, FixedStepFramesLastExactlyTheStepAndVariableOnesAreCut) {
    {
        // 0.5 is exact in binary, so the sums can be compared exactly.
        Runtime rt(0.5);
        rt.Step();
        EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.5) << "a fixed step is taken as given";
        EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0.5);
        EXPECT_EQ(Time::frameCount(), 1);
        // From here game time stays at 0.5 while unscaled time goes on to 1.0.
        Time::SetTimeScale(0.0f);
        rt.Step();
        EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.5);
        EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 1.0);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    }
    // A step of zero selects variable frames, whose length is passed to Step. The first runtime is
    // gone by now, and its time scale of 0 must not carry over.
    Runtime rt(0.0);
    EXPECT_FALSE(Time::fixedStep());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "a new runtime starts at time scale 1";
    rt.Step(3.0);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), Runtime::MaximumDelta) << "a stall is not one huge step";
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 3.0);
}

}  // namespace
