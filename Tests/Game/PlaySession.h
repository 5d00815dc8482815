// The scripted play session of scene 2 that the headless and the window runs share:
// at a fixed 1/60 s the player lands, walks, jumps, looks 45 degrees down at the
// ground ahead, digs the block there, and taps the hand to put it back.
#pragma once

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace TestSupport::PlaySession {

constexpr const char* Script = R"(# walk forward for half a second, then jump
1.5 key down w
2.0 key up w
2.3 key down space
2.4 key up space
# look 45 degrees down at the ground ahead (0.1 degree a pixel)
3.0 mouse move 0 -450
# hold dig until the block breaks: fast digging (the creative boost) breaks it in two
# hits, at about 4.3 s and 4.86 s; its drop flies into the first quick-bar slot
4.0 mouse down leftButton
5.2 mouse up leftButton
# a tap of the hand puts the block from the quick bar back into the hole
8.5 mouse down leftButton
8.55 mouse up leftButton
9.0 quit
)";
constexpr const char* FixedDt = "0.0166666667";
constexpr int FrameBeforeDig = 230;  // 3.83 s: looking down, not digging yet
constexpr int FrameMidDig = 273;     // 4.55 s: the first of the two hits has landed
constexpr int FrameAfterDig = 490;   // 8.17 s: the block is gone, its drop in the quick bar (from 7.7 s)

// The snapshots of one session stopped at four points: after landing (60 frames,
// no script), at FrameBeforeDig, at FrameAfterDig and at its end.
inline void ExpectTheBlockWentAndCameBack(const nlohmann::json& landed, const nlohmann::json& aimed,
                                          const nlohmann::json& dug, const nlohmann::json& played) {
    ASSERT_TRUE(landed.contains("player") && played.contains("player")) << played.dump();
    const auto& from = landed["player"]["position"];
    const auto& to = played["player"]["position"];
    const double walked = std::hypot(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>());
    EXPECT_GT(walked, 1.0) << "the player walked from " << from.dump() << " to " << to.dump();
    EXPECT_GT(to[1].get<double>(), 0.0) << "and still stands on the land";
    // The broken block's drop flew to the player, the aim went past the empty cell,
    // and the tap put the block back where it was: the aim rests on it again and the
    // quick bar is empty.
    ASSERT_TRUE(aimed["player"]["aim"].is_object()) << aimed.dump();
    const auto& dugCell = aimed["player"]["aim"]["cell"];
    ASSERT_TRUE(dug["inventories"]["quickBar"].is_array()) << dug.dump();
    EXPECT_EQ(dug["inventories"]["quickBar"][0]["quantity"], 1) << dug["inventories"].dump();
    EXPECT_NE(dug["player"]["aim"], aimed["player"]["aim"]) << "the dug cell is still aimed at: " << dug.dump();
    ASSERT_TRUE(played["player"]["aim"].is_object()) << played.dump();
    EXPECT_EQ(played["player"]["aim"]["cell"], dugCell) << played.dump();
    EXPECT_TRUE(played["inventories"]["quickBar"][0].is_null()) << played["inventories"].dump();
}

}  // namespace TestSupport::PlaySession
