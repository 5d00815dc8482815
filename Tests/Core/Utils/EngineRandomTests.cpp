// The engine generator under MorlRandom (kept beside its users; it belongs with the engine tests).
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"

using Engine::RandomGenerator;

namespace {

TEST(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
    RandomGenerator a(42), b(42), c(43);
    std::vector<std::uint32_t> first, second, other;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.NextUInt());
        second.push_back(b.NextUInt());
        other.push_back(c.NextUInt());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // Pinned values: a change here changes every generated creative world.
    RandomGenerator pinned(12345);
    // These draws share one generator, so their order matters: a draw added in between would shift
    // the values pinned after it.
    EXPECT_EQ(pinned.NextUInt(), 1411482639u);
    EXPECT_EQ(pinned.NextUInt(), 3165192603u);
    EXPECT_EQ(pinned.Range(0, 1000), 183);
    EXPECT_EQ(pinned.Value(), 0.0203863997f);
    // Engine::Random is one shared generator behind static calls; seeding it again with the same
    // value must replay the same draw.
    Engine::Random::InitState(7);
    int x = Engine::Random::Range(0, 1000);
    Engine::Random::InitState(7);
    EXPECT_EQ(Engine::Random::Range(0, 1000), x);
}

TEST(RandomTest, RangesStayInsideTheirEnds) {
    RandomGenerator g(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = g.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        int w = g.RangeInclusive(5, 7);
        ASSERT_GE(w, 5);
        ASSERT_LE(w, 7);
        // The offset of 100 keeps these draws, 105 to 107, apart from the -2 to 2 of the first
        // range in the same set.
        seen.insert(100 + w);
        float f = g.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 105, 106, 107})) << "every value is reached";
    EXPECT_EQ(g.Range(4, 4), 4) << "an empty range gives its start";
    // Reversed ends are treated like an empty range, so the start, 9, comes back.
    EXPECT_EQ(g.Range(9, 2), 9);
    // From min to max there are 2^32 values, a count that does not itself fit in 32 bits.
    int full = g.RangeInclusive(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    (void)full;  // the widest span must not overflow
    EXPECT_EQ(g.Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
