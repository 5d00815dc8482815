/*
 * Checks random helpers that take range values with both ends included. The shared Engine::Random
 * is seeded first where a test depends on the spread of many draws, which keeps the result
 * repeatable. A range with min above max is answered with a logged warning and zero.
 */
#include <set>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Scripts/Core/Utils/MorlRandom.h"

using Vastel::Common::Utils::FloatRange;
using Vastel::Common::Utils::IntRange;
using Vastel::Common::Utils::MorlRandom;

namespace {

TEST(MorlRandomTest, RangesIncludeBothEnds) {
    Engine::Random::InitState(99);
    std::set<int> ints;
    for (int i = 0; i < 500; ++i) {
        int v = MorlRandom::IntRange(IntRange(2, 4));
        ASSERT_TRUE(v >= 2 && v <= 4) << v;
        ints.insert(v);
        float f = MorlRandom::FloatRange(FloatRange(0.5f, 0.75f));
        ASSERT_TRUE(f >= 0.5f && f <= 0.75f) << f;
        float chance = MorlRandom::Chance();
        ASSERT_TRUE(chance >= 0.0f && chance <= 1.0f);
        // Index leaves out its upper end, unlike the ranges: Index(3) gives 0 to 2, which fits an
        // array of 3.
        int index = MorlRandom::Index(3);
        ASSERT_TRUE(index >= 0 && index < 3);
    }
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(MorlRandom::IntRange(IntRange(3, 3)), 3);
    EXPECT_EQ(MorlRandom::FloatRange(FloatRange(1.5f, 1.5f)), 1.5f);
}

TEST(MorlRandomTest, InvertedRangesWarnAndGiveZero) {
    Engine::LogCapture log;
    EXPECT_EQ(MorlRandom::IntRange(IntRange(5, 2)), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "(MorlRandom). Range Min value is bigger than Range Max value. Range [5, 2]"));
    EXPECT_EQ(MorlRandom::FloatRange(FloatRange(2.5f, -1.0f)), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Range [2.5, -1]"));
    // One warning for each bad range and nothing else.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(MorlRandomTest, BoolComesUpBothWays) {
    Engine::Random::InitState(3);
    int trues = 0;
    for (int i = 0; i < 1000; ++i) trues += MorlRandom::Bool() ? 1 : 0;
    // Wide limits around the 500 expected from a fair coin.
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

}  // namespace
